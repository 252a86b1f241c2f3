/*
 * Turns the ad settings JSON into an AdsSetting, stopping at the first bad field with an error
 * that says where it is. The ad unit is required; other absent fields keep the defaults of the
 * struct, and unknown fields are ignored. LoadAdsSetting fetches the JSON and passes on its path
 * for those messages.
 */
#include "game/managers/ads/AdsSetting.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using nlohmann::json;

std::string At(const std::string& where, const std::string& field) {
  return where + ": \"" + field + "\"";
}

}  // namespace

engine::Result<AdsSetting> AdsSettingFromJson(const json& j, const std::string& where) {
  if (!j.is_object()) return engine::Error{where + ": must be a JSON object"};
  AdsSetting setting;

  auto unit = j.find("adUnitId");
  // The order matters: get on a value that is not a text would throw, so the type is tested first.
  if (unit == j.end() || !unit->is_string() || unit->get<std::string>().empty()) {
    return engine::Error{At(where, "adUnitId") + " must be a text that is not empty"};
  }
  setting.adUnitId = unit->get<std::string>();

  if (auto type = j.find("adsType"); type != j.end()) {
    // Stays empty both for a value that is not a text and for an unknown name, so one check
    // refuses both.
    std::optional<AdsControl::ADS_TYPE> parsed;
    if (type->is_string()) parsed = AdsControl::AdsTypeFromName(type->get<std::string>());
    if (!parsed) {
      return engine::Error{At(where, "adsType") + " must be DIRECT, SECONDARY or MEDIATION"};
    }
    setting.adsType = *parsed;
  }

  if (auto provider = j.find("builtInProvider"); provider != j.end()) {
    const std::string at = where + ": \"builtInProvider\"";
    if (!provider->is_object()) return engine::Error{at + " must be a JSON object"};
    BuiltInAdService::Settings& s = setting.builtInProvider;
    // Each pair ties a JSON name to the member it fills. The pairs of one list must share a type,
    // hence a second loop for the numbers.
    for (auto [field, out] :
         {std::pair{"failLoads", &s.failLoads}, std::pair{"failShows", &s.failShows},
          std::pair{"callbacksFromThread", &s.callbacksFromThread}}) {
      auto v = provider->find(field);
      if (v == provider->end()) continue;
      if (!v->is_boolean()) return engine::Error{At(at, field) + " must be true or false"};
      *out = v->get<bool>();
    }
    for (auto [field, out] :
         {std::pair{"showSeconds", &s.showSeconds}, std::pair{"loadSeconds", &s.loadSeconds}}) {
      auto v = provider->find(field);
      if (v == provider->end()) continue;
      // Whole numbers pass too: 5 is read as 5.0.
      if (!v->is_number() || v->get<double>() < 0.0) {
        return engine::Error{At(at, field) + " must be a number of seconds, 0 or more"};
      }
      *out = v->get<double>();
    }
  }
  return setting;
}

engine::Result<AdsSetting> LoadAdsSetting(const engine::Resources& resources) {
  auto loaded = resources.LoadJson(AdsSetting::PATH);
  if (!loaded) return engine::Error{loaded.message()};
  auto path = resources.FilePath(AdsSetting::PATH);
  return AdsSettingFromJson(*loaded, path ? *path : std::string(AdsSetting::PATH));
}

}  // namespace game
