/*
 * Checks which of the home screen's tabs show a badge, by starting the game on prepared saves and,
 * at the end, by editing the save while the game runs. One helper reads a single badge; the other
 * holds all five tabs to the expected state, so a badge on a wrong tab fails too.
 */
#include <string>

#include "game/data/MileStoneItem.h"
#include "game/scene/UiPaths.h"
#include "tests/game/collection/CollectionFixture.h"

namespace collectiontest {
namespace {

class TabBadgeTest : public CollectionFixture {
 protected:
  bool BadgeShown(const char* tab) {
    engine::GameObject* badge = harness->Find(std::string(tab) + "/Badge");
    EXPECT_NE(badge, nullptr) << tab;
    // A missing badge fails the check above but then reads as hidden, so null is not dereferenced.
    return badge && badge->ActiveInHierarchy();
  }
  void ExpectOnlyBadges(bool stamps, bool milestones) {
    EXPECT_EQ(BadgeShown(game::UiPaths::HOME_STAMP_TAB), stamps);
    EXPECT_EQ(BadgeShown(game::UiPaths::HOME_MILESTONE_TAB), milestones);
    for (const char* tab : {game::UiPaths::HOME_STORE_TAB, game::UiPaths::HOME_HOME_TAB,
                            game::UiPaths::HOME_RANK_TAB}) {
      EXPECT_FALSE(BadgeShown(tab)) << tab;
    }
  }
};

// The badge follows the save: it shows before the page was ever opened and goes once the
// reward is taken, within a blink.
TEST_F(TabBadgeTest, ATabShowsABadgeWhileItsPageHasARewardToTake) {
  StartAt(4);
  Seconds(0.3);
  ExpectOnlyBadges(false, false);

  Stop();
  save = engine::MakeMemoryStore();
  save->SetInt(game::StampData::ProgressKey(0), game::StampData::CARD_COUNT);
  StartAt(12);
  Seconds(0.3);
  ExpectOnlyBadges(true, true);

  // Items that unlock past level 12 are left unmarked and must raise no badge.
  for (size_t i = 0; i < Milestones().itemList.size(); ++i) {
    if (Milestones().itemList[i].levelUnlock <= 12) {
      save->SetInt(game::MileStoneItem::RewardKey(static_cast<int>(i)), 1);
    }
  }
  save->SetInt(game::StampData::StateKey(0), game::StampData::CLAIMED);
  Seconds(0.3);
  ExpectOnlyBadges(false, false);
}

}  // namespace
}  // namespace collectiontest
