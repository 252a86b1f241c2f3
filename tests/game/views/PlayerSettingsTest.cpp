#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/gameplay/ClearVfx.h"
#include "game/managers/PlayerSettings.h"
#include "game/scene/UiPaths.h"
#include "game/views/CoinView.h"
#include "game/views/FlyingStarRoot.h"
#include "game/views/GameView.h"
#include "game/views/RewardVictoryView.h"
#include "game/views/SettingView.h"
#include "game/views/StoreView.h"
#include "tests/game/rewards/RewardsFixture.h"
#include "tests/support/UiGeometry.h"

namespace {

using game::PlayerSettings;
using game::SettingView;

class PlayerSettingsTest : public rewardtest::RewardsFixture {
 protected:
  PlayerSettings& Settings() { return *PlayerSettings::instance; }
  SettingView& View() { return *Ui().settingView; }
  void OpenSettings() {
    ASSERT_TRUE(harness->Tap(game::UiPaths::HOME_SETTINGS).ok());
    Seconds(0.2);
  }
  // Every shown text's laid-out extent that leaves its own rect, by more than rounding.
  std::vector<std::string> Overflows(const std::string& screen) {
    std::vector<std::string> found;
    for (engine::Text* text : runtime->GetScene().FindObjectsOfType<engine::Text>()) {
      if (text->text.empty() || !text->enabled) continue;
      if (testsupport::LeavesItsRect(*text)) {
        const engine::UiRect b = testsupport::LayOut(*text).bounds;
        const engine::UiRect box = testsupport::WorldRect(text->Owner());
        std::ostringstream out;
        out << screen << ": \"" << text->text << "\" at " << b << " in " << box;
        found.push_back(out.str());
      }
    }
    return found;
  }
};

TEST_F(PlayerSettingsTest, EachSwitchIsSavedAndComesBackAfterARestart) {
  const struct {
    const char* path;
    const char* key;
    bool (*read)(const PlayerSettings&);
    engine::Handle<engine::GameObject> SettingView::*on;
    engine::Handle<engine::GameObject> SettingView::*off;
  } switches[] = {
      {game::UiPaths::SETTING_REDUCED_MOTION, PlayerSettings::REDUCED_MOTION_KEY,
       [](const PlayerSettings& s) { return s.motion.reduced; }, &SettingView::reducedMotionOn,
       &SettingView::reducedMotionOff},
      {game::UiPaths::SETTING_LARGER_TEXT, PlayerSettings::LARGER_TEXT_KEY,
       [](const PlayerSettings& s) { return s.largerText; }, &SettingView::largerTextOn,
       &SettingView::largerTextOff},
      {game::UiPaths::SETTING_LEFT_HANDED, PlayerSettings::LEFT_HANDED_KEY,
       [](const PlayerSettings& s) { return s.leftHanded; }, &SettingView::leftHandedOn,
       &SettingView::leftHandedOff},
  };
  StartHome();
  for (const auto& s : switches) {
    SCOPED_TRACE(s.path);
    EXPECT_FALSE(s.read(Settings())) << "off on a first start";
    for (bool wanted : {true, false}) {
      OpenSettings();
      ASSERT_TRUE(harness->Tap(s.path).ok());
      EXPECT_EQ(s.read(Settings()), wanted);
      EXPECT_EQ(save->GetInt(s.key), wanted ? 1 : 0);
      Restart();
      Seconds(0.2);
      EXPECT_EQ(s.read(Settings()), wanted) << "after a restart";
      OpenSettings();
      EXPECT_EQ(Active((View().*s.on).Get()), wanted);
      EXPECT_EQ(Active((View().*s.off).Get()), !wanted);
      View().HideView();
      Seconds(0.5);
    }
  }
}

TEST_F(PlayerSettingsTest, TheSystemsReducedMotionIsTakenOnlyOnTheFirstStart) {
  prefersReducedMotion = true;
  StartHome();
  EXPECT_TRUE(Settings().motion.reduced);
  EXPECT_EQ(save->GetInt(PlayerSettings::REDUCED_MOTION_KEY), 1);
  Settings().SetReducedMotion(false);
  Restart();
  EXPECT_FALSE(Settings().motion.reduced) << "the player's choice outlasts the system's";

  prefersReducedMotion = false;
  save->SetInt(PlayerSettings::REDUCED_MOTION_KEY, 1);
  Restart();
  EXPECT_TRUE(Settings().motion.reduced);
}

// Shortened flights, no flash and no shake with motion reduced; the full effects without.
TEST_F(PlayerSettingsTest, ReducedMotionShortensFlightsAndDropsTheFlashAndTheShake) {
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced" : "full");
    const game::Motion motion{reduced};
    StartLevel(3, {100});
    Settings().SetReducedMotion(reduced);

    game::CoinView& coins = *Ui().coinView;
    coins.InitView();
    coins.ShowView();
    Manager().AddCoin(50);
    coins.PlayCoinFly();
    const double coinsLand =
        2.0 * game::CoinView::STAGGER_SECONDS + motion.Flight(game::CoinView::FLIGHT_SECONDS);
    Seconds(coinsLand - 0.05);
    EXPECT_EQ(coins.coinTxt->text, "100");
    Seconds(0.1);
    EXPECT_EQ(coins.coinTxt->text, "150");

    game::FlyingStarRoot& stars = *Manager().starRoot;
    stars.FlyStars({0.0f, 8.0f, 0.0f}, 2);
    const double starsLand = 2.0 * game::FlyingStarRoot::STAGGER_SECONDS +
                             motion.Flight(game::FlyingStarRoot::FLIGHT_SECONDS);
    Seconds(starsLand - 0.05);
    EXPECT_TRUE(stars.InFlight());
    Seconds(0.1);
    EXPECT_FALSE(stars.InFlight());

    game::ClearVfx& flash = *Manager().clearVfx;
    flash.PlayClearEffect();
    Seconds(0.1);
    const auto* sprite = flash.Owner().GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->color.a > 0.0f, !reduced) << "the clear's flash";
    EXPECT_EQ(flash.GetTransform().LocalScale().y > 1.01f, !reduced);

