/*
 * Checks level values in two stages: first each field against fixed bounds, then the whole level
 * against its layout and the product sets. LevelProblem walks the pairs from Fields through
 * FieldProblem and reports the first failure. Problems come back as text or as an error, and
 * nothing here changes the level.
 */
#include "game/data/LevelRules.h"

#include "engine/core/Log.h"

namespace game::LevelRules {

using engine::Concat;

// A field name without a branch here counts as allowed, so a new field needs a line here as well
// as in Fields. The 64-bit value lets a caller check a number before narrowing it to int.
std::string FieldProblem(std::string_view field, int64_t value) {
  auto within = [value](int64_t low, int64_t high) -> std::string {
    if (value >= low && value <= high) return "";
    return Concat("must be from ", low, " to ", high, " (it is ", value, ")");
  };
  if (field == "time") {
    // DEFAULT_TIME is -1, outside the range, so it is tested by itself; 0 to 4 are refused.
    if (value == DEFAULT_TIME || (value >= MIN_TIME && value <= MAX_TIME)) return "";
    return Concat("must be ", DEFAULT_TIME, " (200 s) or from ", MIN_TIME, " to ", MAX_TIME,
                  " seconds (it is ", value, ")");
  }
  if (field == "ID" || field == "sceneID") return within(1, MAX_ID);
  if (field == "totalProductCount") return within(1, MAX_PRODUCT_COUNT);
  // Checks the range only; whether a set has this ID is found out in ProductSetIndex.
  if (field == "dynamicProductSet") return within(0, RANDOM_PRODUCT_SET);
  if (field == "singlePush") return within(0, MAX_DEPTH);
  if (field == "roundsEmptyPlaceCount") return within(0, MAX_EMPTY_PLACES);
  return "";
}

// The names must match the strings FieldProblem compares, or the value passes unchecked.
std::array<std::pair<const char*, int>, 7> Fields(const LevelData& l) {
  return {{{"ID", l.ID},
           {"sceneID", l.sceneID},
           {"time", l.time},
           {"totalProductCount", l.totalProductCount},
           {"dynamicProductSet", l.dynamicProductSet},
           {"singlePush", l.singlePush},
           {"roundsEmptyPlaceCount", l.roundsEmptyPlaceCount}}};
}

std::string LevelProblem(const LevelData& l) {
  for (const auto& [field, value] : Fields(l)) {
    const std::string problem = FieldProblem(field, value);
    if (!problem.empty()) return Concat("\"", field, "\" ", problem);
  }
  return "";
}

engine::Status CheckFitsLayout(const LevelData& level, int tripleShelves, int depthMax) {
  if (tripleShelves < 1) return engine::Error{"the layout has no TRIPLE shelf"};
  if (level.singlePush > depthMax) {
    return engine::Error{Concat("\"singlePush\" ", level.singlePush,
                                " is deeper than the layout's shelves may be (", depthMax,
                                " rows)")};
  }
  // Goods fill at most every row but one per shelf, which the player needs to move at all.
  const int64_t capacity = static_cast<int64_t>(tripleShelves) * (depthMax - 1);
  // With 10 shelves of at most 5 rows the capacity is 10 * 4 = 40, so 40 triples fit and 41 are
  // refused.
  if (level.totalProductCount > capacity) {
    return engine::Error{Concat("\"totalProductCount\" ", level.totalProductCount,
                                " is more triples than the layout's ", tripleShelves,
                                " shelves of at most ", depthMax, " rows hold (", capacity, ")")};
  }
  return engine::Status::Ok();
}

engine::Result<size_t> ProductSetIndex(const ProductSet& sets, int id) {
  const auto& list = sets.productSetList;
  if (list.empty()) return engine::Error{"there are no product sets"};
  if (id == RANDOM_PRODUCT_SET) {
    // The first set is the tutorial's and is never drawn.
    if (list.size() < 2) return engine::Error{"a random product set needs at least two sets"};
    // No draw happens here: the 0 only tells that a random set can be drawn.
    return size_t{0};
  }
  // ID 0 means the first set by position, whatever its own ID is, so it must be handled before the
  // search.
  if (id == FIRST_PRODUCT_SET) return size_t{0};
  for (size_t i = 0; i < list.size(); ++i) {
    // If two sets share an ID, the earlier one wins.
    if (list[i].ID == id) return i;
  }
  return engine::Error{Concat("\"dynamicProductSet\" ", id, " names no product set")};
}

}  // namespace game::LevelRules
