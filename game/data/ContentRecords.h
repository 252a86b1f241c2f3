#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Result.h"
#include "engine/resources/Resources.h"
#include "game/data/GamePlaySetting.h"
#include "game/data/GoodsDefinition.h"
#include "game/data/LevelData.h"
#include "game/data/ProductSet.h"
#include "game/data/RankData.h"

namespace game {

// The content records as JSON files. Every reader checks types and names the file and field
// of a problem; a record that reads badly is an error, never a half-filled record.
nlohmann::json LevelDataToJson(const LevelData& level);
engine::Result<LevelData> LevelDataFromJson(const nlohmann::json& json, const std::string& where);
engine::Result<ProductSet> ProductSetFromJson(const nlohmann::json& json, const std::string& where);
engine::Result<GamePlaySetting> GamePlaySettingFromJson(const nlohmann::json& json,
                                                        const std::string& where);
nlohmann::json RankDataToJson(const RankData& data);
engine::Result<RankData> RankDataFromJson(const nlohmann::json& json, const std::string& where);
engine::Result<GoodsCatalog> GoodsCatalogFromJson(const nlohmann::json& json,
                                                  const std::string& where);

// Loads by content path through the resources.
engine::Result<LevelData> LoadLevelData(const engine::Resources& resources, int level);
engine::Result<ProductSet> LoadProductSet(const engine::Resources& resources);
engine::Result<GamePlaySetting> LoadGamePlaySetting(const engine::Resources& resources);
engine::Result<RankData> LoadRankData(const engine::Resources& resources);
engine::Result<GoodsCatalog> LoadGoodsCatalog(const engine::Resources& resources);

}  // namespace game
