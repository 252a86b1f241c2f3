/*
 * Follows album stamps through the running game: cards are won by rolls or reported directly,
 * progress is counted in the save and on the cells, and a full stamp is claimed through the reward
 * popup. A stamp opens when the home page is refreshed at its level or later, and turns claimed in
 * the save when the popup's rewards are taken. Tests therefore prepare the save before they start
 * the game, and compare stored values with what the cells show. The last ones check looks: card
 * stars, title contrast and the spacing of the unlock level.
 */
#include <set>

#include "game/data/Sprites.h"
#include "game/scene/UiPaths.h"
#include "game/views/CellItemView.h"
#include "game/views/CellTable.h"
#include "tests/game/collection/CollectionFixture.h"
#include "tests/support/UiGeometry.h"

namespace collectiontest {
namespace {

using game::StampData;

class StampPageTest : public CollectionFixture {
 protected:
  int CardsOf(int package) {
    // Counts the cards' own save keys instead of reading the stored progress, so that the two can
    // be checked against each other. Each unlocked card adds 1.
    int count = 0;
    for (int card = 0; card < StampData::CARD_COUNT; ++card) count += CardUnlocked(package, card);
    return count;
  }
  std::string ProgressText(int i) { return Cell(i).progressValueTxt->text; }
  bool Shown(const engine::Handle<engine::GameObject>& object) {
    // An empty handle counts as not shown instead of being followed.
    return object && object->ActiveSelf();
  }
  game::AlbumView& Album() { return *Ui().albumView; }
  game::RewardAchievementView& Rewards() { return *Ui().rewardAchievementView; }
};

TEST_F(StampPageTest, CardRollsReachOnlyThePackagesOfTheLevelAndCountOnTheirStamps) {
  struct Case {
    int level;
    std::set<int> packages;
  };
  // A package's cards can come later than its stamp opens: at level 15 stamp 2 is open, since it
  // unlocks at level 10, yet package 2 must still get no card.
  for (const Case& c : {Case{4, {}}, Case{7, {0}}, Case{15, {0, 1}}, Case{25, {0, 1, 2}}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    Stop();
    save = engine::MakeMemoryStore();
    StartAt(c.level);
    Manager().PlayLevel();
    // Rolls depend on chance, so there are many of them, to let each package within reach gain at
    // least one card.
    for (int roll = 0; roll < 80; ++roll) Manager().TryUnlockAlbumCard();
    for (int package = 0; package < 3; ++package) {
      SCOPED_TRACE("package " + std::to_string(package));
      const int cards = CardsOf(package);
      // Compares two truths, so it works both ways: a package within reach has cards, and one out
      // of reach has none.
      EXPECT_EQ(cards > 0, c.packages.count(package) == 1);
      EXPECT_EQ(StoredProgress(package), cards);
      EXPECT_EQ(Cell(package).currentStamp->stampProgress, cards);
    }
    // No case lists a package from 3 on, so a roll must not count on these stamps.
    for (int stamp = 3; stamp < static_cast<int>(Stamps().stampList.size()); ++stamp) {
      EXPECT_EQ(StoredProgress(stamp), 0);
    }
  }
}

TEST_F(StampPageTest, TheEighthCardFinishesTheStampWhichPaysOnceAndOpensItsAlbum) {
  // Package 0 is full and package 1 lacks only card 7: that is the one card a roll can bring.
  SaveCards(0, 8);
  // Stores seven cards and the matching progress of 7, so the page starts at 7/8 with the two in
  // agreement.
  SaveCards(1, 7);
  save->SetInt(StampData::StateKey(0), StampData::UNLOCKED);
  save->SetInt(StampData::StateKey(1), StampData::UNLOCKED);
  StartAt(15);
  ASSERT_EQ(ProgressText(1), "7/8");
  EXPECT_FALSE(Shown(Cell(1).finishObj));

  Manager().PlayLevel();
  Seconds(0.2);
  // Counted once the level runs, so the later check sees the sound of this card alone.
  const int unlockSounds = app->Audio().unlockMission->PlayCount();
  // Stops as soon as card 7 arrives, so the sound and popup checks see a single unlock. The limit
  // ends the loop if it does not come, and the assertion after it then fails.
  for (int roll = 0; roll < 200 && !CardUnlocked(1, 7); ++roll) Manager().TryUnlockAlbumCard();
  ASSERT_TRUE(CardUnlocked(1, 7));
  // The cell follows the card while the level is still running, without waiting for the page's
  // refresh on the return home.
  EXPECT_EQ(ProgressText(1), "8/8");
  EXPECT_FLOAT_EQ(Cell(1).progressBar->FillAmount(), 1.0f);
  EXPECT_TRUE(Shown(Cell(1).finishObj));
  EXPECT_EQ(StoredProgress(1), 8);
  // A full stamp is not yet a claimed one: it stays UNLOCKED until its rewards are taken, which is
  // what lets the tap at home claim it.
  EXPECT_EQ(StoredState(1), StampData::UNLOCKED);
  // Picture names count from 1, so card 7 of package 1 is cards/2/8.
  EXPECT_EQ(Ui().unlockStampView->icon->sprite, "cards/2/8");
  EXPECT_EQ(app->Audio().unlockMission->PlayCount(), unlockSounds + 1);
  EXPECT_EQ(State(), game::GAME_STATE::IN_GAME_POPUP);
  // Lets the popup come in before its close button is tapped; closing it hands the game back from
  // IN_GAME_POPUP to IN_GAME.
  Seconds(0.2);
  ASSERT_TRUE(harness->Tap(game::UiPaths::UNLOCK_STAMP_CLOSE).ok());
  EXPECT_EQ(State(), game::GAME_STATE::IN_GAME);

  ReturnHome();
  const rewardtest::Stock before = Saved();
  // One tap opens two views: the reward popup for the claim and the album of the package.
  TapCell(1);
  EXPECT_EQ(StoredState(1), StampData::UNLOCKED) << "claimed in the save with its rewards";
  EXPECT_TRUE(Rewards().isShow);
  EXPECT_EQ(Rewards().rewardList.size(), Manager().gamePlaySetting.unlockStampReward.size());
  EXPECT_TRUE(Album().isShow);
  EXPECT_EQ(Album().bookNameTxt->text, "Green Meadow");
  EXPECT_TRUE(Shown(Album().completeObj));
  ASSERT_TRUE(harness->Tap(game::UiPaths::REWARD_ACHIEVEMENT_CLAIM).ok());
  EXPECT_EQ(StoredState(1), StampData::CLAIMED);
  Seconds(3.0);
  EXPECT_GT(Saved().coins, before.coins);

  // Claimed is kept across a level, and a second tap only opens the album.
  Album().HideView();
  Seconds(0.2);
  // The trip refreshes the page on the return home, so a claim that was not kept would show its
  // progress again.
  PlayAndReturnHome();
  EXPECT_TRUE(Shown(Cell(1).finishObj));
  EXPECT_FALSE(Shown(Cell(1).progressRoot));
  const rewardtest::Stock claimed = Saved();
  TapCell(1);
  EXPECT_FALSE(Rewards().isShow);
  EXPECT_TRUE(Album().isShow);
  // Compares the whole stock and not just the coins, so a second payment of any kind in it would
  // be noticed.
  EXPECT_EQ(Saved(), claimed);

  // The next album opened, of a package not claimed, shows no complete mark.
  Album().HideView();
  Seconds(0.2);
  // Stamp 2 is open at level 15, since it unlocks at level 10, but its package is not full, so the
  // tap opens the album with nothing to claim.
  TapCell(2);
  EXPECT_TRUE(Album().isShow);
  EXPECT_EQ(Album().currentPackage, 2);
  EXPECT_FALSE(Shown(Album().completeObj));
}

TEST_F(StampPageTest, ASecondFullStampTappedWhileTheRewardsFadeInKeepsItsClaim) {
  // Two full stamps, both open and unclaimed, so that either tap alone would offer rewards.
  for (int stamp : {0, 1}) {
    SaveCards(stamp, StampData::CARD_COUNT);
    save->SetInt(StampData::StateKey(stamp), StampData::UNLOCKED);
  }
  StartAt(15);
  // Clicks the buttons directly because TapCell lets 0.2 seconds pass after its click, and here
  // the second click must come before the first popup has faded in.
  Cell(0).Owner().GetComponent<engine::Button>()->Click();
  Cell(1).Owner().GetComponent<engine::Button>()->Click();
  Seconds(0.2);
  ASSERT_TRUE(harness->Tap(game::UiPaths::REWARD_ACHIEVEMENT_CLAIM).ok());
  Seconds(3.0);
  EXPECT_EQ(StoredState(0), StampData::CLAIMED);
  // The second tap cost nothing: its stamp is still full and unclaimed, so it can be claimed in
  // its own turn below.
  EXPECT_EQ(StoredState(1), StampData::UNLOCKED);

  Album().HideView();
  Seconds(0.2);
  TapCell(1);
  ASSERT_TRUE(harness->Tap(game::UiPaths::REWARD_ACHIEVEMENT_CLAIM).ok());
  EXPECT_EQ(StoredState(1), StampData::CLAIMED);
}

TEST_F(StampPageTest, ALockedOrUnfinishedStampClaimsNothing) {
  // Three cards of eight: the stamp is open but far from full.
  SaveCards(0, 3);
  save->SetInt(StampData::StateKey(0), StampData::UNLOCKED);
  StartAt(1);
  const int sounds = ButtonSounds();
  TapCell(3);  // locked until level 20
  // Unlike an unreached milestone, which stays silent, a locked stamp answers with the button
  // sound but opens nothing.
  EXPECT_EQ(ButtonSounds(), sounds + 1);
  EXPECT_FALSE(Album().isShow);
  EXPECT_FALSE(Rewards().isShow);

  TapCell(0);
  // On an open but unfinished stamp the tap goes straight to the album and leaves the stored state
  // alone.
  EXPECT_EQ(StoredState(0), StampData::UNLOCKED);
  EXPECT_FALSE(Rewards().isShow);
  EXPECT_TRUE(Album().isShow);
  EXPECT_EQ(Album().currentPackage, 0);
}

TEST_F(StampPageTest, ACardWonBeforeThePageHasItsCellsCountsWhenTheCellsAreMade) {
  Start();  // the very first run goes straight into level 1
  OpenPages();
  ASSERT_EQ(State(), game::GAME_STATE::IN_GAME);
  // The game has not been on the home screen yet, so OpenPages skipped the refresh that makes the
  // cells. This asks the layer itself, because the fixture's Cell() treats null as a failure.
  ASSERT_EQ(Stamps().Cell(0), nullptr);
  Album().UnlockAlbumCard(0, 2);
  Album().UnlockAlbumCard(0, 2);  // reported twice, counted once
  EXPECT_TRUE(CardUnlocked(0, 2));
  // With no cell to show it, the card is counted in the save, where the first build of the page
  // finds it.
  EXPECT_EQ(StoredProgress(0), 1);

  // The first build unlocks the stamp of level 1 and shows the card already counted.
  ReturnHome();
  EXPECT_EQ(Cell(0).currentStamp->stampProgress, 1);
  EXPECT_EQ(StoredState(0), StampData::UNLOCKED);
  EXPECT_TRUE(Shown(Cell(0).progressRoot));
  EXPECT_EQ(ProgressText(0), "1/8");
  // One card of eight is 1 / 8 = 0.125 of the bar.
  EXPECT_FLOAT_EQ(Cell(0).progressBar->FillAmount(), 0.125f);
  EXPECT_EQ(StoredState(1), StampData::LOCKED);
  EXPECT_EQ(Cell(1).unlockTxt->text, "Level 5");
}

TEST_F(StampPageTest, AStampUnlocksAtTheFirstReturnHomeOnceItsLevelIsReached) {
  StartAt(9);
  EXPECT_EQ(Cell(2).currentStamp->stampState, StampData::LOCKED);  // unlocks at level 10
  Manager().PlayLevel();
  // Raises the level directly while the game is in a level, so the unlock checked below has to
  // come from the return home.
  Manager().currentLevel = 10;
  ReturnHome();
  EXPECT_EQ(StoredState(2), StampData::UNLOCKED);
  EXPECT_TRUE(Shown(Cell(2).progressRoot));
  // The level text gives way to the progress once the stamp is open, so a player does not see
  // both.
  EXPECT_FALSE(Cell(2).unlockTxt->Owner().ActiveSelf());
  EXPECT_EQ(Cell(2).stampIcon->color, Cell(2).unlockColor);

  // Stamp 3 waits for level 20, so the same refresh must leave it locked at level 10.
  EXPECT_EQ(Cell(3).currentStamp->stampState, StampData::LOCKED);
}

TEST_F(StampPageTest, AfterARestartTheStampsOfTheLevelReachedAreOpenAndAFullOneCanBeClaimed) {
  // Level 23 was reached in a run of wins that never went home: no stamp was ever refreshed,
  // and package 0 holds all eight cards.
  SaveCards(0, 8);
  StartAt(23);
  // Stamps 0 to 3 unlock at levels 1, 5, 10 and 20, all within 23, so one refresh has to open four
  // stamps. Stamp 4 needs level 35.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("stamp " + std::to_string(i));
    EXPECT_EQ(StoredState(i), StampData::UNLOCKED);
    EXPECT_EQ(Cell(i).currentStamp->stampState, StampData::UNLOCKED);
    EXPECT_EQ(Cell(i).stampIcon->color, Cell(i).unlockColor);
    EXPECT_FALSE(Cell(i).unlockTxt->Owner().ActiveSelf());
    EXPECT_TRUE(Shown(Cell(i).progressRoot));
  }
  EXPECT_EQ(ProgressText(0), "8/8");
  EXPECT_EQ(StoredState(4), StampData::LOCKED);  // level 35
  EXPECT_EQ(Cell(4).stampIcon->color, Cell(4).lockColor);

  // No state was written for this stamp beforehand, so the claim depends on start-up having opened
  // it before the tap.
  TapCell(0);
  EXPECT_TRUE(Rewards().isShow);
  EXPECT_TRUE(Album().isShow);
  ASSERT_TRUE(harness->Tap(game::UiPaths::REWARD_ACHIEVEMENT_CLAIM).ok());
  EXPECT_EQ(StoredState(0), StampData::CLAIMED);
}

TEST_F(StampPageTest, RowsHoldTwoStampsEachAndAnOddCountLeavesOneInTheLast) {
  StartAt(1);
  // The children of the table root are rows and not stamps: eight stamps at two a row make four.
  EXPECT_EQ(Stamps().tableRoot->GetTransform().Children().size(), 4u);  // the eight stamps
  for (size_t i = 0; i < Stamps().stampList.size(); ++i) {
    EXPECT_EQ(Stamps().stampList[i]->Owner().GetComponent<engine::Button>() != nullptr, true);
    EXPECT_EQ(Stamps().stampList[i]->stampIcon->sprite, game::Sprites::STAMP_PICTURES[i]);
  }

  // A second page beside the game's own, so its list can be cut to seven without disturbing the
  // first.
  game::SceneContext context = Context();
  game::StampLayer* seven = game::BuildStampLayer(context, Page("SevenStamps"));
  // The list has to be set before InitNode, which makes the cells from it. Each entry is replaced
  // by a fresh stamp that carries just its number.
  seven->stampDataList.resize(7);
  for (int i = 0; i < 7; ++i) {
    seven->stampDataList[static_cast<size_t>(i)] = std::make_shared<StampData>();
    seven->stampDataList[static_cast<size_t>(i)]->stampID = i;
  }
  seven->InitNode();
  // Rounded up: seven stamps at two a row still need four rows, with a single stamp in the last.
  const auto& rows = seven->tableRoot->GetTransform().Children();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(seven->stampList.size(), 7u);
  auto* last = rows.back()->Owner().GetComponent<game::CellTable>();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->stampRoot->GetTransform().Children().size(), 1u);
  // The lone cell in the last row is stamp 6, so the rows are filled in the order of the list.
  EXPECT_EQ(&seven->stampList[6]->GetTransform(), last->stampRoot->GetTransform().Children()[0]);
}

TEST_F(StampPageTest, TheUKeyUnlocksOneStampAndNeverUndoesAClaim) {
  // Claimed in the save although level 1 would not open it, so the claim has to outlast both the
  // refresh at start-up and the key presses.
  save->SetInt(StampData::StateKey(5), StampData::CLAIMED);
  StartAt(1);
  // Far more presses than there are stamps, to give an overwritten claim every chance to show.
  for (int press = 0; press < 40; ++press) harness->PressKey(engine::Key::U);
  int unlocked = 0;
  for (int i = 0; i < static_cast<int>(Stamps().stampList.size()); ++i) {
    unlocked += StoredState(i) == StampData::UNLOCKED;
    if (StoredState(i) == StampData::UNLOCKED) {
      EXPECT_TRUE(Shown(Cell(i).progressRoot));
    }
  }
  // Stamp 0 is open at level 1 without a key press, so more than one shows that the key opened at
  // least one other.
  EXPECT_GT(unlocked, 1);
  EXPECT_EQ(StoredState(5), StampData::CLAIMED);
  EXPECT_TRUE(Shown(Cell(5).finishObj));
}

TEST_F(StampPageTest, AlbumCardsShowTheirLookStarsAndPicture) {
  // Card 3 (rarity 2) is collected, card 5 (rarity 2) and card 7 (rarity 3) are not.
  save->SetInt(game::GameManager::AlbumCardKey(2, 3), 1);
  StartAt(25);
  // Chooses the package and its title before the album is shown, as a tap on a stamp would.
  Album().SetPackage(2, "Blue Harbour");
  Album().ShowView();
  Seconds(0.2);
  struct Case {
    int card;
    bool unlocked;
    int stars;
  };
  for (const Case& c : {Case{3, true, 2}, Case{5, false, 2}, Case{7, false, 3}}) {
    SCOPED_TRACE("card " + std::to_string(c.card));
    const game::CellItemView& view = *Album().itemViewList[static_cast<size_t>(c.card)];
    EXPECT_EQ(view.currentItem.cellID, c.card);
    EXPECT_EQ(view.unlockObj->ActiveSelf(), c.unlocked);
    EXPECT_EQ(view.lockObj->ActiveSelf(), !c.unlocked);
    // The collected and the uncollected look have star rows of their own, so the row that belongs
    // to the visible look is checked.
    const auto& stars = c.unlocked ? view.unlockStar : view.lockStar;
    float middle = 0.0f;
    for (size_t k = 0; k < stars.size(); ++k) {
      // Stars fill from the first: a rarity of 2 shows stars 0 and 1 and hides the rest.
      EXPECT_EQ(stars[k]->ActiveSelf(), static_cast<int>(k) < c.stars) << "star " << k;
      // Adds each shown star's share, so the sum ends as the mean of their centres: stars at 90
      // and 110 give 45 + 55 = 100.
      if (stars[k]->ActiveSelf()) middle += testsupport::WorldRect(*stars[k]).Center().x / c.stars;
    }
    EXPECT_NEAR(middle, testsupport::WorldRect(view.Owner()).Center().x, 0.5f)
        << "centred under the card";
    // Works both ways: collected card 3 of package 2 must show cards/3/4, and an uncollected card
    // must not show its own picture.
    EXPECT_EQ(view.stampIcon->sprite == "cards/3/" + std::to_string(c.card + 1), c.unlocked);
  }
  EXPECT_EQ(Album().bookNameTxt->text, "Blue Harbour");
  ASSERT_TRUE(harness->Tap(game::UiPaths::ALBUM_CLOSE).ok());
  Seconds(0.2);
  EXPECT_FALSE(Album().isShow);
}

}  // namespace
}  // namespace collectiontest

