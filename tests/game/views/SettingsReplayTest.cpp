/*
 * Presses the version line in the settings for different lengths of time and checks when a replay
 * is saved and what the line then says.
 */
#include <gtest/gtest.h>

#include "game/scene/UiPaths.h"
#include "game/views/SettingView.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using game::SettingView;

// Held, the version line of the settings saves a replay where the front end records one.
class SettingsReplayTest : public rewardtest::RewardsFixture {
 protected:
  void OpenSettings() {
    StartHome();
    ASSERT_TRUE(harness->Tap(game::UiPaths::HOME_SETTINGS).ok());
    Seconds(0.2);
  }
  void Hold(double seconds) {
    // Looked up once, so the finger goes down and up at the same point and the hold cannot turn
    // into a drag.
    auto point = harness->ScreenPointOf(game::UiPaths::SETTING_VERSION);
    ASSERT_TRUE(point.ok()) << point.message();
    harness->TouchDown(*point);
    Seconds(seconds);
    harness->TouchUp(*point);
  }
  const std::string& VersionLine() { return Ui().settingView->txtVersionNumber->text; }
};

TEST_F(SettingsReplayTest, OnlyALongPressOnTheVersionSavesAReplayOncePerPress) {
  OpenSettings();
  int saves = 0;
  runtime->App().SetReplaySaver([&saves] {
    ++saves;
    return true;
  });
  // Neither a tap nor a one-second hold is long enough, so both must leave the count and the line
  // alone.
  ASSERT_TRUE(harness->Tap(game::UiPaths::SETTING_VERSION).ok());
  Hold(1.0);
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(VersionLine().rfind(SettingView::VERSION_PREFIX, 0), 0u);
  // Much longer than the 1.6 seconds that get an answer in the next test, so a press that fired
  // repeatedly while held would count more than once.
  Hold(4.0);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(VersionLine(), SettingView::REPLAY_SAVED);
}

TEST_F(SettingsReplayTest, WithoutARecordingTheVersionLineSaysSo) {
  OpenSettings();
  Hold(1.6);
  EXPECT_EQ(VersionLine(), SettingView::NO_REPLAY);
}

}  // namespace
