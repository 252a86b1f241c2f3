/*
 * Plays touches on a laid-out board through the harness and samples items, shadows, shelves and
 * the combo callout between frames, so that the course of a movement is checked as well as its
 * end. A test lays the board with Lay, finds items with At and Triple, and turns places into
 * screen points with PointOf or DropPoint before it presses. Scales, turns and positions are
 * judged against values read at rest, so those have to be taken before the first touch. Most waits
 * use the game classes' own duration constants and so follow them when they are tuned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "game/gameplay/BoardTouch.h"
#include "game/gameplay/TouchPick.h"
#include "game/views/ComboMeter.h"
#include "tests/game/gameplay/BoardFixture.h"

namespace {

using boardtest::E;
using game::WaresController;

// How a held, dropped or refused item looks, frame by frame, on the real board.
class TouchFeelTest : public boardtest::BoardFixture {
 protected:
  // The part of the item that is drawn: the item itself or its first child.
  static const engine::Transform& Drawn(const WaresController& item) {
    const engine::Transform& t = item.GetTransform();
    return t.ChildCount() == 0 ? t : *t.Child(0);
  }
  static glm::vec3 Scale(const WaresController& item) { return Drawn(item).LocalScale(); }
  game::TouchPick::Outline Outline(const WaresController& item) {
    return game::TouchPick::OutlineOf(*engine::Camera::Main(runtime->GetScene()), item);
  }
};

TEST_F(TouchFeelTest, AHeldItemGrowsFrameByFrameAndLandsWithASquashAndSettle) {
  // Product 0 carries its mesh on the item itself, product 1 on a child: both feel the same.
  for (int product : {0, 1}) {
    SCOPED_TRACE(product);
    // The second shelf is laid empty so that the drop further down has a free place and completes
    // no triple.
    Lay(FOUR_SHELVES, {{{product, 2, 3}}, {{E, E, E}}});
    WaresController& item = *At(Triple(0), 0, 0);
    // Sizes are compared as ratios to this resting scale, because the two products may rest at
    // different scales; a ratio of 1 means unchanged for both.
    const glm::vec3 rest = Scale(item);
    const float restZ = item.GetTransform().Position().z;

    const glm::vec2 from = PointOf(item);
    harness->TouchDown(from);
    ASSERT_EQ(Touch().currentSelectWares.Get(), &item);
    float last = Scale(item).x / rest.x;
    float height = item.GetTransform().Position().z - restZ;
    EXPECT_LT(last, WaresController::HELD_SCALE) << "the growth is animated, not a jump";
    EXPECT_LT(height, 0.5f * game::BoardTouch::DRAG_LIFT) << "the lift is animated, not a jump";
    // The finger stays on one point, so only growth and lift can change. The loop has no Advance
    // call: the repeated moves are what carries time forward.
    for (int frame = 0; frame < 10; ++frame) {
      harness->TouchMove(from);
      const float now = Scale(item).x / rest.x;
      const float up = item.GetTransform().Position().z - restZ;
      // Equality is allowed because the growth may finish before the tenth frame and then hold at
      // its full size.
      EXPECT_GE(now, last);
      EXPECT_GE(up, height) << "rising towards the camera";
      last = now;
      height = up;
    }
    EXPECT_NEAR(last, WaresController::HELD_SCALE, 1e-4f);
    EXPECT_NEAR(height, game::BoardTouch::DRAG_LIFT, 1e-4f);
    // Held up, the item casts its shadow on the board behind it instead of under its foot.
    const engine::BlobShadow& shadow = *Touch().heldShadow;
    EXPECT_TRUE(shadow.enabled && item.IsOffGround());
    const glm::vec3 cast = shadow.GetTransform().Position();
    // Larger z is nearer the camera here, so the shadow must lie in front of the item's resting
    // depth and behind its lifted depth.
    EXPECT_GT(cast.z, restZ);
    EXPECT_LT(cast.z, restZ + height) << "between the item and the board";
    EXPECT_LT(Screen(cast).y, PointOf(item).y) << "below it, as under a light above";

    const glm::vec2 to = DropPoint(Triple(1), 1, restZ);
    harness->TouchMove(0.5f * (from + to));
    harness->TouchMove(to);
    harness->TouchUp(to);
    // The slot already holds the item right after the release, while its drawing is still up in
    // the air; the loop below watches only the drawing come down.
    ASSERT_EQ(At(Triple(1), 0, 1), &item);
    // Starts above any ratio the item can show, so the first sample replaces it.
    float lowest = 10.0f;
    for (int frame = 0; frame < 30; ++frame) {
      harness->Advance(1);
      lowest = std::min(lowest, Scale(item).y / rest.y);
      const float up = item.GetTransform().Position().z - restZ;
      // The height still holds the full lift from the first loop, so the first frame is compared
      // with the held position and later ones with the frame before. The small slack absorbs
      // rounding.
      EXPECT_LE(up, height + 1e-4f) << "coming down";
      EXPECT_EQ(shadow.enabled, up > 1e-3f) << "the shadow goes as it lands, frame " << frame;
      height = up;
    }
    EXPECT_NEAR(height, 0.0f, 1e-4f) << "back on the board";
    EXPECT_FALSE(item.IsOffGround());
    EXPECT_LT(lowest, 0.9f) << "pressed flat as it lands";
    const glm::vec3 settled = Scale(item);
    // The scale must return to its resting value on all three axes; a leftover from the squash
    // would make the item drift in size from landing to landing.
    for (int axis = 0; axis < 3; ++axis) EXPECT_FLOAT_EQ(settled[axis], rest[axis]) << axis;
  }
}

TEST_F(TouchFeelTest, ASquashingItemKeepsTheBoxAPressFindsItBy) {
  // Product 0 carries its mesh on the item itself, so the squash scales what holds its box.
  Lay(FOUR_SHELVES, {{{1, E, 2}}, {{0, 2, 3}}});
  WaresController& item = *At(Triple(1), 0, 0);
  Drag(item, Triple(0), 1);
  ASSERT_EQ(At(Triple(0), 0, 1), &item);
  // The extra 0.05 s puts the sample just after the item reaches its slot, inside the squash.
  harness->AdvanceSeconds(WaresController::MOVE_TO_SLOT_SECONDS + 0.05);
  // Without this check a sample taken outside the squash would compare two resting outlines and
  // prove nothing.
  ASSERT_LT(item.FeelScale().y, 0.95f);
  const game::TouchPick::Outline squashing = Outline(item);
  // The landing is already under way, so waiting its whole length again passes its end.
  harness->AdvanceSeconds(WaresController::LAND_SECONDS);
  ASSERT_EQ(item.FeelScale(), glm::vec3(1.0f));
  const game::TouchPick::Outline rest = Outline(item);
  for (int axis = 0; axis < 2; ++axis) {
    EXPECT_NEAR(squashing.min[axis], rest.min[axis], 0.01f) << axis;
    EXPECT_NEAR(squashing.max[axis], rest.max[axis], 0.01f) << axis;
  }
}

TEST_F(TouchFeelTest, ARefusedPickShakesThatItemAndNothingElse) {
  Lay(FOUR_SHELVES, {{{0, E, 2}, {1, 1, 3}}, {{3, 2, 1}}});
  // This item stands in the second row behind the empty middle place of the front row, so the
  // press reaches its drawing although it may not be taken.
  WaresController& behind = *At(Triple(0), 1, 1);
  WaresController& busy = *At(Triple(1), 0, 0);
  // The state is set by hand, which makes a front-row item refuse the press without an animation
  // having to run.
  busy.currentState = WaresController::STATE::PROCESS;
  struct Case {
    WaresController* pressed;
    const char* what;
  };
  for (const Case& c : {Case{&behind, "behind the front row"}, Case{&busy, "busy"}}) {
    SCOPED_TRACE(c.what);
    const glm::quat restTurn = Drawn(*c.pressed).LocalRotation();
    harness->TouchDown(PointOf(*c.pressed));
    EXPECT_EQ(Touch().currentSelectWares.Get(), nullptr);
    float widest = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
      harness->Advance(1);
      // The shake swings to both sides, so its width is measured by the absolute angle.
      widest = std::max(widest, std::abs(c.pressed->ShakeDegrees()));
      for (int s = 0; s < 2; ++s) {
        for (int p = 0; p < 3; ++p) {
          const WaresController* other = At(Triple(s), 0, p);
          // An empty place gives null and is skipped, as is the pressed item, the one that should
          // be shaking.
          if (other && other != c.pressed) {
            EXPECT_EQ(other->ShakeDegrees(), 0.0f);
          }
        }
      }
    }
    harness->TouchUp(PointOf(*c.pressed));
    EXPECT_GT(widest, 3.0f) << "a visible wobble";
    harness->AdvanceSeconds(WaresController::SHAKE_SECONDS);
    EXPECT_EQ(c.pressed->ShakeDegrees(), 0.0f);
    const glm::quat turn = Drawn(*c.pressed).LocalRotation();
    // The dot product of two equal unit quaternions is 1, so the tolerance leaves room only for a
    // tiny leftover turn.
    EXPECT_NEAR(glm::dot(turn, restTurn), 1.0f, 1e-5f) << "back to its resting turn";
  }
  // A press that takes its item does not shake it.
  WaresController& front = *At(Triple(0), 0, 0);
  harness->TouchDown(PointOf(front));
  EXPECT_EQ(Touch().currentSelectWares.Get(), &front);
  harness->Advance(5);
  EXPECT_EQ(front.ShakeDegrees(), 0.0f);
}

TEST_F(TouchFeelTest, ARefusedDropGoesBackVisiblyAndShrinksToItsRestingSize) {
  Lay(FOUR_SHELVES, {{{0, 1, 2}}, {{1, 2, 0}}});
  WaresController& item = *At(Triple(0), 0, 1);
  const glm::vec3 restPosition = item.GetTransform().Position();
  const glm::vec3 restScale = Scale(item);
  // Dropped onto a full shelf: refused.
  DragToPoint(item, PointOf(*At(Triple(1), 0, 1)));
  const glm::vec3 released = item.GetTransform().Position();
  // The release must be well away from the slot, or the checks for a visible way back would have
  // no distance to measure.
  ASSERT_GT(glm::distance(released, restPosition), 0.5f);
  harness->Advance(3);
  const glm::vec3 between = item.GetTransform().Position();
  EXPECT_GT(glm::distance(between, restPosition), 0.1f) << "still on its way, not snapped back";
  // After three frames the item must be nearer its slot than at the release, yet more than 0.1
  // away from it.
  EXPECT_LT(glm::distance(between, restPosition), glm::distance(released, restPosition));
  EXPECT_TRUE(Touch().heldShadow->enabled) << "its shadow goes back with it";
  harness->AdvanceSeconds(WaresController::RETURN_SECONDS);
  EXPECT_LT(glm::distance(item.GetTransform().Position(), restPosition), 1e-4f);
  EXPECT_EQ(Scale(item), restScale);
  EXPECT_FALSE(Touch().heldShadow->enabled);
  EXPECT_FALSE(item.IsOffGround()) << "its own contact shadow back";
  // The refused drop leaves the slot as it was: the item still belongs to the place it was lifted
  // from.
  EXPECT_EQ(At(Triple(0), 0, 1), &item);
}

TEST_F(TouchFeelTest, OnlyTheShelfUnderTheFingerThatWouldTakeTheDropLightsUp) {
  Lay(WITH_SINGLE, {{{0, 1, 2}}, {{0, E, 1}}, {{1, 2, 0}}, {{E, E, E}}}, {{{3, 3, E, E}}});
  WaresController& item = *At(Triple(0), 0, 0);
  const glm::vec2 from = PointOf(item);
  harness->TouchDown(from);
  ASSERT_EQ(Touch().currentSelectWares.Get(), &item);
  // The depth the item has just after the press; the drop points below are all worked out for it.
  const float dragZ = item.GetTransform().Position().z;
  // Gathers the lit shelves from both lists, triple and single. Comparing the whole result with
  // one shelf shows that the right one glows and that no other does.
  auto lit = [&] {
    std::vector<const game::ShelfController*> on;
    for (const auto* list : {&Board().shelfControllerList, &Board().singlePushControllerList}) {
      for (const auto& shelf : *list) {
        if (shelf->IsDropHighlighted()) on.push_back(shelf.Get());
      }
    }
    return on;
  };
  struct Case {
    game::ShelfController* under;
    int place;
    bool lights;
    const char* what;
  };
  const Case cases[] = {
      {&Triple(1), 1, true, "a free place"},
      {&Triple(2), 1, false, "a full front row"},
      {&Single(0), 0, false, "a single shelf"},
      {&Triple(3), 1, true, "an empty shelf"},
  };
  // The order matters: the full shelf comes straight after a lit one, so it also shows the old
  // glow going out, and the empty shelf at the end shows it coming back.
  for (const Case& c : cases) {
    harness->TouchMove(DropPoint(*c.under, c.place, dragZ));
    const auto on = lit();
    if (c.lights) {
      EXPECT_EQ(on, (std::vector<const game::ShelfController*>{c.under})) << c.what;
    } else {
      EXPECT_TRUE(on.empty()) << c.what;
    }
  }
  harness->TouchUp(DropPoint(Triple(3), 1, dragZ));
  EXPECT_TRUE(lit().empty()) << "the glow goes when the finger lifts";
}

TEST_F(TouchFeelTest, FromTheSecondTripleOfAChainACalloutPopsOverTheBoardAndFades) {
  Lay(FOUR_SHELVES, {{{0, 1, E}}, {{0, 0, E}}, {{1, 1, E}}, {{E, E, E}}});
  game::ComboMeter& combo = *View().combo;
  const engine::CanvasGroup& callout = *combo.callout;
  // Moves the last 0 beside the two on the second shelf, which completes the first triple.
  Drag(*At(Triple(0), 0, 0), Triple(1), 2);
  for (int frame = 0; frame < 60; ++frame) {
    harness->Advance(1);
    ASSERT_EQ(callout.alpha, 0.0f) << "the first triple of a chain shows none";
  }
  // Moves the 1 beside the two on the third shelf, for a second triple while the chain still runs.
  Drag(*At(Triple(0), 0, 1), Triple(2), 2);
  harness->AdvanceSeconds(0.4);  // the clear
  ASSERT_EQ(combo.comboCount, 2);
  EXPECT_EQ(callout.alpha, 1.0f);
  EXPECT_EQ(combo.calloutTexts.back()->text, combo.comboTxt->text) << "the panel's words";
  EXPECT_TRUE(callout.GetTransform().IsChildOf(View().boardArea->GetTransform())) << "on the board";
  const engine::Transform& t = callout.GetTransform();
  float last = t.LocalScale().x;
  EXPECT_LT(last, 1.0f) << "starts small";
  float largest = last;
  for (int frame = 0; frame < 20; ++frame) {
    harness->Advance(1);
    largest = std::max(largest, t.LocalScale().x);
  }
  EXPECT_GT(largest, 1.0f) << "pops past its size";
  // The overshoot has to be over within the 20 frames, leaving exactly the normal size.
  EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);
  EXPECT_EQ(callout.alpha, 1.0f) << "holds before it fades";
  // The 20 frames above already used part of the hold, so waiting its full length again ends
  // inside the fade, with alpha between 0 and 1.
  harness->AdvanceSeconds(game::ComboMeter::CALLOUT_HOLD_SECONDS);
  EXPECT_GT(callout.alpha, 0.0f);
  EXPECT_LT(callout.alpha, 1.0f) << "fading";
  harness->AdvanceSeconds(game::ComboMeter::CALLOUT_FADE_SECONDS);
  EXPECT_EQ(callout.alpha, 0.0f);
}

TEST_F(TouchFeelTest, AShufflePopsEveryItemThatChangedRowsAndNoOther) {
  Lay(FOUR_SHELVES, {{{0, 0, 0}},
                     {{0, 1, 2}, {1, 2, 3}},
                     {{0, 1, 2}, {1, 2, 3}, {2, 3, 0}},
                     {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {3, 3, 0}, {0, 1, 3}}});
  // Pairs each item with its row before the shuffle. The pointers are used again afterwards, so
  // this relies on the shuffle moving the same items about.
  std::vector<std::pair<WaresController*, int>> depths;
  for (int s = 0; s < 4; ++s) {
    for (const game::ShelfSlot& row : Triple(s).shelfSlotList) {
      // Items are read without a null check, which holds because the layout above fills every
      // place.
      for (const auto& item : row.waresInRowSlot) depths.emplace_back(item.Get(), item->deptID);
    }
  }
  Board().ShuffleBoard();
  int moved = 0;
  for (const auto& [item, depth] : depths) {
    if (item->deptID != depth) {
      ++moved;
      // No frame has passed since the shuffle, so the smaller size must be set by the shuffle
      // itself.
      EXPECT_LT(item->FeelScale().x, 1.0f) << "moved from row " << depth << " pops at once";
    } else {
      EXPECT_EQ(item->FeelScale(), glm::vec3(1.0f)) << "stayed in row " << depth;
    }
  }
  // Stops the test if nothing moved: the size list below would stay empty, and taking its maximum
  // would read past the end.
  ASSERT_GT(moved, 0);
  std::vector<float> sizes;
  // Counts frames by time: with a step of 0.02 s and a pop of 0.05 s it would run three times, for
  // 0, 0.02 and 0.04.
  for (int frame = 0; frame * harness->DeltaTime() < WaresController::POP_SECONDS; ++frame) {
    harness->Advance(1);
    for (const auto& [item, depth] : depths) {
      if (item->deptID != depth) sizes.push_back(item->FeelScale().x);
    }
  }
  // Two more frames carry the pop past its end in spite of rounding.
  harness->Advance(2);
  EXPECT_GT(*std::max_element(sizes.begin(), sizes.end()), 1.0f) << "overshoots, then settles";
  for (const auto& [item, depth] : depths) EXPECT_EQ(item->FeelScale(), glm::vec3(1.0f));
}

}  // namespace