namespace collectiontest {
namespace {

// Titles read against their bars in every state (WCAG's 4.5:1 for text), and the unlock level
// keeps clear of its lock and inside its cell, up to three-digit levels.
TEST_F(StampPageTest, TitlesReadOnTheirBarsAndTheUnlockLevelClearsItsLock) {
  StartAt(1);
  game::CellStamp& cell = Cell(0);
  ASSERT_TRUE(cell.nameBar && cell.stampNameTxt && cell.unlockTxt);
  for (int state : {StampData::LOCKED, StampData::UNLOCKED, StampData::CLAIMED}) {
    // The state is forced on a copy, so the stamp data the cell held before stays as it was.
    auto data = std::make_shared<StampData>(*cell.currentStamp);
    data->stampState = state;
    cell.SetStamp(data);
    EXPECT_GE(testsupport::ContrastRatio(cell.stampNameTxt->color, cell.nameBar->color), 4.5f)
        << "state " << state;
  }

  auto locked = std::make_shared<StampData>(*cell.currentStamp);
  locked->stampState = StampData::LOCKED;
  // The lock is found by name beneath the level text, so renaming or moving that object breaks
  // this test.
  engine::GameObject* lock = cell.unlockTxt->Owner().Find("Lock");
  ASSERT_NE(lock, nullptr);
  // The text grows from Level 1 to Level 999, so the widest case puts the gaps to the hardest
  // test.
  for (int level : {1, 10, 100, 999}) {
    locked->levelUnlock = level;
    cell.SetStamp(locked);
    SCOPED_TRACE(cell.unlockTxt->text);
    const testsupport::LaidOutText laid = testsupport::LayOut(*cell.unlockTxt);
    const engine::UiRect lockRect = testsupport::WorldRect(*lock);
    EXPECT_GE(testsupport::Gap(laid.bounds, lockRect), 6.0f)
        << laid.bounds << " against the lock at " << lockRect;
    // Text shrunk to fit could keep its distance too, so equal sizes show that the gaps hold at
    // the full font size.
    EXPECT_FLOAT_EQ(laid.size, cell.unlockTxt->fontSize) << "drawn at its own size";
    const engine::UiRect frame = testsupport::WorldRect(cell.Owner());
    // Leaves a margin of 8 on both sides: in a cell that starts at 100 and is 200 wide, the text
    // must stay between 108 and 292.
    EXPECT_GE(laid.bounds.x, frame.x + 8.0f) << laid.bounds << " in " << frame;
    EXPECT_LE(laid.bounds.x + laid.bounds.width, frame.x + frame.width - 8.0f)
        << laid.bounds << " in " << frame;
    EXPECT_GE(testsupport::Gap(laid.bounds, testsupport::WorldRect(cell.stampIcon->Owner())), 6.0f)
        << "clear of the stamp's picture";
  }
}

}  // namespace
}  // namespace collectiontest
