/*
 * Checks the pop-ups that open over a level: the fail view, the booster offer, the pause view, and
 * a new card stacked with a rank reward. Each fixture adds helpers that bring its pop-up to the
 * starting point of a test, which then taps a button and follows the effect on the game state, the
 * clock, the player's stocks and the save store. The tests look at the state right after a tap and
 * at the views once their fade is over, because a closing view can still be tapped. Amounts sit on
 * their limits, such as 399 and 400 coins for a price of 400.
 */
#include <gtest/gtest.h>

#include "engine/platform/KeyValueStore.h"
#include "game/managers/AdsControl.h"
#include "game/managers/LivesManager.h"
#include "game/scene/UiPaths.h"
#include "game/views/BuyBoostView.h"
#include "game/views/FailView.h"
#include "game/views/HomeView.h"
#include "game/views/PauseView.h"
#include "game/views/RewardRankView.h"
#include "game/views/StoreView.h"
#include "game/views/UnlockStampView.h"
#include "game/views/WinView.h"
#include "tests/game/views/ViewFixture.h"

namespace {

using game::GAME_STATE;
using game::GameManager;
using BoostType = game::BuyBoostView::BoostType;
using STATE = game::BoostItem::STATE;

class FailViewTest : public viewtest::ViewFixture {
 protected:
  // Needs a level in play. Leaving 0.01 s on the clock makes the time run out through the normal
  // frame update, and the 0.2 s wait also covers the fail view's fade-in, so it can be tapped on
  // return.
  void TimeOut() {
    Hud().clock->currentTime = 0.01f;
    Seconds(0.2);
    ASSERT_EQ(State(), GAME_STATE::TIME_OUT);
    ASSERT_TRUE(Ui().failView->isShow);
  }
};

// With 399 coins nothing is spent and the level stays timed out, while the store opens above the
// fail view. With 400 the price leaves 0, saved at once, and the level runs on with 60 s.
TEST_F(FailViewTest, ContinueByCoinsNeedsFourHundred) {
  StartLevel(3, {399});
  TimeOut();
  ASSERT_TRUE(harness->Tap(game::UiPaths::FAIL_COIN_CONTINUE).ok());
  EXPECT_EQ(State(), GAME_STATE::TIME_OUT);
  EXPECT_EQ(Manager().currentCoin, 399);
  Seconds(0.2);
  EXPECT_TRUE(Ui().storeView->isShow);
  EXPECT_TRUE(Ui().failView->isShow) << "the store opens on top of the fail view";

  StartLevel(3, {400});
  TimeOut();
  ASSERT_TRUE(harness->Tap(game::UiPaths::FAIL_COIN_CONTINUE).ok());
  EXPECT_EQ(State(), GAME_STATE::IN_GAME);
  EXPECT_EQ(Manager().currentCoin, 0);
  EXPECT_EQ(save->GetInt(GameManager::COIN_KEY), 0);
  EXPECT_NEAR(Hud().clock->currentTime, 60.0f, 0.02f);
  // A second tap while the view fades out spends nothing more.
  ASSERT_TRUE(harness->Tap(game::UiPaths::FAIL_COIN_CONTINUE).ok());
  EXPECT_EQ(Manager().currentCoin, 0);
  Seconds(0.2);
  EXPECT_FALSE(Ui().failView->isShow);
}

// Gives the same 60 s as the paid way out and works with an empty wallet, so the coin count must
// stay at 0 and not go below it.
TEST_F(FailViewTest, TheOtherContinueIsFree) {
  StartLevel(3, {0});
  TimeOut();
  ASSERT_TRUE(harness->Tap(game::UiPaths::FAIL_FREE_CONTINUE).ok());
  EXPECT_EQ(State(), GAME_STATE::IN_GAME);
  EXPECT_NEAR(Hud().clock->currentTime, 60.0f, 0.02f);
  EXPECT_EQ(Manager().currentCoin, 0);
  EXPECT_TRUE(Hud().clock->timerTxt->Owner().ActiveSelf());
}

TEST_F(FailViewTest, GivingUpSpendsOneLifeAndGoesHome) {
  StartLevel(3);
  const int lives = Manager().livesManager->lives;
  // Gives the level some stars to lose, so that the 0 expected after giving up shows a real reset.
  Manager().inGameStar = 4;
  TimeOut();
  ASSERT_TRUE(harness->Tap(game::UiPaths::FAIL_GIVE_UP).ok());
  // The view is still fading out and takes this second tap as well, but the level has already been
  // left, so no second life may go.
  ASSERT_TRUE(harness->Tap(game::UiPaths::FAIL_GIVE_UP).ok());
  EXPECT_EQ(Manager().livesManager->lives, lives - 1) << "once, however often it is tapped";
  EXPECT_EQ(State(), GAME_STATE::IN_HOME);
  EXPECT_EQ(Manager().inGameStar, 0);
  Seconds(0.2);
  EXPECT_TRUE(Ui().homeView->isShow);
  EXPECT_FALSE(Ui().failView->isShow);
}

// The booster offer leaves the clock running, so the time can run out under it: it closes with
// the time-out, or it would stay open, covered by the fail view, over the home screen.
TEST_F(FailViewTest, ABoosterOfferOpenWhenTheTimeRunsOutClosesWithTheLevel) {
  // Level 5 has all boosters unlocked and the wallet holds none, so tapping freeze opens the offer
  // instead of using one.
  StartLevel(5, {0, 0, 0, 0});
  ASSERT_TRUE(harness->Tap(game::UiPaths::GAME_FREEZE).ok());
  Seconds(0.2);
  ASSERT_TRUE(Ui().buyBoostView->isShow);
  TimeOut();
  Seconds(0.2);
  EXPECT_FALSE(Ui().buyBoostView->isShow);
  ASSERT_TRUE(harness->Tap(game::UiPaths::FAIL_GIVE_UP).ok());
  Seconds(0.5);
  EXPECT_TRUE(Ui().homeView->isShow);
  EXPECT_FALSE(Ui().buyBoostView->isShow);
}

class StackedPopupsTest : public viewtest::ViewFixture {
 protected:
  // One cleared triple that unlocks a card and reaches a rank step, as the in-game view opens
  // them: the card first, then the rank reward.
  void OpenCardAndRankReward() {
    // With 9 points and a step of 10, the single triple below is enough to open the rank reward.
    Manager().gamePlaySetting.rankStep = 10;
    Manager().currentXPRank = 9;
    Ui().unlockStampView->SetCard(0, 3);
    Ui().unlockStampView->ShowView();
    Hud().OnTripleCleared();
    Seconds(0.2);
    ASSERT_TRUE(Ui().unlockStampView->isShow);
    ASSERT_TRUE(Ui().rwRankView->isShow);
    ASSERT_EQ(State(), GAME_STATE::IN_GAME_POPUP);
  }
  // The countdown over one second.
  float ClockRunsFor1s() {
    // About 1 when the level runs and 0 when a pop-up holds it. It lets a second of the game pass,
    // so the level needs more than that on its clock.
    const float before = Hud().clock->currentTime;
    Seconds(1.0);
    return before - Hud().clock->currentTime;
  }
  // Returns without waiting for the fade, so the state can be checked at once; isShow needs a
  // further wait.
  void CloseCard() { ASSERT_TRUE(harness->Tap(game::UiPaths::UNLOCK_STAMP_CLOSE).ok()); }
  // Taken plainly, the rank reward closes itself after its coin flight.
  void CloseRankReward() {
    Ui().rwRankView->GetCoin();
    // The extra 0.05 s carries the game just past the delayed close. The state has changed by
    // then, though the view may still be fading.
    Seconds(game::RewardRankView::CLOSE_DELAY + 0.05);
  }
};

// Both closing orders are tried because neither pop-up may assume it is the last. If the first one
// to close put the state back to IN_GAME, the clock would run under the one still open.
TEST_F(StackedPopupsTest, TheLevelRunsAgainOnlyWhenItsLastPopupCloses) {
  const struct {
    const char* order;
    bool cardFirst;
  } cases[] = {{"card, then rank reward", true}, {"rank reward, then card", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    StartLevel(6);
    // A failed ASSERT in a helper leaves the helper alone, not the test. This wrapper stops the
    // test too, so the steps below do not run without both pop-ups.
    ASSERT_NO_FATAL_FAILURE(OpenCardAndRankReward());
    if (c.cardFirst) {
      CloseCard();
    } else {
      CloseRankReward();
    }
    Seconds(0.2);
    // The pop-up closed first is gone and the other is untouched, whichever way round the case has
    // them.
    EXPECT_EQ(Ui().unlockStampView->isShow, !c.cardFirst);
    EXPECT_EQ(Ui().rwRankView->isShow, c.cardFirst);
    EXPECT_EQ(State(), GAME_STATE::IN_GAME_POPUP) << "one pop-up is still up";
    EXPECT_FLOAT_EQ(ClockRunsFor1s(), 0.0f);

    if (c.cardFirst) {
      CloseRankReward();
    } else {
      CloseCard();
    }
    EXPECT_EQ(State(), GAME_STATE::IN_GAME);
    Seconds(0.2);
    EXPECT_FALSE(Ui().unlockStampView->isShow || Ui().rwRankView->isShow);
    EXPECT_NEAR(ClockRunsFor1s(), 1.0f, 0.02f);
  }
}

TEST_F(StackedPopupsTest, APopupClosingOverAClearedLevelLeavesItCleared) {
  StartLevel(6);
  Manager().gamePlaySetting.rankStep = 10;
  // The first triple already reaches the step and takes the state to IN_GAME_POPUP. The loop below
  // therefore compares collected goods with the maximum; one that waited for the state to leave
  // IN_GAME would stop after that triple.
  Manager().currentXPRank = 9;
  while (Hud().currentCollectWares < Hud().collectWaresMax) Hud().OnTripleCleared();
  ASSERT_EQ(State(), GAME_STATE::LEVEL_CLEAR);
  Seconds(0.2);
  ASSERT_TRUE(Ui().rwRankView->isShow);
  // Closing the last pop-up normally sets the level running again. Over a cleared level it must
  // not, or the clock would start while the win is pending.
  CloseRankReward();
  EXPECT_EQ(State(), GAME_STATE::LEVEL_CLEAR);
}

TEST_F(StackedPopupsTest, ABoosterOfferOpenWhenTheLastTripleClearsGoesWithTheLevel) {
  StartLevel(5, {0, 0, 0, 0});
  ASSERT_TRUE(harness->Tap(game::UiPaths::GAME_FREEZE).ok());
  while (Hud().currentCollectWares < Hud().collectWaresMax) Hud().OnTripleCleared();
  ASSERT_EQ(State(), GAME_STATE::LEVEL_CLEAR);
  // Long enough for the win view to come up after the last triple; the offer has to be gone by
  // then with nobody closing it.
  Seconds(3.0);
  ASSERT_TRUE(Ui().winView->isShow);
  EXPECT_FALSE(Ui().buyBoostView->IsUp()) << "not left under the win view for the next level";
}

class PauseViewTest : public viewtest::ViewFixture {
 protected:
  // Waits out the fade-in, so the view and its buttons are up on return. The level must be in
  // play, as the pause button does nothing otherwise.
  void Pause() {
    ASSERT_TRUE(harness->Tap(game::UiPaths::GAME_PAUSE).ok());
    Seconds(0.2);
  }
};

TEST_F(PauseViewTest, ReplayAndHomeLeaveTheLevelWithoutSpendingALife) {
  StartLevel(3);
  const int lives = Manager().livesManager->lives;
  // Stars for the replay to take back: it starts the same level again with none. The lives are
  // compared at the very end, so one check covers both the replay and the way home.
  Manager().inGameStar = 5;
  Pause();
  ASSERT_TRUE(harness->Tap(game::UiPaths::PAUSE_REPLAY).ok());
  EXPECT_EQ(State(), GAME_STATE::IN_GAME);
  EXPECT_EQ(Manager().currentLevel, 3);
  EXPECT_EQ(Manager().inGameStar, 0);
  Seconds(0.2);
  EXPECT_FALSE(Ui().pauseView->isShow);
  EXPECT_GT(Hud().clock->currentTime, 199.0f) << "the level starts over";

  Pause();
  ASSERT_TRUE(harness->Tap(game::UiPaths::PAUSE_HOME).ok());
  EXPECT_EQ(State(), GAME_STATE::IN_HOME);
  Seconds(0.2);
  EXPECT_TRUE(Ui().homeView->isShow);
  EXPECT_FALSE(Ui().gameView->isShow);
  EXPECT_EQ(Manager().livesManager->lives, lives);
}

TEST_F(PauseViewTest, SwitchesShowAndKeepTheirSettingAcrossARestart) {
  StartLevel(3);
  Pause();
  game::PauseView& pause = *Ui().pauseView;
  EXPECT_TRUE(pause.soundOn->ActiveSelf());
  EXPECT_FALSE(pause.soundOff->ActiveSelf());
  const int sounds = ButtonSounds();
  ASSERT_TRUE(harness->Tap(game::UiPaths::PAUSE_SOUND).ok());
  ASSERT_TRUE(harness->Tap(game::UiPaths::PAUSE_MUSIC).ok());
  ASSERT_TRUE(harness->Tap(game::UiPaths::PAUSE_VIBRATION).ok());
  EXPECT_EQ(ButtonSounds(), sounds) << "switches play no button sound";
  EXPECT_FALSE(pause.soundOn->ActiveSelf());
  EXPECT_TRUE(pause.soundOff->ActiveSelf());
  EXPECT_TRUE(pause.musicOff->ActiveSelf());
  EXPECT_TRUE(pause.vibrationOff->ActiveSelf());

  // The three switches were turned off, so each setting must come back as 0 from the store.
  Restart();
  EXPECT_EQ(app->Audio().soundState, 0);
  EXPECT_EQ(app->Audio().musicState, 0);
  EXPECT_EQ(app->Audio().hapticState, 0);
  Manager().PlayLevel();
  Seconds(0.2);
  Pause();
  // Fetched through Ui() again, as the reference above was taken before the restart. The icons
  // must follow the loaded settings when the view opens, not the on state seen at first.
  EXPECT_TRUE(Ui().pauseView->soundOff->ActiveSelf());
  EXPECT_FALSE(Ui().pauseView->musicOn->ActiveSelf());
  ASSERT_TRUE(harness->Tap(game::UiPaths::PAUSE_SOUND).ok());
  EXPECT_EQ(app->Audio().soundState, 1);
  EXPECT_TRUE(Ui().pauseView->soundOn->ActiveSelf());
}

class BuyBoostViewTest : public viewtest::ViewFixture {
 protected:
  game::BuyBoostView& Offer(BoostType type) {
    game::BuyBoostView& offer = *Ui().buyBoostView;
    // Set before ShowView, so that the offer opens for this kind and its icons match: the shuffle,
    // for one, uses entry 1 of the icon list.
    offer.currentType = type;
    offer.ShowView();
    Seconds(0.2);
    return offer;
  }
};

// 400 - 400 leaves 0, which is allowed. The shuffle goes from 0 to 1 in memory, in the store and
// on its button, while the freeze, also empty, must stay UNAVAILABLE: the purchase fills the
// offered kind alone.
TEST_F(BuyBoostViewTest, BuyingWithExactlyFourHundredCoinsLeavesNone) {
  StartLevel(4, {400, 1, 0, 0});
  game::BuyBoostView& offer = Offer(BoostType::SHUFFLE);
  EXPECT_EQ(offer.freePack1Icon->sprite, offer.boostIconList[1]);
  ASSERT_TRUE(harness->Tap(game::UiPaths::BUY_BOOST_COIN_OFFER).ok());
  EXPECT_EQ(Manager().currentCoin, 0);
  EXPECT_EQ(Manager().currentShuffle, 1);
  EXPECT_EQ(save->GetInt(GameManager::SHUFFLE_KEY), 1);
  EXPECT_EQ(Hud().shuffleItem->currentState, STATE::AVAILABLE);
  EXPECT_EQ(Hud().shuffleItem->countText->text, "1");
  EXPECT_EQ(Hud().freezeItem->currentState, STATE::UNAVAILABLE);
  Seconds(0.2);
  EXPECT_FALSE(offer.isShow);
}

// One coin short, nothing is bought. Here the offer closes as the store opens, unlike the fail
// view, which stays open below it.
TEST_F(BuyBoostViewTest, TooFewCoinsOpenTheStoreInstead) {
  StartLevel(4, {399, 0, 0, 0});
  Offer(BoostType::FREEZE);
  ASSERT_TRUE(harness->Tap(game::UiPaths::BUY_BOOST_COIN_OFFER).ok());
  EXPECT_EQ(Manager().currentCoin, 399);
  EXPECT_EQ(Manager().currentFreeze, 0);
  Seconds(0.2);
  EXPECT_FALSE(Ui().buyBoostView->isShow);
  EXPECT_TRUE(Ui().storeView->isShow);
}

TEST_F(BuyBoostViewTest, AWatchedAdPaysOneBoosterOfTheOfferedKind) {
  StartLevel(4, {0, 0, 0, 0});
  Offer(BoostType::FREEZE);
  // The ad has to be ready before the tap, since without one the offer closes and pays nothing.
  ASSERT_TRUE(WaitForRewardedAd());
  ASSERT_TRUE(harness->Tap(game::UiPaths::BUY_BOOST_AD_OFFER).ok());
  Seconds(0.2);
  EXPECT_EQ(Manager().currentFreeze, 0) << "nothing is paid before the ad ends";
  Seconds(6.0);
  // The game stands still under the ad, so the offer's fade-out finishes after it.
  EXPECT_FALSE(Ui().buyBoostView->isShow);
  // The booster comes from the type the offer was opened with, so one freeze is added and the hint
  // stays at 0.
  EXPECT_EQ(Manager().currentFreeze, 1);
  EXPECT_EQ(Manager().currentHint, 0);
  EXPECT_EQ(Hud().freezeItem->currentState, STATE::AVAILABLE);
}

TEST_F(BuyBoostViewTest, WithoutAReadyAdTheOfferJustCloses) {
  StartLevel(4, {0, 0, 0, 0});
  // With this ad type no rewarded ad is ready for the offer. The wait below is as long as in the
  // test above, where a watched ad has paid by then, so a late payment would show up here.
  game::AdsControl::instance->currentAdsType = game::AdsControl::ADS_TYPE::SECONDARY;
  Offer(BoostType::HINT);
  ASSERT_TRUE(harness->Tap(game::UiPaths::BUY_BOOST_AD_OFFER).ok());
  Seconds(6.0);
  EXPECT_FALSE(Ui().buyBoostView->isShow);
  EXPECT_EQ(Manager().currentHint, 0);
}

}  // namespace
