/*
 * Plays levels as a finger would, by taps on buttons and drags between shelves, and checks the
 * board, the HUD, the manager and the save after each step. PlayLevel enters a chosen level from
 * the home screen with a prepared save, while the tutorial test begins on an empty one. ItemAt and
 * PlaceAt turn shelf and place numbers into screen points for Move, and TimeOut runs the clock out
 * without playing the level through. The pauses between steps let fades and flights finish; taps
 * and readings made sooner would meet a view or counter not yet settled.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/platform/KeyValueStore.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/gameplay/ShelfController.h"
#include "game/gameplay/WaresController.h"
#include "game/managers/AdsControl.h"
#include "game/managers/GameManager.h"
#include "game/managers/LivesManager.h"
#include "game/managers/UIManager.h"
#include "game/scene/UiPaths.h"
#include "game/views/FailView.h"
#include "game/views/GameView.h"
#include "game/views/HomeView.h"
#include "game/views/PauseView.h"
#include "game/views/StoreView.h"
#include "game/views/WinView.h"
#include "tests/support/GameFixture.h"

namespace {

using game::GAME_STATE;
using game::GameManager;

class LevelPlayTest : public testsupport::GameFixture {
 protected:
  // Straight into `level` on a save past its first run.
  void PlayLevel(int level, int coins = 100, int boosters = 1) {
    // The save is written before Start reads it; the first-run flag makes the game open at home
    // instead of going into level 1.
    save->SetInt(GameManager::FIRST_RUN_KEY, 1);
    save->SetInt(GameManager::LEVEL_KEY, level);
    save->SetInt(GameManager::COIN_KEY, coins);
    for (const char* key :
         {GameManager::HINT_KEY, GameManager::SHUFFLE_KEY, GameManager::FREEZE_KEY}) {
      save->SetInt(key, boosters);
    }
    Start();
    Seconds(0.2);  // the home screen has faded in
    ASSERT_TRUE(harness->Tap(game::UiPaths::HOME_PLAY).ok());
    ASSERT_EQ(Manager().currentState, GAME_STATE::IN_GAME);
    Seconds(1.1);  // under the curtain and out
  }
  void Seconds(double s) { harness->AdvanceSeconds(s); }

  GameManager& Manager() { return app->Manager(); }
  game::UIManager& Ui() { return app->Ui(); }
  game::GameView& Hud() { return *app->Ui().gameView; }
  game::BoardGenerator& Board() { return app->Board(); }
  game::ShelfController& Shelf(int i) { return *Board().shelfControllerList[i]; }

  // Projects a world point through the scene's main camera and drops the depth, leaving the point
  // a tap or drag needs.
  glm::vec2 ScreenOf(const glm::vec3& world) {
    return glm::vec2(engine::Camera::Main(runtime->GetScene())->WorldToScreenPoint(world));
  }
  // Where a finger touches the item at a front place: the middle of its pick box.
  glm::vec2 ItemAt(int shelf, int place) {
    game::WaresController* item = Shelf(shelf).FrontItem(place);
    // A fatal ASSERT cannot be used in a function that returns a value, so a missing item is
    // recorded as a failure and a default point is returned instead of dereferencing null.
    EXPECT_NE(item, nullptr) << "no item at shelf " << shelf << " place " << place;
    if (!item) return {};
    auto* box = item->Owner().GetComponent<engine::BoxCollider>();
    // The box centre is in the item's local space, so it goes through the item's transform first;
    // an item with no box is touched at its own origin.
    return ScreenOf(item->GetTransform().TransformPoint(box ? box->center : glm::vec3(0.0f)));
  }
  // Over a front place of a shelf, where a carried item would stand.
  glm::vec2 PlaceAt(int shelf, int place) {
    const auto& point = Shelf(shelf).shelfSlotList.front().warePointList[place];
    // The place's point is raised by 0.5 in world space before projecting, so the drop lands where
    // the item's body would be and not at its foot.
    return ScreenOf(point->GetTransform().Position() + glm::vec3(0.0f, 0.5f, 0.0f));
  }
  void Move(int fromShelf, int fromPlace, int toShelf, int toPlace) {
    // Both ends are worked out before the drag begins, while the item still stands in its place.
    harness->Drag(ItemAt(fromShelf, fromPlace), PlaceAt(toShelf, toPlace), 8);
  }
  void TimeOut() {
    // Leaves 0.05 s, about three frames, so the 0.3 s that follow carry the clock past zero.
    Hud().clock->currentTime = 0.05f;
    Seconds(0.3);
    ASSERT_EQ(Manager().currentState, GAME_STATE::TIME_OUT);
  }
};

TEST_F(LevelPlayTest, TheTutorialIsWonByDraggingAndTheWinViewLeadsOnWithTheStars) {
  Start();  // the very first run goes straight into level 1
  ASSERT_EQ(Manager().currentLevel, 1);
  Seconds(1.1);
  ASSERT_TRUE(Hud().tutObj->ActiveSelf());
  // The hand starts on the item to take and sweeps to the empty place.
  Seconds(0.1);
  const glm::vec3 hand = Hud().tutHand->GetTransform().Position();
  // The hand's position is compared directly as screen coordinates, without ScreenOf, and may be
  // up to 40 off.
  EXPECT_LT(glm::distance(glm::vec2(hand), ItemAt(0, 2)), 40.0f);
  Seconds(1.2);
  const glm::vec3 handLater = Hud().tutHand->GetTransform().Position();
  EXPECT_LT(glm::distance(glm::vec2(handLater), PlaceAt(1, 2)), 40.0f);

  // Shelf 0 is [B, -, A] and shelf 1 [A, A, -]: the A goes over.
  Move(0, 2, 1, 2);
  EXPECT_FALSE(Hud().tutObj->ActiveSelf()) << "the first release over a shelf hides the hint";
  Seconds(0.6);
  // The A joins the two already on shelf 1, and the triple counts as three of the level's six
  // items.
  EXPECT_EQ(Hud().currentCollectWares, 3);
  EXPECT_EQ(Hud().stageProgressTxt->text, "3/6");
  EXPECT_EQ(Hud().combo->comboCount, 1);

  // Shelf 2 is [B, B, -]: the last B makes the second triple of the chain.
  Move(0, 0, 2, 2);
  Seconds(0.6);
  EXPECT_EQ(Hud().currentCollectWares, 6);
  EXPECT_EQ(Manager().currentState, GAME_STATE::LEVEL_CLEAR);
  EXPECT_EQ(Hud().combo->comboCount, 2);
  EXPECT_FLOAT_EQ(Hud().combo->comboTransform->alpha, 1.0f);
  Seconds(1.2);
  // Stars are added when they land, not when the triple is made, hence the extra 1.2 s before
  // reading them.
  EXPECT_EQ(Manager().inGameStar, 2) << "the combo's two stars have landed";
  EXPECT_EQ(Hud().collectStarTxt->text, "2");

  Seconds(1.5);
  game::WinView& win = *Ui().winView;
  // By now 0.6 + 1.2 + 1.5 = 3.3 s have passed since the last release, more than the 2.5 s the win
  // sequence takes to open this view.
  ASSERT_TRUE(win.isShow);
  EXPECT_EQ(win.gotStarTxt->text, "2");
  Seconds(1.5);
  ASSERT_TRUE(harness->Tap(game::UiPaths::WIN_NEXT).ok());
  // Only the tap on next moves the level's stars into the saved total; until then they are in
  // inGameStar, which the new level starts at 0.
  EXPECT_EQ(Manager().currentStar, 2);
  EXPECT_EQ(save->GetInt(GameManager::STAR_KEY), 2);
  EXPECT_EQ(Manager().currentLevel, 2);
  EXPECT_EQ(save->GetInt(GameManager::LEVEL_KEY), 2);
  EXPECT_EQ(save->GetInt(GameManager::VICTORY_KEY), 1);
  EXPECT_EQ(save->GetInt(GameManager::RANK_XP_KEY), 2);
  Seconds(1.1);
  EXPECT_EQ(Manager().currentState, GAME_STATE::IN_GAME);
  EXPECT_TRUE(Hud().isShow);
  EXPECT_EQ(Hud().currentLevelTxt->text, "Level 2");
  EXPECT_EQ(Hud().stageProgressTxt->text, "0/9");
  EXPECT_EQ(Manager().inGameStar, 0);
}

TEST_F(LevelPlayTest, ATimedOutLevelContinuesForCoinsAndThenForFree) {
  // 400 coins pay for exactly one continue, so the second attempt finds none.
  PlayLevel(7, 400);
  TimeOut();
  Seconds(0.2);
  ASSERT_TRUE(harness->Tap(game::UiPaths::FAIL_COIN_CONTINUE).ok());
  EXPECT_EQ(Manager().currentState, GAME_STATE::IN_GAME);
  EXPECT_EQ(Manager().currentCoin, 0);
  EXPECT_EQ(save->GetInt(GameManager::COIN_KEY), 0);
  Seconds(1.0);
  // The continue put 60 s on the clock and one second has run since: 60 - 1 = 59.
  EXPECT_NEAR(Hud().clock->currentTime, 59.0f, 0.05f);
  EXPECT_EQ(Hud().clock->timerTxt->text, "00:59");

  TimeOut();
  Seconds(0.2);
  ASSERT_TRUE(harness->Tap(game::UiPaths::FAIL_COIN_CONTINUE).ok());
  Seconds(0.2);
  EXPECT_TRUE(Ui().storeView->isShow) << "no coins left: the store";
  // The store lies over the fail view, and closing it leads back there, where the free continue
  // can still be tapped.
  ASSERT_TRUE(harness->Tap(game::UiPaths::STORE_CLOSE).ok());
  Seconds(0.2);
  ASSERT_TRUE(harness->Tap(game::UiPaths::FAIL_FREE_CONTINUE).ok());
  EXPECT_EQ(Manager().currentState, GAME_STATE::IN_GAME);
  // Read right after the tap with no time advanced, so the full 60 s are still there.
  EXPECT_NEAR(Hud().clock->currentTime, 60.0f, 0.05f);
  EXPECT_EQ(Manager().currentCoin, 0);
  Seconds(0.2);
  EXPECT_FALSE(Ui().failView->isShow);
}

TEST_F(LevelPlayTest, GivingUpSpendsALifeAndReturnsHome) {
  PlayLevel(5);
  // Noted before the loss, so the check does not depend on how many lives a new save starts with.
  const int lives = Manager().livesManager->lives;
  TimeOut();
  Seconds(0.2);
  ASSERT_TRUE(harness->Tap(game::UiPaths::FAIL_GIVE_UP).ok());
  EXPECT_EQ(Manager().livesManager->lives, lives - 1);
  EXPECT_EQ(Manager().currentState, GAME_STATE::IN_HOME);
  EXPECT_FALSE(Board().shelfRoot);
  Seconds(1.1);
  EXPECT_TRUE(Ui().homeView->isShow);
  EXPECT_FALSE(Hud().isShow);
  EXPECT_EQ(Manager().currentLevel, 5) << "the level is not passed";
}

TEST_F(LevelPlayTest, PauseReplaysTheLevelAndGoesHome) {
  PlayLevel(3);
  Seconds(3.0);
  // Kept only to compare addresses; the replay replaces the board, so this pointer is not followed
  // afterwards.
  engine::GameObject* firstBoard = Board().shelfRoot.Get();
  ASSERT_TRUE(harness->Tap(game::UiPaths::GAME_PAUSE).ok());
  Seconds(0.2);
  ASSERT_TRUE(harness->Tap(game::UiPaths::PAUSE_REPLAY).ok());
  Seconds(1.1);
  EXPECT_EQ(Manager().currentState, GAME_STATE::IN_GAME);
  EXPECT_EQ(Manager().currentLevel, 3);
  EXPECT_NE(Board().shelfRoot.Get(), firstBoard) << "a new board";
  EXPECT_GT(Hud().clock->currentTime, 198.0f);

  // Read again after the replay, so the last check concerns only the way home from pause, which
  // must cost no life.
  const int lives = Manager().livesManager->lives;
  ASSERT_TRUE(harness->Tap(game::UiPaths::GAME_PAUSE).ok());
  Seconds(0.2);
  ASSERT_TRUE(harness->Tap(game::UiPaths::PAUSE_HOME).ok());
  Seconds(1.1);
  EXPECT_EQ(Manager().currentState, GAME_STATE::IN_HOME);
  EXPECT_TRUE(Ui().homeView->isShow);
  EXPECT_EQ(Manager().livesManager->lives, lives);
}

TEST_F(LevelPlayTest, EachBoosterWorksOnTheBoard) {
  // Two of each booster, so one use leaves 1 and the buttons' stock is never empty during the
  // test.
  PlayLevel(4, 100, 2);
  // The hint clears one triple by itself.
  ASSERT_TRUE(harness->Tap(game::UiPaths::GAME_HINT).ok());
  EXPECT_EQ(Manager().currentHint, 1);
  Seconds(2.0);
  EXPECT_EQ(Hud().currentCollectWares, 3);

  // The shuffle keeps every item on the board.
  auto countItems = [this] {
    return static_cast<int>(
        runtime->GetScene().FindObjectsOfType<game::WaresController>(true).size());
  };
  // Counted after the hint has taken its triple, so any difference later comes from the shuffle.
  const int items = countItems();
  ASSERT_TRUE(harness->Tap(game::UiPaths::GAME_SHUFFLE).ok());
  Seconds(1.0);
  EXPECT_EQ(Manager().currentShuffle, 1);
  EXPECT_EQ(countItems(), items);
  EXPECT_EQ(Hud().currentCollectWares, 3);

  // The freeze holds the clock.
  ASSERT_TRUE(harness->Tap(game::UiPaths::GAME_FREEZE).ok());
  EXPECT_EQ(Manager().currentFreeze, 1);
  const float frozenAt = Hud().clock->currentTime;
  // The freeze must outlast these 9.5 s and be over 1.5 s later, so it ends between 9.5 and 11 s
  // after the tap.
  Seconds(9.5);
  EXPECT_FLOAT_EQ(Hud().clock->currentTime, frozenAt);
  EXPECT_TRUE(Hud().clock->frozenPanel->ActiveSelf());
  Seconds(1.5);
  EXPECT_LT(Hud().clock->currentTime, frozenAt);
  EXPECT_FALSE(Hud().clock->frozenPanel->ActiveSelf());
  EXPECT_EQ(Hud().freezeItem->countText->text, "1");
}

}  // namespace
