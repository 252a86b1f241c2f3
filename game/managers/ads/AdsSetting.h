#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Result.h"
#include "engine/resources/Resources.h"
#include "game/managers/AdsControl.h"
#include "game/managers/ads/BuiltInAdService.h"

namespace game {

// content/AdsSetting.json: which ad unit and ad source the game uses, and the built-in
// provider's settings for trying failures by hand.
struct AdsSetting {
  static constexpr const char* PATH = "AdsSetting";

  std::string adUnitId;
  AdsControl::ADS_TYPE adsType = AdsControl::ADS_TYPE::DIRECT;
  BuiltInAdService::Settings builtInProvider;
};

engine::Result<AdsSetting> AdsSettingFromJson(const nlohmann::json& json, const std::string& where);
engine::Result<AdsSetting> LoadAdsSetting(const engine::Resources& resources);

}  // namespace game
