/*
 * Builds the resource paths under which levels, layouts, templates, settings and tables are looked
 * up. The numbered paths come from the functions, which add the number without leading zeros and
 * do not check its range.
 */
#pragma once

#include <string>

namespace game {

// Where content is found by path: fixed texts followed by numbers.
namespace ContentPaths {
inline constexpr const char* LEVEL_PREFIX = "Levels/Level";
inline constexpr const char* LAYOUT_PREFIX = "Layouts/Layout";
inline constexpr const char* LAYOUT_SEPARATOR = "/Layout";
inline constexpr const char* TEMPLATE_PREFIX = "Wares/Ware";
inline constexpr const char* TEMPLATE_SEPARATOR = "/Ware";
inline constexpr const char* PRODUCT_SETS = "ProductSets";
inline constexpr const char* GAMEPLAY_SETTING = "GamePlaySetting";
inline constexpr const char* RANK_DATA = "RankData";
inline constexpr const char* GOODS = "Goods/goods";
// The two tables carry their file extension, unlike the paths above.
inline constexpr const char* LEVEL_TABLE = "tables/levels.csv";
inline constexpr const char* RANK_TABLE = "tables/ranking.csv";

// Level 7 gives "Levels/Level7".
inline std::string Level(int level) { return LEVEL_PREFIX + std::to_string(level); }
// The number appears twice, as folder and as name: scene 12 gives "Layouts/Layout12/Layout12".
inline std::string Layout(int sceneID) {
  return LAYOUT_PREFIX + std::to_string(sceneID) + LAYOUT_SEPARATOR + std::to_string(sceneID);
}
inline std::string WaresTemplate(int productID) {
  return TEMPLATE_PREFIX + std::to_string(productID) + TEMPLATE_SEPARATOR +
         std::to_string(productID);
}
}  // namespace ContentPaths

}  // namespace game
