/*
 * Plays levels in a running game and checks the in-game view: clock, progress and rank bars, combo
 * chain, boosters, tutorial, pause and layout. A test starts a level through the fixture, taps a
 * button path or calls the view directly, lets game time pass with Seconds, then reads the state,
 * the view's fields and the save store. The state changes at once while pop-ups take a moment to
 * fade, so State() is often read before a wait and isShow after it. Values set on the view or
 * manager must follow StartLevel, which sets the level up; saved values meant to be loaded go in
 * before it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/UiPaths.h"
#include "game/views/BuyBoostView.h"
#include "game/views/FailView.h"
#include "game/views/PauseView.h"
#include "game/views/RewardRankView.h"
#include "game/views/WinView.h"
#include "tests/game/views/ViewFixture.h"

namespace {

using game::BoostItem;
using game::ComboMeter;
using game::GAME_STATE;
using game::GameView;
using STATE = game::BoostItem::STATE;

class GameViewTest : public viewtest::ViewFixture {};

// StartLevel returns with the level already 0.2 s in, so level 7 has 150 s as its maximum but
// about 149.8 s on the clock. Other tests that count from the start of a level have to allow for
// the same 0.2 s.
TEST_F(GameViewTest, TimeLimitComesFromTheLevelRecordAndMinusOneMeans200Seconds) {
  struct Case {
    int level;
    int seconds;
  };
  for (const Case& c : {Case{1, 200}, Case{7, 150}}) {
    StartLevel(c.level);
    EXPECT_EQ(Hud().clock->timerMax, c.seconds) << "level " << c.level;
    EXPECT_NEAR(Hud().clock->currentTime, c.seconds - 0.2f, 0.05f) << "level " << c.level;
  }
}

TEST_F(GameViewTest, TheLastFrameRunsOutTheClockAndKeepsTheLastPositiveTime) {
  StartLevel(2);
  // Makes one frame as long as the wait below, so each Seconds(0.02) is a single step: 0.03 goes
  // to 0.01, and the next step would go under zero.
  harness->SetDeltaTime(0.02f);
  Hud().clock->currentTime = 0.03f;
  Seconds(0.02);
  EXPECT_EQ(State(), GAME_STATE::IN_GAME);
  EXPECT_NEAR(Hud().clock->currentTime, 0.01f, 1e-5f);

  // 0.01 - 0.02 is negative, so this frame ends the level instead of storing the result. The clock
  // keeps 0.01 and its text is hidden.
  Seconds(0.02);
  EXPECT_EQ(State(), GAME_STATE::TIME_OUT);
  EXPECT_NEAR(Hud().clock->currentTime, 0.01f, 1e-5f);
  EXPECT_FALSE(Hud().clock->timerTxt->Owner().ActiveSelf());
  Seconds(0.2);
  EXPECT_TRUE(Ui().failView->isShow);
  EXPECT_NEAR(Hud().clock->currentTime, 0.01f, 1e-5f) << "the clock stops at time-out";

  // Continuing sets the remaining time to 60 s but leaves timerMax at the level's own 200, and
  // brings the hidden time text back.
  Hud().ResumeAfterTimeOut();
  EXPECT_EQ(State(), GAME_STATE::IN_GAME);
  EXPECT_FLOAT_EQ(Hud().clock->currentTime, 60.0f);
  EXPECT_EQ(Hud().clock->timerMax, 200);
  EXPECT_TRUE(Hud().clock->timerTxt->Owner().ActiveSelf());
}

// Rounding up means a full level opens on its whole time, since 199.98 still reads as 200 s or
// 03:20, and that 00:00 is not shown while time is left: 0.01 reads 00:01.
TEST_F(GameViewTest, TimeIsShownInWholeSecondsRoundedUp) {
  EXPECT_EQ(game::LevelClock::FormatTime(200.0f), "03:20");
  EXPECT_EQ(game::LevelClock::FormatTime(199.98f), "03:20");
  EXPECT_EQ(game::LevelClock::FormatTime(59.5f), "01:00");
  EXPECT_EQ(game::LevelClock::FormatTime(0.01f), "00:01");
}

TEST_F(GameViewTest, ProgressCountsThreeGoodsPerTripleAndTheLastOneWins) {
  StartLevel(5);  // five triples
  EXPECT_EQ(Hud().collectWaresMax, 15);
  EXPECT_EQ(Hud().stageProgressTxt->text, "0/15");
  EXPECT_FLOAT_EQ(Hud().stageProgressBar->GetRectTransform()->Size().x, 0.0f);

  // One triple is 3 of 15 goods, a fifth of the bar's full width of 140, which gives 28. The
  // height must stay at 16, as progress stretches the bar in x alone.
  Hud().OnTripleCleared();
  EXPECT_EQ(Hud().stageProgressTxt->text, "3/15");
  EXPECT_FLOAT_EQ(Hud().stageProgressBar->GetRectTransform()->Size().x, 28.0f);
  EXPECT_FLOAT_EQ(Hud().stageProgressBar->GetRectTransform()->Size().y, 16.0f);

  // Four more triples make 5 x 3 = 15 goods, which fills the bar and clears the level at once. The
  // win view follows later, between 2.4 and 2.6 s after the last triple.
  for (int i = 0; i < 4; ++i) Hud().OnTripleCleared();
  EXPECT_FLOAT_EQ(Hud().stageProgressBar->GetRectTransform()->Size().x, 140.0f);
  EXPECT_EQ(State(), GAME_STATE::LEVEL_CLEAR);
  Seconds(2.4);
  EXPECT_FALSE(Ui().winView->isShow);
  Seconds(0.2);
  EXPECT_TRUE(Ui().winView->isShow);
}

// The count includes the first triple but the label starts from the second, so a count of 2 reads
// "Combo x1" and 3 reads "Combo x2". The 7.5 s countdown begins with the second triple, and each
// further one starts it afresh.
TEST_F(GameViewTest, ComboChainShowsFromTheSecondTripleAndEndsAfterQuietTime) {
  StartLevel(8);  // seven triples: no win on the way
  GameView& hud = Hud();
  hud.OnTripleCleared();
  EXPECT_EQ(hud.combo->comboCount, 1) << "one triple is no combo: no stars fly";
  EXPECT_FLOAT_EQ(hud.combo->comboTransform->alpha, 0.0f);

  Seconds(20.0);  // the chain's second triple may come at any time
  hud.OnTripleCleared();
  EXPECT_EQ(hud.combo->comboCount, 2);
  EXPECT_EQ(hud.combo->comboTxt->text, "Combo x1");
  EXPECT_EQ(hud.combo->currentComboState, ComboMeter::ComboState::SHOWING);
  EXPECT_FLOAT_EQ(hud.combo->comboTransform->alpha, 1.0f);

  // Of the 7.5 s, 0.5 s is left, so the ring is filled to 0.5 / 7.5, about 0.07. The next triple
  // arrives just inside the time.
  Seconds(7.0);
  EXPECT_NEAR(hud.combo->comboLoading->FillAmount(), 0.5f / 7.5f, 0.01f);
  hud.OnTripleCleared();
  EXPECT_EQ(hud.combo->comboCount, 3);
  EXPECT_EQ(hud.combo->comboTxt->text, "Combo x2");

  Seconds(7.0);  // the third triple restarted the 7.5 s
  EXPECT_EQ(hud.combo->currentComboState, ComboMeter::ComboState::SHOWING);
  // 7.0 + 0.6 = 7.6 s since the third triple, just over the limit. The chain hides and its count
  // drops to 0, so the next triple counts as a first one again.
  Seconds(0.6);
  EXPECT_EQ(hud.combo->currentComboState, ComboMeter::ComboState::HIDE);
  EXPECT_FLOAT_EQ(hud.combo->comboTransform->alpha, 0.0f);
  EXPECT_EQ(hud.combo->comboCount, 0);

  hud.OnTripleCleared();
  EXPECT_EQ(hud.combo->comboCount, 1) << "a new chain starts";
}

TEST_F(GameViewTest, ARankStepShowsTheRankRewardAndRestartsTheBar) {
  StartLevel(8);
  // A short step puts the rank-up one triple away: 9 of 10 points fill the bar to 0.9 at rank 1.
  // The fields are set directly, so the bar has to be refreshed by hand before it is read.
  Manager().gamePlaySetting.rankStep = 10;
  Manager().currentXPRank = 9;
  Hud().RefreshRankBar();
  EXPECT_EQ(Hud().currentRankTxt->text, "1");
  EXPECT_FLOAT_EQ(Hud().rankProcessImg->FillAmount(), 0.9f);

  // A triple adds one point. 10 points complete the first step of 10, so the rank becomes 2, the
  // next one 3, and the bar restarts from 0 rather than staying full.
  Hud().OnTripleCleared();
  EXPECT_EQ(Manager().currentXPRank, 10);
  EXPECT_EQ(Hud().currentRankTxt->text, "2");
  EXPECT_EQ(Hud().nextRankTxt->text, "3");
  EXPECT_FLOAT_EQ(Hud().rankProcessImg->FillAmount(), 0.0f);
  EXPECT_EQ(State(), GAME_STATE::IN_GAME_POPUP);
  Seconds(0.2);
  EXPECT_TRUE(Ui().rwRankView->isShow);

  const float time = Hud().clock->currentTime;
  Seconds(1.0);
  EXPECT_FLOAT_EQ(Hud().clock->currentTime, time) << "the clock waits under the pop-up";
}

TEST_F(GameViewTest, ARankStepPaysOnceEvenWhenTheAppIsClosedBeforeAWin) {
  using game::GameManager;
  constexpr const char* HINT = game::UiPaths::GAME_HINT;
  constexpr const char* TAKE = game::UiPaths::REWARD_RANK_GET_COIN;
  // Saved before the level starts so that the game loads it: 29 points are one short of the step
  // of 30 checked below. The two hints in the wallet serve one for each run of the app.
  save->SetInt(GameManager::RANK_XP_KEY, 29);
  StartLevel(5, {.coins = 100, .hint = 2});
  ASSERT_EQ(Manager().gamePlaySetting.rankStep, 30);
  // The hint clears a triple, which brings the 30th point and with it the reward. The wait lets
  // the goods land and the pop-up open.
  ASSERT_TRUE(harness->Tap(HINT).ok());
  Seconds(3.0);
  ASSERT_TRUE(Ui().rwRankView->isShow);
  ASSERT_TRUE(harness->Tap(TAKE).ok());
  Seconds(2.0);
  // The reward pays 50 coins on top of the 100. The points are saved together with it, and this is
  // what keeps the step from being paid again after a restart.
  EXPECT_EQ(save->GetInt(GameManager::COIN_KEY), 150);
  EXPECT_EQ(save->GetInt(GameManager::RANK_XP_KEY), 30);

  // Home and closed without a win: the step already paid is not offered again.
  Manager().BackToHome();
  Seconds(0.5);
  Restart();
  EXPECT_EQ(Manager().currentXPRank, 30);
  Manager().PlayLevel();
  Seconds(1.2);
  // The second hint brings point 31, which is past the step, so no reward opens and the coins stay
  // at 150.
  ASSERT_TRUE(harness->Tap(HINT).ok());
  Seconds(3.0);
  EXPECT_EQ(Manager().currentXPRank, 31);
  EXPECT_EQ(save->GetInt(GameManager::RANK_XP_KEY), 31);
  EXPECT_FALSE(Ui().rwRankView->isShow);
  EXPECT_EQ(Manager().currentCoin, 150);
}

TEST_F(GameViewTest, ARankStepLeftUnpaidWhenTheAppIsClosedIsOfferedAgain) {
  using game::GameManager;
  constexpr const char* HINT = game::UiPaths::GAME_HINT;
  save->SetInt(GameManager::RANK_XP_KEY, 29);
  StartLevel(5, {.coins = 100, .hint = 2});
  ASSERT_TRUE(harness->Tap(HINT).ok());
  Seconds(3.0);
  ASSERT_TRUE(Ui().rwRankView->isShow);
  Restart();  // closed with the reward up

  // The 30th point was not saved while its reward was still untaken, so the game loads 29 again.
  // The next triple then reaches the step once more, and the player does not lose the 50 coins.
  EXPECT_EQ(Manager().currentXPRank, 29);
  Manager().PlayLevel();
  Seconds(1.2);
  ASSERT_TRUE(harness->Tap(HINT).ok());
  Seconds(3.0);
  ASSERT_TRUE(Ui().rwRankView->isShow);
  ASSERT_TRUE(harness->Tap(game::UiPaths::REWARD_RANK_GET_COIN).ok());
  Seconds(2.0);
  EXPECT_EQ(save->GetInt(GameManager::COIN_KEY), 150);
  EXPECT_EQ(save->GetInt(GameManager::RANK_XP_KEY), 30);
}

// Hint opens at level 2, shuffle at 3 and freeze at 4. The lock comes before the stock: at level 1
// all three are locked although one of each is owned. Once open, a stock of 0 is UNAVAILABLE and
// more is AVAILABLE.
TEST_F(GameViewTest, BoostersUnlockByLevelAndShowTheirStock) {
  struct Case {
    int level;
    viewtest::Wallet wallet;
    STATE hint, shuffle, freeze;
  };
  const Case cases[] = {
      {1, {100, 1, 1, 1}, STATE::LOCK, STATE::LOCK, STATE::LOCK},
      {2, {100, 0, 1, 1}, STATE::UNAVAILABLE, STATE::LOCK, STATE::LOCK},
      {3, {100, 2, 0, 1}, STATE::AVAILABLE, STATE::UNAVAILABLE, STATE::LOCK},
      {4, {100, 1, 1, 3}, STATE::AVAILABLE, STATE::AVAILABLE, STATE::AVAILABLE},
  };
  for (const Case& c : cases) {
    StartLevel(c.level, c.wallet);
    const BoostItem* items[] = {Hud().hintItem.Get(), Hud().shuffleItem.Get(),
                                Hud().freezeItem.Get()};
    const STATE expected[] = {c.hint, c.shuffle, c.freeze};
    for (int i = 0; i < 3; ++i) {
      const BoostItem& item = *items[i];
      SCOPED_TRACE("level " + std::to_string(c.level) + ", button " + std::to_string(i));
      EXPECT_EQ(item.currentState, expected[i]);
      // The lock, the count and the plus sign exclude one another, so exactly one of the three is
      // active in each state.
      EXPECT_EQ(item.lockObj->ActiveSelf(), expected[i] == STATE::LOCK);
      EXPECT_EQ(item.countObj->ActiveSelf(), expected[i] == STATE::AVAILABLE);
      EXPECT_EQ(item.addObj->ActiveSelf(), expected[i] == STATE::UNAVAILABLE);
    }
  }
  // Reads the view left by the last case, level 4 with three freezes; a case added after it would
  // change the expected text.
  EXPECT_EQ(Hud().freezeItem->countText->text, "3");
}

TEST_F(GameViewTest, UsingBoostersSpendsAndSavesTheStock) {
  StartLevel(4, {100, 1, 3, 1});
  // A use is written to the store at once, not at the end of the level, so the saved stock matches
  // the one in memory right after the tap.
  ASSERT_TRUE(harness->Tap(game::UiPaths::GAME_SHUFFLE).ok());
  EXPECT_EQ(Manager().currentShuffle, 2);
  EXPECT_EQ(save->GetInt(game::GameManager::SHUFFLE_KEY), 2);
  EXPECT_EQ(Hud().shuffleItem->countText->text, "2");

  ASSERT_TRUE(harness->Tap(game::UiPaths::GAME_HINT).ok());
  EXPECT_EQ(Manager().currentHint, 0);
  EXPECT_EQ(save->GetInt(game::GameManager::HINT_KEY), 0);
  EXPECT_EQ(Hud().hintItem->currentState, STATE::UNAVAILABLE);

  // The empty hint offers more, with the hint's icon.
  ASSERT_TRUE(harness->Tap(game::UiPaths::GAME_HINT).ok());
  Seconds(0.2);
  game::BuyBoostView& offer = *Ui().buyBoostView;
  EXPECT_TRUE(offer.isShow);
  EXPECT_EQ(offer.currentType, game::BuyBoostView::BoostType::HINT);
  EXPECT_EQ(offer.titleIcon->sprite, offer.boostIconList[0]);
  EXPECT_EQ(Manager().currentHint, 0);
  EXPECT_EQ(State(), GAME_STATE::IN_GAME) << "the offer does not stop the clock";
}

TEST_F(GameViewTest, ABoosterTappedOnceTheLevelStoppedRunningIsKept) {
  // After the last triple the bar stays in view for the firework; as the clock runs out the
  // fail view comes up over it.
  for (const GAME_STATE stopped : {GAME_STATE::LEVEL_CLEAR, GAME_STATE::TIME_OUT}) {
    for (const char* button :
         {game::UiPaths::GAME_HINT, game::UiPaths::GAME_SHUFFLE, game::UiPaths::GAME_FREEZE}) {
      SCOPED_TRACE(std::string(game::GameStateName(stopped)) + ", " + button);
      StartLevel(4, {100, 1, 1, 1});
      if (stopped == GAME_STATE::LEVEL_CLEAR) {
        while (State() == GAME_STATE::IN_GAME) Hud().OnTripleCleared();
      } else {
        // Less time than one frame takes, so a single frame is enough to run the clock out and the
        // tap comes right at the start of the time-out.
        Hud().clock->currentTime = 0.001f;
        harness->Advance(1);
      }
      ASSERT_EQ(State(), stopped);
      ASSERT_TRUE(harness->Tap(button).ok());
      // One of each booster was given, so a sum of 3 shows that none was spent, whichever button
      // was tapped. The saved stocks are checked one by one.
      EXPECT_EQ(Manager().currentHint + Manager().currentShuffle + Manager().currentFreeze, 3);
      for (const char* key : {game::GameManager::HINT_KEY, game::GameManager::SHUFFLE_KEY,
                              game::GameManager::FREEZE_KEY}) {
        EXPECT_EQ(save->GetInt(key), 1) << key;
      }
      EXPECT_FALSE(Hud().IsFrozen());
      EXPECT_EQ(State(), stopped);
    }
  }
}

// Freeze is still locked at level 2 though one is owned. Unlike an open booster with no stock, a
// locked one does not bring up the offer to buy more.
TEST_F(GameViewTest, ALockedBoosterOnlyPlaysTheButtonSound) {
  StartLevel(2, {100, 1, 1, 1});
  const int sounds = ButtonSounds();
  ASSERT_TRUE(harness->Tap(game::UiPaths::GAME_FREEZE).ok());
  EXPECT_EQ(ButtonSounds(), sounds + 1);
  EXPECT_EQ(Manager().currentFreeze, 1);
  EXPECT_FALSE(Hud().IsFrozen());
  EXPECT_FALSE(Ui().buyBoostView->isShow);
}

// Adding stock refreshes the buttons, and that refresh must look at the level again: the shuffle
// now has a stock of 1, yet at level 2 it stays locked.
TEST_F(GameViewTest, RefillingAStockKeepsTheLevelLocks) {
  StartLevel(2, {100, 0, 0, 0});
  Manager().AddHint(1);
  Manager().AddShuffle(1);
  EXPECT_EQ(Hud().hintItem->currentState, STATE::AVAILABLE);
  EXPECT_EQ(Hud().hintItem->countText->text, "1");
  EXPECT_EQ(Hud().shuffleItem->currentState, STATE::LOCK);
  EXPECT_EQ(Hud().freezeItem->currentState, STATE::LOCK);
}

TEST_F(GameViewTest, FreezeHoldsTheClockForTenSeconds) {
  StartLevel(4, {100, 1, 1, 1});
  Hud().clock->currentTime = 30.0f;
  Hud().UseFreeze();
  EXPECT_TRUE(Hud().IsFrozen());
  EXPECT_TRUE(Hud().clock->frozenPanel->ActiveSelf());
  EXPECT_TRUE(Hud().clock->frozenTimer->ActiveSelf());
  // The frost covers the board and the clock, not the bars around them.
  auto corners = [](const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>()->WorldCorners();
  };
  const auto board = corners(Hud().boardArea->Owner());
  const auto clock = corners(Hud().clock->timerTxt->GetTransform().Parent()->Owner());
  // Compares corner by corner, which catches a wrong size as well as a wrong position; the centres
  // alone could agree for a panel that is too small.
  for (size_t c = 0; c < 4; ++c) {
    EXPECT_NEAR(glm::distance(corners(*Hud().clock->frozenPanel)[c], board[c]), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(corners(*Hud().clock->frozenTimer)[c], clock[c]), 0.0f, 1e-3f);
  }
  EXPECT_EQ(Manager().currentFreeze, 0);
  // The freeze lasts 10 s: at 9.9 s the clock still reads exactly 30, and 0.1 s later it runs
  // again. One more second then brings it to about 29, so the frozen time is not taken off
  // afterwards.
  Seconds(9.9);
  EXPECT_FLOAT_EQ(Hud().clock->currentTime, 30.0f);
  Seconds(0.1);
  EXPECT_FALSE(Hud().IsFrozen());
  EXPECT_FALSE(Hud().clock->frozenPanel->ActiveSelf());
  EXPECT_FALSE(Hud().clock->frozenTimer->ActiveSelf());
  Seconds(1.0);
  EXPECT_NEAR(Hud().clock->currentTime, 29.0f, 0.05f);
}

TEST_F(GameViewTest, TutorialShowsAtOneSecondAndHidesAtSixOrOnTheFirstRelease) {
  StartLevel(1);  // 0.2 s in
  engine::GameObject& tutorial = *Hud().tutObj;
  EXPECT_FALSE(tutorial.ActiveSelf());
  Hud().HideTutorial();  // a release before 1 s does not stop the showing
  // Counted from the start of the level, the checks fall at 0.2 + 0.8 = 1.0 s, then at 5.9 s and
  // at 6.1 s, on both sides of the hiding at 6 s.
  Seconds(0.8);
  EXPECT_TRUE(tutorial.ActiveSelf());
  Seconds(4.9);
  EXPECT_TRUE(tutorial.ActiveSelf());
  Seconds(0.2);
  EXPECT_FALSE(tutorial.ActiveSelf());

  // A replay must arm the tutorial again. ReplayLevel does not add the 0.2 s that StartLevel does,
  // hence the full 1.1 s.
  Manager().ReplayLevel();
  Seconds(1.1);
  EXPECT_TRUE(tutorial.ActiveSelf());
  Hud().HideTutorial();
  EXPECT_FALSE(tutorial.ActiveSelf());

  StartLevel(2);
  Seconds(1.5);
  EXPECT_FALSE(Hud().tutObj->ActiveSelf());
}

TEST_F(GameViewTest, PauseWaitsAndContinues) {
  StartLevel(3);
  ASSERT_TRUE(harness->Tap(game::UiPaths::GAME_PAUSE).ok());
  EXPECT_EQ(State(), GAME_STATE::IN_GAME_POPUP);
  Seconds(0.2);
  EXPECT_TRUE(Ui().pauseView->isShow);
  const float time = Hud().clock->currentTime;
  Seconds(2.0);
  EXPECT_FLOAT_EQ(Hud().clock->currentTime, time);

  ASSERT_TRUE(harness->Tap(game::UiPaths::PAUSE_CONTINUE).ok());
  // The level runs on from the tap, not from the end of the fade, so the clock has already lost
  // some time once the view is gone.
  EXPECT_EQ(State(), GAME_STATE::IN_GAME);
  Seconds(0.2);
  EXPECT_FALSE(Ui().pauseView->isShow);
  EXPECT_LT(Hud().clock->currentTime, time);
}

TEST_F(GameViewTest, PauseDoesNothingOnceTheLevelIsCleared) {
  StartLevel(2);
  // Level 2 has three triples, so the third clears it. PauseGame is called directly to test its
  // own check of the state, which has to keep the pending win from being interrupted.
  for (int i = 0; i < 3; ++i) Hud().OnTripleCleared();
  ASSERT_EQ(State(), GAME_STATE::LEVEL_CLEAR);
  Hud().PauseGame();
  Seconds(0.2);
  EXPECT_EQ(State(), GAME_STATE::LEVEL_CLEAR);
  EXPECT_FALSE(Ui().pauseView->isShow);
}

TEST_F(GameViewTest, ALastTripleThatLandsAfterTimeOutOrPauseStillWins) {
  StartLevel(2);
  Hud().OnTripleCleared();
  Hud().OnTripleCleared();
  Hud().clock->currentTime = 0.01f;
  Seconds(0.2);
  ASSERT_TRUE(Ui().failView->isShow);
  // The third and last triple counts even in TIME_OUT: the level turns to LEVEL_CLEAR, the fail
  // view closes by itself and the win view follows after its usual delay.
  Hud().OnTripleCleared();
  EXPECT_EQ(State(), GAME_STATE::LEVEL_CLEAR);
  Seconds(0.2);
  EXPECT_FALSE(Ui().failView->isShow);
  Seconds(2.5);
  EXPECT_TRUE(Ui().winView->isShow);

  StartLevel(2);
  Hud().OnTripleCleared();
  Hud().OnTripleCleared();
  Hud().PauseGame();
  Seconds(0.05);  // still fading in
  Hud().OnTripleCleared();
  // Continue normally returns the state to IN_GAME. Here the level was cleared under the pop-up,
  // so it may close the view but must leave LEVEL_CLEAR alone.
  Ui().pauseView->Continue();
  EXPECT_EQ(State(), GAME_STATE::LEVEL_CLEAR) << "a cleared level does not run on";
  Seconds(0.2);
  EXPECT_FALSE(Ui().pauseView->isShow);
}

TEST_F(GameViewTest, TheHudKeepsToItsBandsOnAnyScreenHeight) {
  for (int height : {1280, 1560}) {
    Stop();
    StartLevel(4);
    runtime->SetScreenSize(720, height);
    // One frame lets the layout follow the new screen size before corners are measured.
    harness->Advance(1);
    const float top = static_cast<float>(height);
    // True when all corners lie between the two heights, with half a unit of slack for rounding.
    // World y grows upwards, so at a height of 1280 the top bar must stay above 1062.4 and the
    // bottom bar below 230.4.
    auto within = [](engine::GameObject& object, float low, float high) {
      for (const glm::vec3& corner : object.GetComponent<engine::RectTransform>()->WorldCorners()) {
        if (corner.y < low - 0.5f || corner.y > high + 0.5f) return false;
      }
      return true;
    };
    EXPECT_TRUE(within(*harness->Find("UI/GameView/TopBar"), 0.83f * top, top)) << height;
    EXPECT_TRUE(within(*harness->Find("UI/GameView/BottomBar"), 0.0f, 0.18f * top)) << height;
    for (const char* button : {"TopBar/PauseButton", "BottomBar/HintButton",
                               "BottomBar/ShuffleButton", "BottomBar/FreezeButton"}) {
      engine::GameObject& object = *harness->Find(std::string("UI/GameView/") + button);
      EXPECT_TRUE(within(object, 0.83f * top, top) || within(object, 0.0f, 0.18f * top))
          << button << " at height " << height;
    }
  }
}

TEST_F(GameViewTest, TheHudLetsTapsOutsideItsButtonsThroughToTheBoard) {
  StartLevel(4);
  const engine::Screen& screen = runtime->GetServices().screen;
  const glm::vec2 board{screen.width * 0.5f, screen.height * 0.5f};
  EXPECT_EQ(runtime->Events().HitTest(runtime->GetScene(), board), nullptr);
  // A point in the middle of the top bar, 20 under the screen's upper edge, where there is no
  // button. The bar's own area must not catch the tap; the pause button at the end shows that the
  // hit test does find real buttons.
  const glm::vec2 topBar{screen.width * 0.5f, screen.height - 20.0f};
  EXPECT_EQ(runtime->Events().HitTest(runtime->GetScene(), topBar), nullptr);
  auto pause = harness->ScreenPointOf(game::UiPaths::GAME_PAUSE);
  ASSERT_TRUE(pause.ok());
  EXPECT_NE(runtime->Events().HitTest(runtime->GetScene(), *pause), nullptr);
}

}  // namespace
