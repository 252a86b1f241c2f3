#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/resources/Resources.h"
#include "game/data/CellItem.h"
#include "game/data/MileStoneItem.h"
#include "game/data/StampData.h"

namespace game {

// The stamps with their packages' card positions (content/Stamps.json) and the milestones
// (content/Milestones.json). Positions give the numbers: the n-th stamp is stamp and package n,
// the n-th milestone is milestone n, so the content never repeats them.
struct StampContent {
  static constexpr const char* PATH = "Stamps";
  static constexpr int MAX_RARE = 3;  // the album draws this many star places per card

  std::vector<StampData> stamps;
  std::vector<CellItem> cards;  // exactly one per card number 0..7, in album order
};

struct MilestoneContent {
  static constexpr const char* PATH = "Milestones";

  std::vector<MileStoneItem> milestones;
};

engine::Result<StampContent> StampContentFromJson(const nlohmann::json& json,
                                                  const std::string& where);
engine::Result<MilestoneContent> MilestoneContentFromJson(const nlohmann::json& json,
                                                          const std::string& where);
engine::Result<StampContent> LoadStampContent(const engine::Resources& resources);
engine::Result<MilestoneContent> LoadMilestoneContent(const engine::Resources& resources);

}  // namespace game
