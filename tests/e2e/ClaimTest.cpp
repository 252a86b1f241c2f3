/*
 * Has the bot win level 2, then claims the win view's stars through the built-in ad and compares
 * what the manager and the save hold with what the level earned. WinLevelTwo is the shared set-up
 * and leaves the earned stars in levelStars, the base of every expected payout. The tests differ
 * in how the ad ends and in when the multiplier is read.
 */
#include <gtest/gtest.h>

#include "engine/platform/KeyValueStore.h"
#include "game/bot/Bot.h"
#include "game/bot/ViewDriver.h"
#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/views/WinView.h"
#include "tests/support/GameFixture.h"

namespace {

using bot::Bot;
using game::GameManager;

// The win view's claim, through the built-in ad, on a level the bot has just won.
class ClaimTest : public testsupport::GameFixture {
 protected:
  // Level 2 on a first launch, won by the bot; the claim button is up when this returns.
  void WinLevelTwo() {
    Start(2);
    Bot player(*harness, *app);
    const std::vector<bot::LevelResult> results = player.PlayLevels(1);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].won) << results[0].outcome;
    // Winning alone is not enough: the claim button must also take taps, so this waits up to 5 s
    // for it.
    ASSERT_TRUE(Driver().WaitFor([&] { return Driver().CanTap(Bot::CLAIM_BUTTON); }, 5.0));
    levelStars = Manager().inGameStar;
    ASSERT_GT(levelStars, 0) << "level 2 chains its triples, so it earns stars";
    // The tests take the first non-zero currentStar as the moment of payment, which works only if
    // the total starts at 0.
    ASSERT_EQ(Manager().currentStar, 0);
  }
  bot::ViewDriver& Driver() {
    // Built on first use and then kept, so the harness is not dereferenced before a test needs the
    // driver.
    if (!driver) driver = std::make_unique<bot::ViewDriver>(*harness);
    return *driver;
  }
  GameManager& Manager() { return app->Manager(); }
  game::WinView& Win() { return *app->Ui().winView; }
  int Frame() { return runtime->GetServices().time.frameCount; }

  std::unique_ptr<bot::ViewDriver> driver;
  int levelStars = 0;
};

TEST_F(ClaimTest, AnAdWatchedToTheEndCommitsTheStarsMultipliedAndTheNextLevelFollows) {
  // An ASSERT inside the helper returns only from the helper; this wrapper also ends the test, so
  // nothing runs on a level that was not won.
  ASSERT_NO_FATAL_FAILURE(WinLevelTwo());
  ASSERT_TRUE(Driver().Tap(Bot::CLAIM_BUTTON));
  ASSERT_TRUE(Driver().AdShowing());
  // Just short of the ad's 5 s; the 0.5 s wait below then spans its end.
  harness->AdvanceSeconds(4.9);
  EXPECT_TRUE(Driver().AdShowing());
  EXPECT_EQ(Manager().currentStar, 0) << "nothing is paid while the ad runs";

  ASSERT_TRUE(Driver().WaitFor([&] { return Manager().currentStar != 0; }, 0.5));
  // Taken as soon as the payment is seen, because the 90 frames to the next level are counted from
  // here (90 / 60 = 1.5 s).
  const int paidAt = Frame();
  const int multiplier = Win().multiAdsCount;
  EXPECT_GE(multiplier, 2);
  EXPECT_LE(multiplier, 5);
  EXPECT_EQ(Manager().currentStar, levelStars * multiplier);
  EXPECT_EQ(save->GetInt(GameManager::STAR_KEY), levelStars * multiplier);
  EXPECT_EQ(Win().claimTxt->text, game::WinView::MultiplierLabel(multiplier));
  EXPECT_FALSE(Driver().CanTap(Bot::NEXT_BUTTON)) << "no second way on while the stars fly";

  ASSERT_TRUE(Driver().WaitFor([&] { return Manager().currentLevel == 3; }, 2.0));
  EXPECT_EQ(Frame() - paidAt, 90) << "the next level starts 1.5 s after the reward";
  EXPECT_EQ(Win().gotStarTxt->text, std::to_string(levelStars * multiplier));
  EXPECT_EQ(save->GetInt(GameManager::LEVEL_KEY), 3);
  EXPECT_EQ(Manager().inGameStar, 0);
  // The total is read once more after the level change, so a second payment during the change
  // would show.
  harness->AdvanceSeconds(1.1);
  EXPECT_EQ(Manager().currentState, game::GAME_STATE::IN_GAME);
  EXPECT_EQ(Manager().currentStar, levelStars * multiplier) << "paid once";
}

TEST_F(ClaimTest, AnAdClosedEarlyPaysNothingAndNextStillCollectsTheStars) {
  ASSERT_NO_FATAL_FAILURE(WinLevelTwo());
  ASSERT_TRUE(Driver().Tap(Bot::CLAIM_BUTTON));
  harness->AdvanceSeconds(2.0);
  ASSERT_TRUE(Driver().SkipAd());
  EXPECT_FALSE(Driver().AdShowing());
  // With the 2 s already watched this makes 7 s, beyond the ad's full 5 s, so a reward still
  // pending after the skip would have arrived.
  harness->AdvanceSeconds(5.0);
  EXPECT_EQ(Manager().currentStar, 0);
  EXPECT_EQ(save->GetInt(GameManager::STAR_KEY), 0);
  EXPECT_EQ(Manager().currentLevel, 2);
  EXPECT_TRUE(Win().isShow);

  // Next pays the plain stars with no multiplier: 3 earned would commit 3.
  ASSERT_TRUE(Driver().Tap(Bot::NEXT_BUTTON));
  EXPECT_EQ(Manager().currentStar, levelStars);
  EXPECT_EQ(save->GetInt(GameManager::STAR_KEY), levelStars);
  EXPECT_EQ(Manager().currentLevel, 3);
}

// The ad covers the win view for 5 s; the multiplier the player aimed at is the one under the
// arrow when claim was tapped, not wherever the hidden arrow has swept to by the reward.
TEST_F(ClaimTest, TheStarsAreMultipliedByWhatTheArrowShowedWhenClaimWasTapped) {
  ASSERT_NO_FATAL_FAILURE(WinLevelTwo());
  // An arrow at 1 or less would not tell a multiplied payout from a plain one.
  ASSERT_TRUE(Driver().WaitFor([&] { return Win().multiAdsCount >= 2; }, 2.0));
  const int aimed = Win().multiAdsCount;
  const std::string label = Win().claimTxt->text;
  ASSERT_TRUE(Driver().Tap(Bot::CLAIM_BUTTON));
  ASSERT_TRUE(Driver().WatchAd(6.0));
  ASSERT_TRUE(Driver().WaitFor([&] { return Manager().currentStar != 0; }, 0.5));
  EXPECT_EQ(Manager().currentStar, levelStars * aimed)
      << "claimed at " << label << ", paid x" << Win().multiAdsCount;
}

}  // namespace
