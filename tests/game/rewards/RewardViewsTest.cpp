/*
 * Plays the two reward views on a running home screen: the chest offered after a win and the list
 * of achievement rewards. Each test opens a view as the game does, moves time forward to just
 * before or just after a moment of its timeline, and checks what is visible. Payments are measured
 * as the difference between two readings of the saved stock, so the starting amounts don't matter.
 * A payout that includes coins keeps the view open for a while with the coin counter shown, and
 * then both close.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/data/Sprites.h"
#include "game/scene/UiPaths.h"
#include "game/views/RewardAchievementView.h"
#include "game/views/RewardVictoryView.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using game::RewardAchievementView;
using game::RewardModel;
using game::RewardVictoryView;
using rewardtest::Stock;
using RewardType = RewardModel::RewardType;

// What one chest pays, by the booster drawn.
constexpr Stock CHEST_PAYS[3] = {{10, 1, 0, 0}, {10, 0, 1, 0}, {10, 0, 0, 1}};

Stock Twice(const Stock& s) { return {2 * s.coins, 2 * s.hint, 2 * s.shuffle, 2 * s.freeze}; }

constexpr const char* CLAIM = game::UiPaths::REWARD_VICTORY_CLAIM;
constexpr const char* LOSE_IT = game::UiPaths::REWARD_VICTORY_CLOSE;

class VictoryChestTest : public rewardtest::RewardsFixture {
 protected:
  RewardVictoryView& Chest() { return *Ui().rewardVictoryView; }
  // As the win view opens it, and on past the opening.
  void OpenChest() {
    // InitView comes before ShowView in each showing here. The extra 0.05 seconds carry the clock
    // past the end of the opening, when the claim button appears.
    Chest().InitView();
    Chest().ShowView();
    Seconds(RewardVictoryView::OPEN_SECONDS + 0.05);
  }
  // The play count only grows, so the tests compare it with a reading taken earlier.
  int GiftSounds() { return app->Audio().openGiftSound->PlayCount(); }
};

TEST_F(VictoryChestTest, OpensForASecondAndAHalfThenOffersTheBoosterItDrew) {
  StartHome();
  RewardVictoryView& chest = Chest();
  EXPECT_EQ(chest.secondItemArr,
            (std::array<std::string, 3>{game::Sprites::HINT, game::Sprites::SHUFFLE,
                                        game::Sprites::FREEZE}));
  engine::Animator& animator = *chest.boxAnim;
  bool drawn[3] = {false, false, false};
  // Repeated showings check that the chest starts afresh each time, and give the draw room to
  // produce all three boosters, which the last check requires.
  for (int showing = 0; showing < 12; ++showing) {
    SCOPED_TRACE(showing);
    const int sounds = GiftSounds();
    chest.InitView();
    chest.ShowView();
    harness->Advance(1);
    ASSERT_GE(chest.secondItemIndex, 0);
    ASSERT_LE(chest.secondItemIndex, 2);
    drawn[chest.secondItemIndex] = true;
    EXPECT_EQ(chest.secondItemSpr->sprite, chest.secondItemArr[chest.secondItemIndex]);
    EXPECT_TRUE(Active(&animator.Owner()));
    EXPECT_TRUE(animator.GetBool(RewardVictoryView::OPEN_PARAMETER));
    // A parameter merely left on from the showing before would report a longer time since its
    // change.
    EXPECT_LT(animator.SecondsSinceChange(RewardVictoryView::OPEN_PARAMETER), 0.05f)
        << "every showing opens the chest anew";
    // Title, reward and buttons stay hidden while the chest opens, so nothing can be claimed
    // early.
    for (auto* part : {&chest.titleTrans, &chest.rewardItemTrans, &chest.btnGroupTrans}) {
      EXPECT_FALSE(Active(&(*part)->Owner()));
    }
    EXPECT_FALSE(Active(CLAIM));
    EXPECT_EQ(GiftSounds(), sounds + 1);

    // Stops 0.1 seconds short of the end of the opening; the next 0.15 seconds go 0.05 past it.
    // Together they pin down the moment of the reveal from both sides.
    Seconds(RewardVictoryView::OPEN_SECONDS - 0.1);
    EXPECT_FALSE(Active(CLAIM));
    Seconds(0.15);
    EXPECT_FALSE(Active(&animator.Owner()));
    for (auto* part : {&chest.titleTrans, &chest.rewardItemTrans, &chest.btnGroupTrans}) {
      EXPECT_TRUE(Active(&(*part)->Owner()));
    }
    // One sound came with the showing and the second comes with the reveal.
    EXPECT_EQ(GiftSounds(), sounds + 2);
    EXPECT_EQ(chest.secondItemSpr->sprite, chest.secondItemArr[chest.secondItemIndex]);
  }
  EXPECT_TRUE(drawn[0] && drawn[1] && drawn[2]);
}

TEST_F(VictoryChestTest, TheChestPopsUpShakesAndBurstsOpen) {
  StartHome();
  RewardVictoryView& chest = Chest();
  engine::Transform& box = chest.boxAnim->GetTransform();
  const engine::Image& picture = *chest.boxAnim->Owner().GetComponent<engine::Image>();
  // The second round fails if the first leaves the chest scaled up or faded.
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    const double shownAt = runtime->GetServices().time.time;
    // Waits until a moment counted from the showing, not from the last step, so that the frames
    // run in between don't push later checks off the timeline.
    auto until = [&](double t) { Seconds(shownAt + t - runtime->GetServices().time.time); };
    chest.InitView();
    chest.ShowView();
    harness->Advance(1);
    EXPECT_LT(box.LocalScale().x, 0.5f) << "it pops up from small";
    until(RewardVictoryView::POP_SECONDS + 0.05);
    EXPECT_NEAR(box.LocalScale().x, 1.0f, 0.01f);
    float lowest = 0.0f, highest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
      float angle = box.LocalEulerAngles().z;
      // Angles are read as 0 to 360, so a tilt to the other side has to be folded back: 355
      // becomes -5.
      if (angle > 180.0f) angle -= 360.0f;
      lowest = std::min(lowest, angle);
      highest = std::max(highest, angle);
      harness->Advance(1);
    }
    EXPECT_LT(lowest, -4.0f) << "it shakes both ways";
    EXPECT_GT(highest, 4.0f);
    // Just before the burst ends, when the chest is near its largest and almost transparent.
    // Slightly later it is put away and its scale and colour are back to normal.
    until(RewardVictoryView::BURST_AT + RewardVictoryView::BURST_SECONDS - 0.02);
    EXPECT_GT(box.LocalScale().x, 1.2f) << "it bursts open";
    EXPECT_LT(picture.color.a, 0.3f);
    until(RewardVictoryView::OPEN_SECONDS + 0.05);
    EXPECT_FALSE(Active(&box.Owner()));
    // Put away whole, so that the next chest opens the same way.
    EXPECT_FLOAT_EQ(box.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(picture.color.a, 1.0f);
  }
}

TEST_F(VictoryChestTest, EachDrawnBoosterIsTheOnePaidWithTheTenCoins) {
  StartHome({100, 1, 1, 1});
  for (int index = 0; index < 3; ++index) {
    SCOPED_TRACE(index);
    OpenChest();
    // Overrides the draw so that each booster is covered without depending on chance. The payment
    // reads this index when it is made.
    Chest().secondItemIndex = index;
    const Stock before = Saved();
    // Called directly to check the amounts alone; the way through the ad has its own test.
    Chest().PayVictoryReward();
    EXPECT_EQ(Gain(before, Saved()), CHEST_PAYS[index]);
    Seconds(0.2);
    EXPECT_TRUE(Ui().coinView->isShow);
    EXPECT_TRUE(Chest().isShow);
    Seconds(RewardVictoryView::CLOSE_DELAY);
    EXPECT_FALSE(Chest().isShow);
    EXPECT_FALSE(Ui().coinView->isShow);
  }
}

TEST_F(VictoryChestTest, ClaimPaysOnlyForAWatchedAdAndAgainWithinTheTwoSeconds) {
  StartHome({100, 1, 1, 1});
  ASSERT_TRUE(WaitForRewardedAd());
  OpenChest();
  const Stock start = Saved();
  // Read once the chest is open, because the draw decides which booster is expected.
  const Stock chestPays = CHEST_PAYS[Chest().secondItemIndex];

  // An ad skipped before its end pays nothing and leaves the chest on offer.
  ASSERT_TRUE(harness->Tap(CLAIM).ok());
  ASSERT_TRUE(AdPanel().IsOpen());
  Seconds(1.0);
  AdPanel().Skip();
  Seconds(0.5);
  EXPECT_EQ(Saved(), start);
  EXPECT_TRUE(Chest().isShow);

  // The skipped ad is used up, so another has to be ready before the next claim.
  ASSERT_TRUE(WaitForRewardedAd());
  ASSERT_TRUE(harness->Tap(CLAIM).ok());
  EXPECT_EQ(Saved(), start) << "nothing is paid while the ad runs";
  // A fatal failure inside the helper only leaves the helper; this wrapper ends the test as well.
  ASSERT_NO_FATAL_FAILURE(WatchAd());
  EXPECT_EQ(Gain(start, Saved()), chestPays);
  Seconds(0.2);
  EXPECT_TRUE(Ui().coinView->isShow);
  EXPECT_TRUE(Chest().isShow);

  // Still on offer until the view closes: a second ad pays the same chest again.
  ASSERT_TRUE(WaitForRewardedAd());
  ASSERT_TRUE(harness->Tap(CLAIM).ok());
  ASSERT_NO_FATAL_FAILURE(WatchAd());
  // The gain is still measured from the first reading, so two payments of 10 coins and one booster
  // make 20 coins and two boosters.
  EXPECT_EQ(Gain(start, Saved()), Twice(chestPays));
  Seconds(RewardVictoryView::CLOSE_DELAY + 0.2);
  EXPECT_FALSE(Chest().isShow);
  EXPECT_FALSE(Ui().coinView->isShow);
}

TEST_F(VictoryChestTest, WithoutAReadyAdClaimDoesNothingAndLosingItCloses) {
  StartHome();
  OpenChest();
  const Stock start = Saved();
  // Switches to a kind of ad that has none ready here. The tap must still sound, but no panel
  // opens and the chest stays on offer.
  game::AdsControl::instance->currentAdsType = game::AdsControl::ADS_TYPE::SECONDARY;
  const int sounds = ButtonSounds();
  ASSERT_TRUE(harness->Tap(CLAIM).ok());
  EXPECT_EQ(ButtonSounds(), sounds + 1);
  EXPECT_FALSE(AdPanel().IsOpen());
  Seconds(0.5);
  EXPECT_TRUE(Chest().isShow);

  ASSERT_TRUE(harness->Tap(LOSE_IT).ok());
  Seconds(0.2);
  EXPECT_FALSE(Chest().isShow);
  EXPECT_EQ(Saved(), start);
}

class RewardListTest : public rewardtest::RewardsFixture {
 protected:
  RewardAchievementView& List() { return *Ui().rewardAchievementView; }
  // The order is coin, hint, shuffle, freeze, and must match the shown array of the cases, which
  // is compared by index.
  std::vector<const engine::GameObject*> Displays() {
    RewardAchievementView& v = List();
    return {v.coinRewardItem.Get(), v.hintRewardItem.Get(), v.shuffleRewardItem.Get(),
            v.freezeRewardItem.Get()};
  }
};

TEST_F(RewardListTest, ClaimPaysTheWholeListOnceAndClosesAsTheListAsks) {
  // In the first case the coin entries of 50 and 30 are paid as 80, while the label shows the last
  // one, "x30". A null coinText marks a list without coins, for which the view closes without the
  // wait.
  const struct {
    const char* name;
    std::vector<RewardModel> list;
    bool shown[4];  // coin, hint, shuffle, freeze
    const char* coinText;
    Stock paid;
  } cases[] = {
      {"two coin entries",
       {{RewardType::COIN, 50}, {RewardType::HINT, 2}, {RewardType::COIN, 30}},
       {true, true, false, false},
       "x30",
       {80, 2, 0, 0}},
      {"no coins",
       {{RewardType::SHUFFLE, 1}, {RewardType::FREEZE, 3}},
       {false, false, true, true},
       nullptr,
       {0, 0, 1, 3}},
      {"empty", {}, {false, false, false, false}, nullptr, {}},
  };
  StartHome();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RewardAchievementView& view = List();
    const int gifts = app->Audio().openGiftSound->PlayCount();
    view.SetRewards(c.list);
    view.ShowView();
    Seconds(0.2);
    EXPECT_EQ(app->Audio().openGiftSound->PlayCount(), gifts + 1);
    const auto displays = Displays();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Active(displays[i]), c.shown[i]) << i;
    if (c.coinText) {
      EXPECT_EQ(view.coinRewardTxt->text, c.coinText);
    }
    EXPECT_EQ(view.hasCoinReward, c.coinText != nullptr);

    const Stock before = Saved();
    ASSERT_TRUE(harness->Tap(game::UiPaths::REWARD_ACHIEVEMENT_CLAIM).ok());
    EXPECT_EQ(Gain(before, Saved()), c.paid);
    // The view is still open for this second tap, so it is the view that has to remember it has
    // already paid.
    ASSERT_TRUE(harness->Tap(game::UiPaths::REWARD_ACHIEVEMENT_CLAIM).ok());
    EXPECT_EQ(Gain(before, Saved()), c.paid) << "paid once a showing";
    Seconds(0.2);
    if (c.coinText) {
      EXPECT_TRUE(view.isShow) << "the coin counter shows the gain for two seconds";
      EXPECT_TRUE(Ui().coinView->isShow);
      // With the 0.2 seconds already passed, this stops 0.1 seconds before the close; the 0.3
      // below end 0.2 seconds after it.
      Seconds(RewardAchievementView::CLOSE_DELAY - 0.3);
      EXPECT_TRUE(view.isShow);
      Seconds(0.3);
    } else {
      EXPECT_FALSE(Ui().coinView->isShow);
    }
    EXPECT_FALSE(view.isShow);
    EXPECT_FALSE(Ui().coinView->isShow);
    // The same view serves the next case, so a display left on would appear among rewards it does
    // not belong to.
    for (const engine::GameObject* display : Displays()) EXPECT_FALSE(Active(display));
  }
}

}  // namespace