    game::RewardVictoryView& chest = *Ui().rewardVictoryView;
    chest.InitView();
    chest.ShowView();
    float widest = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
      harness->Advance(1);
      widest = std::max(widest, std::abs(chest.boxAnim->GetTransform().LocalEulerAngles().z));
    }
    EXPECT_EQ(widest > 1.0f, !reduced) << "the chest's shake, " << widest << " degrees";
  }
}

TEST_F(PlayerSettingsTest, AtLargerTextEveryLabelGrowsYetStaysInItsRect) {
  save->SetInt(PlayerSettings::LARGER_TEXT_KEY, 1);
  StartHome();
  EXPECT_FLOAT_EQ(runtime->GetServices().textScale, PlayerSettings::LARGER_TEXT_SCALE);
  std::vector<std::string> overflows = Overflows("home");
  // A caption with room to spare is drawn larger.
  const auto* caption =
      harness->Find("UI/SettingView/Panel/MusicCaption")->GetComponent<engine::Text>();
  EXPECT_FLOAT_EQ(testsupport::LayOut(*caption).size,
                  caption->fontSize * PlayerSettings::LARGER_TEXT_SCALE);

  OpenSettings();
  for (const std::string& o : Overflows("settings")) overflows.push_back(o);
  View().HideView();
  Seconds(0.5);
  Ui().storeView->ShowView();
  Seconds(0.5);
  for (const std::string& o : Overflows("store")) overflows.push_back(o);

  StartLevel(12, {100, 1, 1, 1});
  for (const std::string& o : Overflows("level")) overflows.push_back(o);
  ASSERT_TRUE(harness->Tap(game::UiPaths::GAME_PAUSE).ok());
  Seconds(0.5);
  for (const std::string& o : Overflows("pause")) overflows.push_back(o);
  for (const std::string& o : overflows) ADD_FAILURE() << o;
}

TEST_F(PlayerSettingsTest, LeftHandedMirrorsTheBoosterBarAndBackAgain) {
  const char* boosters[] = {game::UiPaths::GAME_HINT, game::UiPaths::GAME_SHUFFLE,
                            game::UiPaths::GAME_FREEZE};
  StartLevel(12, {100, 1, 1, 1});
  auto centres = [&] {
    std::vector<float> x;
    for (const char* path : boosters) {
      const engine::UiRect r = testsupport::WorldRect(*harness->Find(path));
      x.push_back(r.x + 0.5f * r.width);
    }
    return x;
  };
  const float middle = runtime->GetServices().screen.width * 0.5f;
  const std::vector<float> right = centres();
  ASSERT_LT(right.front(), right.back()) << "hint first, freeze last, left to right";

  Settings().SetLeftHanded(true);
  harness->Advance(1);
  const std::vector<float> left = centres();
  for (size_t i = 0; i < left.size(); ++i) {
    SCOPED_TRACE(boosters[i]);
    EXPECT_NEAR(left[i] - middle, middle - right[i], 1.0f);
  }
  // Each booster's name goes with it.
  const engine::UiRect hint = testsupport::WorldRect(*harness->Find(game::UiPaths::GAME_HINT));
  bool named = false;
  for (engine::Text* text : runtime->GetScene().FindObjectsOfType<engine::Text>()) {
    if (text->text != "Hint") continue;
    const engine::UiRect r = testsupport::WorldRect(text->Owner());
    named = std::abs(r.x + 0.5f * r.width - (hint.x + 0.5f * hint.width)) < 1.0f;
  }
  EXPECT_TRUE(named) << "the hint's name stays under it";

  Restart(12);
  Manager().PlayLevel();
  Seconds(0.2);
  EXPECT_NEAR(centres().front(), left.front(), 1.0f) << "still mirrored after a restart";
  Settings().SetLeftHanded(false);
  harness->Advance(1);
  EXPECT_NEAR(centres().front(), right.front(), 1.0f);
}

}  // namespace
