/*
 * Drives the milestone page of the running game and checks its views, the button sound and the
 * save after each step. Taking a milestone has two steps: a tap on it opens the reward popup, and
 * the popup's own claim button records it as taken and pays out. The tests look at the save
 * between the two, and let game time pass for fades and payouts before they read the result.
 */
#include "game/scene/UiPaths.h"
#include "game/views/MileStoneView.h"
#include "tests/game/collection/CollectionFixture.h"

namespace collectiontest {
namespace {

using game::MileStoneItem;

class MilestonePageTest : public CollectionFixture {
 protected:
  // The view of the milestone whose level is `level`.
  game::MileStoneView& ViewOfLevel(int level) {
    // Found by level and not by index, so a test does not depend on the milestone's place in the
    // list.
    for (const auto& view : Milestones().Views()) {
      if (view && view->currentItem.levelUnlock == level) return *view;
    }
    // Records the failure and still returns a view, because the reference must refer to something.
    // The list must not be empty for that.
    ADD_FAILURE() << "no milestone of level " << level;
    return *Milestones().Views().front();
  }
  void TapMilestone(game::MileStoneView& view) {
    // Clicks the button component itself, then gives the popup 0.2 seconds to come in.
    view.Owner().GetComponent<engine::Button>()->Click();
    Seconds(0.2);
  }
};

TEST_F(MilestonePageTest, TheBarAndTintFollowTheLevelAndOnlyAReachedMilestoneTakes) {
  struct Case {
    int level;
    float fill;
    bool reached;
  };
  // Measured against the milestone of level 10: level 5 fills half the bar (5 / 10), level 10
  // fills it, and level 12 stays at 1 because the fill is capped.
  for (const Case& c : {Case{5, 0.5f, false}, Case{10, 1.0f, true}, Case{12, 1.0f, true}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // Each case needs a game of its own. The old one is stopped before its store is replaced, and
    // the new store must be in place before StartAt writes the level into it.
    Stop();
    save = engine::MakeMemoryStore();
    StartAt(c.level);
    game::MileStoneView& view = ViewOfLevel(10);
    EXPECT_EQ(view.levelUnlockTxt->text, "Level 10");
    EXPECT_EQ(view.titleTxt->text, "Regular shopper");
    EXPECT_FLOAT_EQ(view.progressBar->FillAmount(), c.fill);
    EXPECT_EQ(view.rewardIcon->color, c.reached ? view.unLockColor : view.lockColor);
    EXPECT_FALSE(view.gotObj->ActiveSelf());
    EXPECT_EQ(view.claimObj->ActiveSelf(), c.reached) << "a reached milestone asks to be taken";

    // Counted after start-up, so the checks below measure what this one tap changes.
    const int sounds = ButtonSounds();
    const rewardtest::Stock before = Saved();
    TapMilestone(view);
    const int id = view.currentItem.mileStoneID;
    EXPECT_EQ(ButtonSounds(), sounds + (c.reached ? 1 : 0));
    EXPECT_EQ(Ui().rewardAchievementView->isShow, c.reached);
    // A reached milestone is marked as taken on the page at once, ahead of the save, which follows
    // at the claim.
    EXPECT_EQ(view.gotObj->ActiveSelf(), c.reached);
    // Hidden in both cases: an unreached milestone did not show it, and the tap on a reached one
    // clears it.
    EXPECT_FALSE(view.claimObj->ActiveSelf());
    // Taken in the save only with its rewards paid, so a kill before the claim loses neither.
    EXPECT_EQ(save->GetInt(MileStoneItem::RewardKey(id)), 0);
    if (!c.reached) continue;
    // The milestone's own list is paid, not the star chest's.
    const std::vector<game::RewardModel>& list = view.currentItem.rewards;
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(Ui().rewardAchievementView->rewardList.size(), list.size());
    ASSERT_TRUE(harness->Tap(game::UiPaths::REWARD_ACHIEVEMENT_CLAIM).ok());
    EXPECT_EQ(save->GetInt(MileStoneItem::RewardKey(id)), 1);
    // Gives the payout time to finish before the saved stock is read.
    Seconds(3.0);
    const rewardtest::Stock paid = Saved();
    ASSERT_EQ(list.front().rewardType, game::RewardModel::RewardType::COIN);
    // Adds the first reward alone, so it expects no second coin reward in the list.
    EXPECT_EQ(paid.coins, before.coins + list.front().rewardValue);

    const int soundsAfterClaim = ButtonSounds();
    TapMilestone(view);  // taken: nothing, not even the sound
    EXPECT_EQ(ButtonSounds(), soundsAfterClaim);
    EXPECT_FALSE(Ui().rewardAchievementView->isShow);
    EXPECT_EQ(Saved(), paid);
  }
}

TEST_F(MilestonePageTest, ASecondMilestoneTappedWhileTheRewardsFadeInWaitsForItsOwnTurn) {
  StartAt(12);
  game::MileStoneView& first = ViewOfLevel(5);
  game::MileStoneView& second = ViewOfLevel(10);
  // Clicked directly, with no time between, so the second click lands while the popup is still
  // coming in. TapMilestone would wait after each click.
  first.Owner().GetComponent<engine::Button>()->Click();
  second.Owner().GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(second.claimObj->ActiveSelf()) << "still to be taken";
  Seconds(0.2);
  const rewardtest::Stock before = Saved();
  ASSERT_TRUE(harness->Tap(game::UiPaths::REWARD_ACHIEVEMENT_CLAIM).ok());
  Seconds(3.0);
  EXPECT_EQ(save->GetInt(MileStoneItem::RewardKey(first.currentItem.mileStoneID)), 1);
  // Exactly the first milestone's coins arrive, so the second click neither replaced nor enlarged
  // the rewards on offer.
  EXPECT_EQ(Saved().coins, before.coins + first.currentItem.rewards.front().rewardValue);

  TapMilestone(second);
  ASSERT_TRUE(harness->Tap(game::UiPaths::REWARD_ACHIEVEMENT_CLAIM).ok());
  EXPECT_EQ(save->GetInt(MileStoneItem::RewardKey(second.currentItem.mileStoneID)), 1);
}

// Later milestones are worth more: each pays more coins than the one before it.
TEST_F(MilestonePageTest, MilestoneCoinsGrowWithTheLevel) {
  StartAt(1);
  int last = 0;
  for (const auto& view : Milestones().Views()) {
    const auto& rewards = view->currentItem.rewards;
    ASSERT_FALSE(rewards.empty()) << view->currentItem.name;
    EXPECT_GT(rewards.front().rewardValue, last) << view->currentItem.name;
    last = rewards.front().rewardValue;
  }
}

TEST_F(MilestonePageTest, TakenMarksShowOnTheFirstBuildAndStayThroughRefreshes) {
  // Written before the start, so the views must read the marks on their first build. Leaving
  // number 1 open between 0 and 2 shows that marks go by number and not by how many were taken.
  save->SetInt(MileStoneItem::RewardKey(0), 1);
  save->SetInt(MileStoneItem::RewardKey(2), 1);
  StartAt(25);
  // The first round sees the page as it was built; the trip through a level at its end refreshes
  // the page for the second.
  for (int entry = 0; entry < 2; ++entry) {
    SCOPED_TRACE(entry == 0 ? "first build" : "refresh");
    const auto& views = Milestones().Views();
    ASSERT_EQ(views.size(), Milestones().itemList.size());
    ASSERT_GE(views.size(), 4u);
    for (size_t i = 0; i < views.size(); ++i) {
      SCOPED_TRACE("milestone " + std::to_string(i));
      EXPECT_EQ(views[i]->currentItem.mileStoneID, static_cast<int>(i));
      EXPECT_EQ(views[i]->gotObj->ActiveSelf(), i == 0 || i == 2);
      // Progress is the player's level itself, not capped at the milestone's own: the milestone of
      // level 5 holds 25 too.
      EXPECT_EQ(views[i]->currentItem.progressValue, 25);
    }
    PlayAndReturnHome();
  }
}

}  // namespace
}  // namespace collectiontest
