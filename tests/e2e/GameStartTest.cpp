/*
 * Starts the whole game on a fake save and clock and checks its flow: which screen a launch opens,
 * when the clock and the win sequence run, how views fade, and what a restart, a replay or broken
 * content leaves behind. Tests prepare the save, openLoading or contentRoot before Start, since
 * the app is launched with them. After that they move time in frames through the harness, 60 to
 * the second, and read the result from the managers, the views and the save.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/gameplay/BoardGenerator.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/scene/UiPaths.h"
#include "game/views/GameView.h"
#include "game/views/HomeView.h"
#include "tests/support/GameFixture.h"

namespace {

using game::GAME_STATE;
using game::GameManager;

class GameStartTest : public testsupport::GameFixture {};

// The first launch finds no first-run flag, fills in the starting stock and enters level 1. It
// also saves the flag, and that is what sends the second launch to the home screen.
TEST_F(GameStartTest, FirstLaunchGoesIntoLevelOneAndTheSecondOpensHome) {
  Start();
  GameManager& m = app->Manager();
  EXPECT_EQ(m.currentState, GAME_STATE::IN_GAME);
  EXPECT_EQ(m.currentLevel, 1);
  EXPECT_EQ(m.currentCoin, 100);
  EXPECT_EQ(m.currentStar, 0);
  EXPECT_EQ(m.currentHint, 1);
  EXPECT_EQ(m.currentShuffle, 1);
  EXPECT_EQ(m.currentFreeze, 1);
  EXPECT_EQ(save->GetInt(GameManager::COIN_KEY), 100);
  EXPECT_EQ(save->GetInt(GameManager::LEVEL_KEY), 1);
  EXPECT_EQ(save->GetInt(GameManager::FIRST_RUN_KEY), 1);
  harness->AdvanceSeconds(0.2);
  EXPECT_TRUE(app->Ui().gameView->isShow);

  // From here the manager is fetched from app again; m was bound before the restart and is not
  // used past it.
  Restart();
  EXPECT_EQ(app->Manager().currentState, GAME_STATE::IN_HOME);
  harness->AdvanceSeconds(0.2);
  EXPECT_TRUE(app->Ui().homeView->isShow);
  EXPECT_FALSE(app->Ui().gameView->isShow);
}

TEST_F(GameStartTest, TheFirstLevelsClockStartsWhenTheStartUpLoadingBarIsGone) {
  // Has to be set before Start, which launches the app with or without the loading bar.
  openLoading = true;  // as a window starts
  Start();
  nlohmann::json state = app->DumpState();
  ASSERT_EQ(state["currentState"], "IN_GAME");
  ASSERT_TRUE(state["openLoading"]);
  const float full = state["level"]["timerMax"].get<float>();
  int coveredFrames = 0;
  // The cap of 600 frames (10 s) turns a bar that never goes away into a failed assertion instead
  // of an endless loop.
  while (state["openLoading"] && coveredFrames < 600) {
    harness->Advance(1);
    ++coveredFrames;
    state = app->DumpState();
  }
  ASSERT_FALSE(state["openLoading"]);
  EXPECT_GT(coveredFrames, 60) << "the bar covered the board for over a second";
  // Compared exactly, with no tolerance: even one frame of countdown under the bar must fail.
  EXPECT_EQ(state["level"]["currentTime"].get<float>(), full)
      << "the clock ran while the bar covered the board";
  harness->AdvanceSeconds(1.0);
  // The tolerance of 0.02 s allows for one frame (about 0.017 s) but not two.
  EXPECT_NEAR(app->DumpState()["level"]["currentTime"].get<float>(), full - 1.0f, 0.02f);
}

}  // namespace

namespace {

using game::GAME_STATE;
using game::GameManager;

// The frame (counted from now) at which a clip was first played, or -1.
int FrameOfFirstPlay(engine::Runtime& runtime, engine::Harness& harness, const std::string& clip,
                     int maxFrames) {
  // Drops earlier plays, so that a clip heard before the call is not taken for a new one.
  runtime.Audio().ClearPlays();
  for (int frame = 1; frame <= maxFrames; ++frame) {
    // The frame is advanced before the plays are searched, so a clip played in the very next frame
    // gives 1, not 0.
    harness.Advance(1);
    for (const auto& play : runtime.Audio().Plays()) {
      if (play.clip == clip) return frame;
    }
  }
  return -1;
}

class GameFlowTest : public testsupport::GameFixture {};

TEST_F(GameFlowTest, TheWinSequenceFiresWorksAtOneSecondAndOpensTheWinViewAtTwoAndAHalf) {
  Start();
  harness->AdvanceSeconds(0.5);
  // R plays the whole win sequence from the frame it goes down, without leaving the level.
  runtime->GetInput().FeedKey(engine::Key::R, true);
  harness->Advance(1);
  // The key is down for exactly one frame, the one in which the sequence starts; the counts below
  // begin after it.
  runtime->GetInput().FeedKey(engine::Key::R, false);
  int firework = FrameOfFirstPlay(*runtime, *harness, "firework", 200);
  EXPECT_EQ(firework, 60);
  EXPECT_TRUE(app->Manager().winVfx->Owner().ActiveSelf());
  EXPECT_TRUE(app->Manager().winVfx->IsPlaying());
  // This count starts anew at the firework's frame, so the two are added: 60 + 90 = 150 frames, or
  // 2.5 s.
  int winSound = FrameOfFirstPlay(*runtime, *harness, "win", 200);
  EXPECT_EQ(firework + winSound, 150) << "the win view comes 2.5 s after the sequence starts";
  EXPECT_EQ(app->Manager().currentState, GAME_STATE::IN_GAME);
}

TEST_F(GameFlowTest, ReplayAndHomeDropTheLevelsStarsAndSpendNoLife) {
  Start();
  GameManager& m = app->Manager();
  // Stars are set directly, as if earned, so no triple has to be played; neither way out may move
  // them into currentStar or the save.
  m.inGameStar = 5;
  m.ReplayLevel();
  EXPECT_EQ(m.inGameStar, 0);
  EXPECT_EQ(m.currentState, GAME_STATE::IN_GAME);
  EXPECT_EQ(m.currentStar, 0);
  m.inGameStar = 4;
  m.BackToHome();
  EXPECT_EQ(m.inGameStar, 0);
  EXPECT_EQ(m.currentState, GAME_STATE::IN_HOME);
  EXPECT_FALSE(app->Board().shelfRoot);
  EXPECT_EQ(save->GetInt(GameManager::STAR_KEY), 0);
}

TEST_F(GameFlowTest, AViewTakesTapsOnlyOnceItsFadeInIsComplete) {
  Start();
  Restart();  // the second launch opens home, fading in
  GameManager& m = app->Manager();
  ASSERT_EQ(m.currentState, GAME_STATE::IN_HOME);
  // ok() holds here although the game stays at home, so the state is what shows whether the button
  // reacted.
  ASSERT_TRUE(harness->Tap(game::UiPaths::HOME_PLAY).ok());
  EXPECT_EQ(m.currentState, GAME_STATE::IN_HOME) << "a tap during the fade-in does nothing";
  harness->AdvanceSeconds(0.1);
  ASSERT_TRUE(harness->Tap(game::UiPaths::HOME_PLAY).ok());
  EXPECT_EQ(m.currentState, GAME_STATE::IN_GAME);

  // Show right after hide: the last call decides, and the view ends shown and taking taps.
  game::BaseView& home = *app->Ui().homeView;
  home.HideView();
  harness->Advance(2);
  home.ShowView();
  harness->AdvanceSeconds(0.2);
  EXPECT_TRUE(home.isShow);
  EXPECT_TRUE(home.canvasGroup->blocksRaycasts);
  // The opposite order, with no frame between the calls: the fade-in just asked for must not win
  // over the later hide.
  home.ShowView();
  home.HideView();
  harness->AdvanceSeconds(0.2);
  EXPECT_FALSE(home.isShow);
  EXPECT_FALSE(home.canvasGroup->interactable);
  EXPECT_EQ(home.canvasGroup->alpha, 0.0f);
}

// A first launch goes straight into the level, so the home view is not on screen when it is told
// to hide.
TEST_F(GameFlowTest, AHiddenViewStillPlaysTheButtonSoundWhenHidden) {
  Start();
  runtime->Audio().ClearPlays();
  app->Ui().homeView->HideView();
  bool played = false;
  for (const auto& p : runtime->Audio().Plays()) played |= p.clip == "button";
  EXPECT_TRUE(played);
}

TEST_F(GameFlowTest, AudioSettingsSurviveARestart) {
  Start();
  app->Audio().SetSound(false);
  app->Audio().SetHaptic(false);
  Restart();
  EXPECT_EQ(app->Audio().soundState, 0);
  EXPECT_EQ(app->Audio().hapticState, 0);
  // Music was never switched, so it keeps its default of 1, and that default is saved too.
  EXPECT_EQ(app->Audio().musicState, 1);
  EXPECT_EQ(save->GetInt(game::AudioManager::MUSIC_KEY), 1);
}

TEST_F(GameFlowTest, ALevelWhoseContentIsBrokenReturnsHomeWithTheReason) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's copy; a
  // leftover under the same name is removed first.
  fs::path copy = fs::path(testing::TempDir()) / ("broken-content-" + std::to_string(::getpid()));
  fs::remove_all(copy);
  fs::copy(SHELFWISE_CONTENT_DIR, copy, fs::copy_options::recursive);
  // The object breaks off after a key, so parsing fails on the file's only line, which is the
  // ":1:" looked for in the error.
  std::ofstream(copy / "Levels/Level3.json") << "{\"ID\": 3, \"sceneID\": ";
  contentRoot = copy.string();
  Start(3);
  GameManager& m = app->Manager();
  EXPECT_EQ(m.currentState, GAME_STATE::IN_HOME);
  EXPECT_NE(m.LastContentError().find("Levels/Level3.json:1:"), std::string::npos)
      << m.LastContentError();
  EXPECT_FALSE(app->Board().shelfRoot);
  harness->AdvanceSeconds(0.2);
  EXPECT_TRUE(app->Ui().homeView->isShow);
  // The app is stopped before the content it was started on is deleted.
  Stop();
  fs::remove_all(copy);
}

// Start(7) pins the level being played, while each NextLevel still moves the saved one on: 3, then
// 4, then 5.
TEST_F(GameFlowTest, ATestLevelIsPlayedWhileTheSavedLevelAdvances) {
  save->SetInt(GameManager::FIRST_RUN_KEY, 1);
  save->SetInt(GameManager::LEVEL_KEY, 3);
  Start(7);
  GameManager& m = app->Manager();
  EXPECT_EQ(m.currentLevel, 7);
  m.NextLevel();
  EXPECT_EQ(m.currentLevel, 7);
  EXPECT_EQ(save->GetInt(GameManager::LEVEL_KEY), 4);
  m.NextLevel();
  EXPECT_EQ(save->GetInt(GameManager::LEVEL_KEY), 5);
}

}  // namespace
