/*
 * Checks the reading of the ads settings, first from the shipped content file and then from small
 * JSON texts. A good text must give the right values and defaults. A bad one must give an error
 * that starts with the file name and names the faulty field.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/managers/ads/AdsSetting.h"

namespace {

using game::AdsControl;
using nlohmann::json;

// Needs the real content directory, so changing the authored ads type, failLoads or show time also
// means changing this test.
TEST(AdsSetting, TheAuthoredFileLoads) {
  engine::Resources resources(SHELFWISE_CONTENT_DIR);
  auto setting = game::LoadAdsSetting(resources);
  ASSERT_TRUE(setting.ok()) << setting.message();
  EXPECT_FALSE(setting->adUnitId.empty());
  EXPECT_EQ(setting->adsType, AdsControl::ADS_TYPE::DIRECT);
  EXPECT_FALSE(setting->builtInProvider.failLoads);
  EXPECT_DOUBLE_EQ(setting->builtInProvider.showSeconds, 5.0);
}

TEST(AdsSetting, ReadsEveryFieldAndNamesTheBadOne) {
  auto read = game::AdsSettingFromJson(json::parse(R"({"adUnitId": "u", "adsType": "MEDIATION",
                      "builtInProvider": {"failShows": true, "loadSeconds": 0}})"),
                                       "AdsSetting.json");
  ASSERT_TRUE(read.ok()) << read.message();
  EXPECT_EQ(read->adsType, AdsControl::ADS_TYPE::MEDIATION);
  EXPECT_TRUE(read->builtInProvider.failShows);
  EXPECT_DOUBLE_EQ(read->builtInProvider.loadSeconds, 0.0);
  // showSeconds is absent from the text, so it takes its default of 5. A loadSeconds of zero is
  // accepted, while the negative showSeconds further down is refused.
  EXPECT_DOUBLE_EQ(read->builtInProvider.showSeconds, 5.0);

  struct Case {
    const char* text;
    const char* field;
  };
  // Covers a missing id, an empty id, an unknown type name, a number where a boolean belongs and a
  // negative duration.
  const Case bad[] = {
      {R"({"adsType": "DIRECT"})", "\"adUnitId\""},
      {R"({"adUnitId": ""})", "\"adUnitId\""},
      {R"({"adUnitId": "u", "adsType": "OTHER"})", "\"adsType\""},
      {R"({"adUnitId": "u", "builtInProvider": {"failLoads": 1}})", "\"failLoads\""},
      {R"({"adUnitId": "u", "builtInProvider": {"showSeconds": -1}})", "\"showSeconds\""},
  };
  for (const Case& c : bad) {
    auto result = game::AdsSettingFromJson(json::parse(c.text), "AdsSetting.json");
    ASSERT_FALSE(result.ok()) << c.text;
    EXPECT_NE(result.message().find(c.field), std::string::npos) << result.message();
    // rfind with position 0 can match only at the start, so a result of 0 means the message begins
    // with the file name.
    EXPECT_EQ(result.message().rfind("AdsSetting.json", 0), 0u) << result.message();
  }
}

}  // namespace
