/*
 * Drives moves with simulated touches and checks what the board makes of them: which items can be
 * picked, where a drop lands, and when three goods clear. A test usually lays out shelves with
 * Lay, front row first and E for an empty place, and finds goods with At(shelf, row, place). Drag
 * or the harness's touch calls then move an item. The slots change at once, but slides and clears
 * need time to be advanced: a triple goes 0.4 s after the drop that made it, and its goods are in
 * PROCESS until then.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/BoardContext.h"
#include "game/gameplay/ClearVfx.h"
#include "game/managers/PlayerSettings.h"
#include "game/scene/UiPaths.h"
#include "game/views/RewardRankView.h"
#include "tests/game/gameplay/BoardFixture.h"

namespace {

using boardtest::E;
using boardtest::Row;
using game::WaresController;

class MovesTest : public boardtest::BoardFixture {
 protected:
  // Counts goods, not triples, so one clear adds 3.
  int Cleared() { return View().currentCollectWares; }
};

TEST_F(MovesTest, OnlyAnIdleFrontItemCanBePicked) {
  // The item behind the empty middle place shows, shaded, right where a finger can touch it.
  Lay(FOUR_SHELVES, {{{0, E, 1}, {2, 3, 2}}, {{E, E, E}}});
  WaresController& back = *At(Triple(0), 1, 1);
  WaresController& busy = *At(Triple(0), 0, 2);
  // Set by hand, so that this item, which stands in the front row, can be refused for its state
  // alone.
  busy.currentState = WaresController::STATE::PROCESS;
  std::vector<WaresController*> picked;
  engine::Connection heard =
      Touch().itemPicked.Connect([&picked](WaresController& item) { picked.push_back(&item); });
  // The first item is idle but in the second row, the second is in front but busy. Either reason
  // must be enough to refuse the pick, and a refused touch must not move the item.
  for (WaresController* item : {&back, &busy}) {
    const glm::vec3 before = item->GetTransform().Position();
    harness->TouchDown(PointOf(*item));
    EXPECT_FALSE(Touch().currentSelectWares) << item->waresID;
    harness->TouchUp(PointOf(*item));
    EXPECT_EQ(item->GetTransform().Position(), before);
  }
  WaresController& front = *At(Triple(0), 0, 0);
  harness->TouchDown(PointOf(front));
  EXPECT_EQ(Touch().currentSelectWares.Get(), &front);
  EXPECT_EQ(At(Triple(0), 0, 0), nullptr) << "taken out of its place while dragged";
  EXPECT_EQ(picked, std::vector<WaresController*>{&front});
  heard.Disconnect();
}

TEST_F(MovesTest, TheDraggedItemHangsUnderTheFingerInFrontOfTheShelves) {
  Lay(FOUR_SHELVES, {{{0, 1, E}}});
  WaresController& item = *At(Triple(0), 0, 0);
  const float pickedZ = item.GetTransform().Position().z;
  harness->TouchDown(PointOf(item));
  const glm::vec2 finger{200.0f, 700.0f};
  // Held until it has risen all the way.
  for (float held = 0.0f; held < game::BoardTouch::LIFT_SECONDS + 0.02f;
       held += harness->DeltaTime()) {
    harness->TouchMove(finger);
  }
  const glm::vec3 at = item.GetTransform().Position();
  EXPECT_FLOAT_EQ(at.z, pickedZ + game::BoardTouch::DRAG_LIFT);
  // The point half a tile above the item's position is what lies under the finger, not the
  // position itself.
  const glm::vec2 shown = Screen(at + glm::vec3(0, 0.5f * Setting().tileSizeY, 0));
  EXPECT_NEAR(shown.x, finger.x, 0.01f);
  EXPECT_NEAR(shown.y, finger.y, 0.01f);
}

TEST_F(MovesTest, ARefusedDropReturnsTheItemWithin0_2sWithoutSoundOrCheck) {
  struct Case {
    const char* where;
    int targetSingle;  // -1: drop on triple shelf 1 (full), -2: over nothing
  } cases[] = {{"over empty space", -2}, {"over a single shelf", 0}, {"over a full front row", -1}};
  for (const Case& c : cases) {
    // The picked item is alone in its front row, with a full triple behind it. Were the shelf
    // examined after a refused drop, this is the layout that would show it.
    Lay(WITH_SINGLE, {{{0, E, E}, {1, 1, 1}}, {{2, 3, 4}}, {{2, 3, 4}}, {{4, 4, E}}},
        {std::array<int, 4>{4, 1, 2, 3}});
    int refused = 0, accepted = 0;
    engine::Connection refusals = Touch().dropRefused.Connect([&](WaresController&) { ++refused; });
    engine::Connection drops =
        Touch().dropAccepted.Connect([&](game::ShelfController&) { ++accepted; });
    WaresController& item = *At(Triple(0), 0, 0);
    const glm::vec3 rest = item.GetTransform().LocalPosition();
    const int selects = Plays("select");
    // Used as it stands for the case over nothing; the two shelf cases replace it below.
    glm::vec2 to{360.0f, 30.0f};
    if (c.targetSingle >= 0) to = DropPoint(Single(0), 0, item.GetTransform().Position().z + 2);
    if (c.targetSingle == -1) to = DropPoint(Triple(1), 1, item.GetTransform().Position().z + 2);
    DragToPoint(item, to);
    EXPECT_FALSE(Touch().currentSelectWares) << c.where;
    // The slot holds the item again before the wait below. Only its slide back takes time, up to
    // 0.2 s.
    EXPECT_EQ(At(Triple(0), 0, 0), &item) << c.where;
    Seconds(0.2);
    EXPECT_NEAR(glm::distance(item.GetTransform().LocalPosition(), rest), 0.0f, 1e-5f) << c.where;
    EXPECT_EQ(Plays("select"), selects) << c.where;
    // Taking the only front item leaves row 0 empty for the length of the drag. An examined shelf
    // would have brought {1, 1, 1} forward and been left with one row.
    EXPECT_EQ(Rows(Triple(0)).size(), 2u) << c.where << ": the shelf was not examined";
    EXPECT_EQ(refused, 1) << c.where;
    EXPECT_EQ(accepted, 0) << c.where;
    refusals.Disconnect();
    drops.Disconnect();
  }
}

TEST_F(MovesTest, OnTheTutorialAReleaseOverAShelfHidesTheHand) {
  save = engine::MakeMemoryStore();  // a first run: straight into level 1
  Start(1);
  Seconds(1.1);
  const engine::GameObject& hand = *View().tutObj;
  ASSERT_TRUE(hand.ActiveSelf());
  // Shelf 1 is [A, A, empty]: its first item goes back onto it.
  WaresController& item = *At(Triple(1), 0, 0);
  DragToPoint(item, {360.0f, 30.0f});
  EXPECT_TRUE(hand.ActiveSelf()) << "a release over nothing leaves the hand";
  // The refused item needs up to 0.2 s to slide home, so it is at rest again before the next pick.
  Seconds(0.3);
  // The item goes back to its own place and no triple is made: the release over a shelf is enough
  // to hide the hand.
  Drag(item, Triple(1), 0);
  EXPECT_FALSE(hand.ActiveSelf());
}

TEST_F(MovesTest, ADropIntoTheNearestFreePlaceMakesATripleThatClearsIn0_4s) {
  Lay(FOUR_SHELVES, {{{0, 1, 2}}, {{0, 0, E}, {3, 3, 3}}});
  // Stopped first, so that finding it playing after the clear proves that this clear started it.
  Manager().comboVfx->Stop();
  const int pulses = runtime->GetHaptics().PulseCount();
  WaresController& third = *At(Triple(0), 0, 0);
  Drag(third, Triple(1), 2);
  EXPECT_EQ(Plays("select"), 1);
  // Handles turn false once their item is destroyed, which is how the clear is seen below. Plain
  // pointers would be left dangling.
  std::array<engine::Handle<WaresController>, 3> row;
  for (int c = 0; c < 3; ++c) {
    row[c] = At(Triple(1), 0, c);
    ASSERT_TRUE(row[c]);
    EXPECT_EQ(row[c]->currentState, WaresController::STATE::PROCESS);
  }
  // Saved while the row still exists, because the event and both effects are checked against this
  // place after the goods are gone.
  const glm::vec3 middle = row[1]->GetTransform().Position();
  std::vector<glm::vec3> raised;
  engine::Connection heard = game::BoardContext::Instance()->events.tripleCleared.Connect(
      [&raised](const glm::vec3& place) { raised.push_back(place); });
  // 23 frames are 0.383 s, still short of the 0.4 s; the next frame completes it.
  harness->Advance(23);
  EXPECT_TRUE(row[0] && row[1] && row[2]) << "0.25 s still, then 0.15 s sliding together";
  EXPECT_EQ(Cleared(), 0);
  harness->Advance(1);
  EXPECT_FALSE(row[0] || row[1] || row[2]);
  EXPECT_EQ(Cleared(), 3);
  EXPECT_EQ(Rows(Triple(1)), (std::vector<Row>{{3, 3, 3}})) << "the cleared row is dropped";
  heard.Disconnect();
  ASSERT_EQ(raised.size(), 1u) << "one clear, one event";
  EXPECT_NEAR(glm::distance(raised[0], middle), 0.0f, 1e-3f);

  const float tileY = Setting().tileSizeY;
  EXPECT_TRUE(Manager().comboVfx->IsPlaying());
  const glm::vec3 burst = Manager().comboVfx->GetTransform().Position();
  // The burst sits half a tile above the middle item and the flash a whole tile above it, both one
  // unit nearer on z.
  EXPECT_NEAR(glm::distance(burst, middle + glm::vec3(0, 0.5f * tileY, 1)), 0.0f, 1e-3f);
  const glm::vec3 flash = Manager().clearVfx->GetTransform().LocalPosition();
  EXPECT_NEAR(glm::distance(flash, middle + glm::vec3(0, tileY, 1)), 0.0f, 1e-3f);
  EXPECT_EQ(runtime->GetHaptics().PulseCount(), pulses + 1);
  // One of the three combo sounds may play, whichever it is, but exactly one.
  EXPECT_EQ(Plays("combo_1") + Plays("combo_2") + Plays("combo_3"), 1);
  // The row that came forward is not tested until a move involves its shelf.
  EXPECT_EQ(At(Triple(1), 0, 0)->currentState, WaresController::STATE::PROCESS);
  Seconds(0.2);
  // {3, 3, 3} now stands in front and is idle, yet it is not cleared, since coming forward behind
  // a cleared row does not test it.
  EXPECT_EQ(Cleared(), 3);
  EXPECT_EQ(At(Triple(1), 0, 0)->currentState, WaresController::STATE::IDLE);
}

// Reduced motion changes only how moves look: a drop's triple still counts on the same frame.
TEST_F(MovesTest, ReducedMotionClearsATripleOnTheSameFrame) {
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced" : "full");
    // Each round starts a new game on an empty store, so no setting saved in the first round can
    // reach the second.
    Stop();
    save = engine::MakeMemoryStore();
    Lay(FOUR_SHELVES, {{{0, 1, 2}}, {{0, 0, E}, {3, 3, 3}}});
    game::PlayerSettings::instance->SetReducedMotion(reduced);
    Drag(*At(Triple(0), 0, 0), Triple(1), 2);
    int frames = 0;
    // The limit of 60 frames ends the loop if nothing clears; the count then differs from 24 and
    // the test fails instead of hanging.
    while (Cleared() == 0 && frames < 60) {
      harness->Advance(1);
      ++frames;
    }
    EXPECT_EQ(frames, 24) << "0.4 s after the drop";
    EXPECT_EQ(Rows(Triple(1)), (std::vector<Row>{{3, 3, 3}}));
  }
}

TEST_F(MovesTest, OnlyThreeEqualGoodsSideBySideClear) {
  constexpr int X = 0;
  constexpr int Y = 1;
  // Each case drops one item into a front row that has a gap. For example {0, E, 0} with 0 dropped
  // at place 1 becomes {0, 0, 0} and clears, while 1 dropped there gives {0, 1, 0}, which stays.
  const struct {
    Row front;  // shelf 0's front row before the drop
    int dropped;
    int place;  // where it is dropped
    bool fromSingle;
    bool clears;
  } cases[] = {
      {{X, X, E}, X, 2, false, true},  {{X, E, X}, X, 1, false, true},
      {{E, X, X}, X, 0, false, true},  {{X, X, E}, X, 2, true, true},
      {{X, X, E}, Y, 2, false, false}, {{X, E, X}, Y, 1, false, false},
      {{E, X, X}, Y, 0, false, false}, {{X, E, X}, Y, 1, true, false},
      {{Y, Y, E}, X, 2, true, false},  {{X, E, E}, X, 1, false, false},
      {{X, E, E}, X, 2, false, false}, {{E, E, X}, X, 1, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "{" << c.front[0] << "," << c.front[1] << "," << c.front[2] << "} + "
                 << c.dropped << " at " << c.place << (c.fromSingle ? " from a single shelf" : ""));
    std::vector<boardtest::Shelf> shelves = {{c.front}, {{E, E, E}}};
    std::array<int, 4> single{E, E, E, E};
    if (c.fromSingle) {
      // Four of the same product, so that three equal goods are left one behind the other once the
      // front one is taken.
      single = {c.dropped, c.dropped, c.dropped, c.dropped};
    } else {
      shelves[1] = {{c.dropped, E, E}};
    }
    Lay(WITH_SINGLE, shelves, {single});
    WaresController& item = c.fromSingle ? *At(Single(0), 0, 0) : *At(Triple(1), 0, 0);
    // The count is compared with its value before the drop, so earlier cases cannot affect the
    // result.
    const int cleared = Cleared();
    Drag(item, Triple(0), c.place);
    Row after = c.front;
    after[static_cast<size_t>(c.place)] = c.dropped;
    // Checked before any time is advanced, while a completed triple is still in its slots.
    ASSERT_EQ(Rows(Triple(0))[0], after) << "the drop went where it was aimed";
    Seconds(0.5);
    EXPECT_EQ(Cleared() - cleared, c.clears ? 3 : 0);
    EXPECT_EQ(Rows(Triple(0))[0], c.clears ? (Row{E, E, E}) : after);
    // Three equal goods one behind the other in a single column are no triple.
    if (c.fromSingle) {
      EXPECT_EQ(Rows(Single(0)).size(), 3u);
    }
  }
}

TEST_F(MovesTest, PickingAnItemOfAFullTripleAndDroppingItBackClearsItOnce) {
  // A triple that is laid out complete stays until a move involves its shelf. Putting the middle
  // item back where it came from is such a move.
  Lay(FOUR_SHELVES, {{{2, 2, 2}}});
  WaresController& item = *At(Triple(0), 0, 1);
  Drag(item, Triple(0), 1);
  EXPECT_EQ(At(Triple(0), 0, 1), &item);
  Seconds(0.5);
  EXPECT_EQ(Cleared(), 3);
  EXPECT_EQ(Rows(Triple(0)), (std::vector<Row>{{E, E, E}})) << "a one-row shelf keeps its row";
  // ... and takes drops into it.
  Lay(FOUR_SHELVES, {{{E, E, E}}, {{1, 2, 3}}});
  Drag(*At(Triple(1), 0, 1), Triple(0), 2);
  EXPECT_EQ(Rows(Triple(0)), (std::vector<Row>{{E, E, 2}}));
}

TEST_F(MovesTest, EmptyingAFrontRowBringsTheRowsBehindForwardAndATripleThereClearsAtOnce) {
  Lay(FOUR_SHELVES, {{{E, 1, E}, {0, 0, 0}, {2, 3, 2}}, {{E, E, E}}});
  // This takes the only front item, so the accepted drop leaves the row empty and the two rows
  // behind move up.
  Drag(*At(Triple(0), 0, 1), Triple(1), 0);
  // The slots have moved up already, before any slide has run, so the handles below take the goods
  // from row 0.
  ASSERT_EQ(Rows(Triple(0)), (std::vector<Row>{{0, 0, 0}, {2, 3, 2}}));
  std::array<engine::Handle<WaresController>, 3> row;
  for (int c = 0; c < 3; ++c) row[c] = At(Triple(0), 0, c);
  // The settle timer of the advance ends 0.2 s before the clear does; the goods being cleared
  // stay busy and cannot be picked in that window.
  Seconds(0.3);
  EXPECT_EQ(row[1]->currentState, WaresController::STATE::PROCESS);
  // The row behind the triple is released by the settle timer after 0.2 s, while the triple stays
  // busy up to its clear at 0.4 s.
  EXPECT_EQ(At(Triple(0), 1, 0)->currentState, WaresController::STATE::IDLE);
  harness->TouchDown(PointOf(*row[1]));
  EXPECT_FALSE(Touch().currentSelectWares);
  harness->TouchUp(PointOf(*row[1]));
  // With the 0.3 s above this makes at least 0.45 s, which is past the clear.
  Seconds(0.15);
  EXPECT_FALSE(row[0] || row[1] || row[2]);
  EXPECT_EQ(Cleared(), 3);
  EXPECT_EQ(Rows(Triple(0)), (std::vector<Row>{{2, 3, 2}}));
}

TEST_F(MovesTest, TakingTheFrontItemOfASingleShelfMovesItsColumnForward) {
  Lay(WITH_SINGLE, {{{E, E, E}}}, {std::array<int, 4>{0, 1, 2, E}});
  game::ShelfController& single = Single(0);
  WaresController& next = *At(single, 1, 0);
  EXPECT_FALSE(next.IsDrawn());
  Drag(*At(single, 0, 0), Triple(0), 0);
  EXPECT_EQ(Rows(Triple(0))[0], (Row{0, E, E}));
  // Four rows were laid and one has gone. Two goods are left, so the third row is the empty back
  // place, which is kept.
  ASSERT_EQ(single.shelfSlotList.size(), 3u);
  // The same object has moved up a row; no new item is made for the front.
  EXPECT_EQ(At(single, 0, 0), &next);
  EXPECT_EQ(next.deptID, 0);
  EXPECT_TRUE(next.IsDrawn());
  EXPECT_EQ(next.currentState, WaresController::STATE::IDLE) << "a single column never waits";
  Seconds(0.15);
  EXPECT_NEAR(next.GetTransform().LocalPosition().z, 0.0f, 1e-4f);
  // The item that is now second stays hidden, since a single shelf draws only its front item.
  EXPECT_FALSE(At(single, 1, 0)->IsDrawn());
}

TEST_F(MovesTest, TheSecondClearOfAComboSendsStars) {
  Lay(FOUR_SHELVES, {{{0, 1, E}}, {{0, 0, E}}, {{1, 1, E}}, {{E, E, E}}});
  Drag(*At(Triple(0), 0, 0), Triple(1), 2);
  Seconds(1.6);
  EXPECT_EQ(View().combo->comboCount, 1);
  EXPECT_EQ(Manager().inGameStar, 0) << "the first triple of a chain sends none";
  // Shelf 0 still holds the 1 that completes {1, 1, E}. The chain has to outlast the 1.6 s wait
  // for this clear to count as its second.
  Drag(*At(Triple(0), 0, 1), Triple(2), 2);
  Seconds(1.6);
  EXPECT_EQ(View().combo->comboCount, 2);
  EXPECT_EQ(Manager().inGameStar, 2);
}

TEST_F(MovesTest, TheBoardTakesNoTouchOutsidePlay) {
  Lay(FOUR_SHELVES, {{{0, 1, E}}, {{E, E, E}}});
  WaresController& item = *At(Triple(0), 0, 0);
  // Only the state is changed and no popup is opened, so the refusal comes from the state alone.
  Manager().currentState = game::GAME_STATE::IN_GAME_POPUP;
  harness->TouchDown(PointOf(item));
  EXPECT_FALSE(Touch().currentSelectWares);
  harness->TouchUp(PointOf(item));
  EXPECT_EQ(At(Triple(0), 0, 0), &item);
}

TEST_F(MovesTest, AnItemHeldWhenThePlayStopsGoesBackToItsPlace) {
  const struct {
    const char* stop;
    bool byPopup;  // else by the time-out
  } cases[] = {{"another shelf's clear opens the rank reward", true},
               {"the countdown runs out", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stop);
    Lay(FOUR_SHELVES, {{{0, 1, E}}, {{E, E, E}}, {{2, 2, E}}, {{2, E, E}}});
    // With 9 of 10 points, a single clear is enough to reach the step and open the rank reward.
    Manager().gamePlaySetting.rankStep = 10;
    Manager().currentXPRank = 9;
    if (c.byPopup) {
      Drag(*At(Triple(3), 0, 0), Triple(2), 2);  // clears 0.4 s from now
    } else {
      // 0.3 s left lets the countdown run out while the item is held.
      View().clock->currentTime = 0.3f;
    }
    WaresController& item = *At(Triple(0), 0, 0);
    const glm::vec3 rest = item.GetTransform().LocalPosition();
    harness->TouchDown(PointOf(item));
    ASSERT_EQ(Touch().currentSelectWares.Get(), &item);
    const glm::vec2 to = DropPoint(Triple(1), 0, item.GetTransform().Position().z);
    harness->TouchMove(to);
    // Each call moves one frame on. Thirty of them are 0.5 s, longer than both the 0.4 s to the
    // clear and the 0.3 s on the clock, so play stops with the finger still down.
    for (int frame = 0; frame < 30; ++frame) harness->TouchMove(to);
    ASSERT_EQ(Manager().currentState,
              c.byPopup ? game::GAME_STATE::IN_GAME_POPUP : game::GAME_STATE::TIME_OUT);
    EXPECT_FALSE(Touch().currentSelectWares);
    EXPECT_EQ(At(Triple(0), 0, 0), &item) << "back in its place";
    // The finger lifts over an empty shelf, but the item was already given back when play stopped,
    // so this release must drop nothing.
    harness->TouchUp(to);
    Seconds(game::WaresController::RETURN_SECONDS);
    EXPECT_NEAR(glm::distance(item.GetTransform().LocalPosition(), rest), 0.0f, 1e-5f);
    EXPECT_EQ(Rows(Triple(1))[0], (Row{E, E, E}));

    // Each stop is left the way a player would leave it, by tapping its button, and play must be
    // running again before the item is moved.
    if (c.byPopup) {
      ASSERT_TRUE(harness->Tap(game::UiPaths::REWARD_RANK_GET_COIN).ok());
      Seconds(game::RewardRankView::CLOSE_DELAY + 0.2);
    } else {
      ASSERT_TRUE(harness->Tap(game::UiPaths::FAIL_FREE_CONTINUE).ok());
      Seconds(0.2);
    }
    ASSERT_EQ(Manager().currentState, game::GAME_STATE::IN_GAME);
    // A tap on a shelf drops nothing, and the item moves as any other.
    const glm::vec2 shelf = DropPoint(Triple(1), 1, item.GetTransform().Position().z);
    harness->TouchDown(shelf);
    harness->TouchUp(shelf);
    EXPECT_EQ(Rows(Triple(0))[0], (Row{0, 1, E}));
    EXPECT_EQ(Rows(Triple(1))[0], (Row{E, E, E}));
    Drag(item, Triple(1), 2);
    EXPECT_EQ(Rows(Triple(1))[0], (Row{E, E, 0}));
  }
}

}  // namespace
