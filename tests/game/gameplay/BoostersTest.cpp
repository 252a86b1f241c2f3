/*
 * Plays the hint and the shuffle on boards laid out by hand and checks the rows, the goods and the
 * effects they leave. Tests on a board lay it out, apply the booster and read the rows back before
 * any time passes, then advance the clock to see a flight or a clear end. Where goods are followed
 * after they leave the rows, handles to them are taken beforehand, because their places are
 * emptied at once. One test plans a flight directly from the camera, a screen area and boxes,
 * without any goods.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiBuilder.h"
#include "game/gameplay/ClearVfx.h"
#include "game/gameplay/HintFlight.h"
#include "tests/game/gameplay/BoardFixture.h"

namespace {

using boardtest::E;
using boardtest::Row;
using game::WaresController;

class BoostersTest : public boardtest::BoardFixture {
 protected:
  int Cleared() { return View().currentCollectWares; }
  // Indexed by shelf, row and place. Single shelves are not included.
  std::vector<std::vector<Row>> AllRows() {
    std::vector<std::vector<Row>> all;
    for (int s = 0; s < Board().shelfCount; ++s) all.push_back(Rows(Triple(s)));
    return all;
  }
};

TEST_F(BoostersTest, TheHintFindsAFrontItemAndItsPartnersAnywhereAndFliesThemOff) {
  // The first front item is product 1 on shelf 1; its partners hide in rows 2 and 3 of shelf 3.
  Lay(FOUR_SHELVES, {{{E, E, E}},
                     {{E, 1, 2}, {0, 0, 0}},
                     {{0, 2, 2}},
                     {{3, 3, 0}, {0, 3, 3}, {2, 1, 3}, {1, 0, 0}}});
  // Taken before the hint, since afterwards these places are empty and At would return null.
  engine::Handle<WaresController> first = At(Triple(1), 0, 1);
  engine::Handle<WaresController> second = At(Triple(3), 2, 1);
  engine::Handle<WaresController> third = At(Triple(3), 3, 0);
  // The item stands in the fourth row, where goods are not drawn. The hint has to turn it on, or
  // it would fly unseen.
  ASSERT_FALSE(third->IsDrawn());
  Board().ApplyHint();

  EXPECT_EQ(Cleared(), 3) << "counted at once";
  // Only the three places are emptied. No row closes up here, because each one that lost an item
  // still holds others.
  EXPECT_EQ(Rows(Triple(1)), (std::vector<Row>{{E, E, 2}, {0, 0, 0}}));
  EXPECT_EQ(Rows(Triple(3)), (std::vector<Row>{{3, 3, 0}, {0, 3, 3}, {2, E, 3}, {E, 0, 0}}));
  for (const auto& w : {first, second, third}) {
    EXPECT_TRUE(w->IsDrawn());
    EXPECT_EQ(w->meshRenderer->materials[0].BaseColor(), WaresController::LIT_COLOR);
  }
  // No time has passed since the hint, so the item is still near its old place and the touch
  // really lands on it.
  harness->TouchDown(PointOf(*first));
  EXPECT_FALSE(Touch().currentSelectWares) << "a hinted item is no longer on the board";
  harness->TouchUp(PointOf(*first));

  // Side by side one tile apart, well in front of the shelves; the height and the distance are
  // the screen's (below).
  Seconds(0.25);
  const float x = Setting().tileSizeX;
  const float y = first->GetTransform().Position().y;
  const float z = first->GetTransform().Position().z;
  EXPECT_GT(z, 20.0f);
  // Runs through -1, 0 and 1, so the first item goes one tile to the left, the second to the
  // middle and the third one tile to the right. Height and distance are read from the first item,
  // so this only checks that all three share them.
  int k = -1;
  for (const auto& w : {first, second, third}) {
    const glm::vec3 target{x * static_cast<float>(k++), y, z};
    EXPECT_NEAR(glm::distance(w->GetTransform().Position(), target), 0.0f, 1e-3f);
  }
  // Stopped here so that finding it playing below can only mean that the end of the flight started
  // it.
  Manager().comboVfx->Stop();
  // Together with the 0.25 seconds above this makes 0.95: the goods are still there. Another 0.05
  // brings it to 1.0, when they are gone and the effects start.
  Seconds(0.7);
  EXPECT_TRUE(first && second && third);
  Seconds(0.05);
  EXPECT_FALSE(first || second || third);
  EXPECT_TRUE(Manager().comboVfx->IsPlaying());
  // One unit above the middle item, whose x is 0.
  const glm::vec3 effect{0.0f, y + 1.0f, z};
  EXPECT_NEAR(glm::distance(Manager().comboVfx->GetTransform().Position(), effect), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(Manager().clearVfx->GetTransform().LocalPosition(), effect), 0, 1e-4f);
}

// Repeats the hint in one running game on tall and wide screens and projects the goods to pixels,
// to see that they fit between the top and the bottom bar.
TEST_F(BoostersTest, HintedGoodsAndTheirEffectsStayBetweenTheBandsOnEveryScreen) {
  struct Case {
    int width, height;
  };
  const Case cases[] = {{390, 844}, {720, 1280}, {1080, 1920}, {844, 390}, {1024, 768}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    if (!app) Start(FOUR_SHELVES);
    // Set before the hint, because the flight is planned from the screen as it is when the hint is
    // applied.
    runtime->SetScreenSize(c.width, c.height);
    // Product 1 is the tallest of the level; its partners hide behind.
    Lay(FOUR_SHELVES, {{{1, 0, 2}, {0, 1, 2}}, {{3, 3, 2}, {1, 0, 0}}});
    std::vector<engine::Handle<WaresController>> hinted{At(Triple(0), 0, 0), At(Triple(0), 1, 1),
                                                        At(Triple(1), 1, 0)};
    Board().ApplyHint();
    Seconds(0.25);

    const engine::Camera& camera = *engine::Camera::Main(runtime->GetScene());
    // Returns 0 for a missing band after recording the failure, since a fatal assertion cannot be
    // used in a lambda that returns a value. Corner 0 gives a band's lower edge and corner 1 its
    // upper one, with y growing upwards.
    auto bandEdge = [&](const char* path, int corner) {
      engine::GameObject* band = runtime->GetScene().Find(path);
      EXPECT_NE(band, nullptr) << path;
      return band ? engine::UiRectOf(*band).WorldCorners()[static_cast<size_t>(corner)].y : 0.0f;
    };
    const float topBarBottom = bandEdge("UI/GameView/TopBar", 0);
    const float bottomBarTop = bandEdge("UI/GameView/BottomBar", 1);
    // A top bar edge off the screen would make the upper limit below meaningless.
    ASSERT_LT(topBarBottom, static_cast<float>(c.height));
    for (const auto& w : hinted) {
      ASSERT_TRUE(w);
      const auto* box = w->Owner().GetComponent<engine::BoxCollider>();
      ASSERT_NE(box, nullptr);
      // Starts inside out, so the first corner replaces both limits.
      glm::vec2 low(1e9f), high(-1e9f);
      for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the counter pick the side on each axis: corner 5 is binary 101 and
        // gives (1, -1, 1). All eight are needed because in perspective any of them can be the
        // outermost on the screen.
        const glm::vec3 sign{(corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                             (corner & 4) ? 1.0f : -1.0f};
        const glm::vec3 local = box->center + 0.5f * sign * box->size;
        const glm::vec3 s = camera.WorldToScreenPoint(w->GetTransform().TransformPoint(local));
        // The z of a screen point is its depth. A corner nearer than the near plane would give x
        // and y that say nothing about what is seen.
        ASSERT_GT(s.z, camera.nearClip);
        low = glm::min(low, glm::vec2(s));
        high = glm::max(high, glm::vec2(s));
      }
      // Drawn enlarged: at least twice as tall as on its shelf, which is about 1/20 of the view.
      EXPECT_GT(high.y - low.y, 0.1f * static_cast<float>(c.height));
      EXPECT_GE(low.x, 0.0f);
      EXPECT_LE(high.x, static_cast<float>(c.width));
      EXPECT_GE(low.y, bottomBarTop);
      EXPECT_LE(high.y, topBarBottom);
    }

    // At 1.05 seconds after the hint the goods are gone and both effects have been placed.
    Seconds(0.8);
    for (const glm::vec3& effect : {Manager().comboVfx->GetTransform().Position(),
                                    Manager().clearVfx->GetTransform().Position()}) {
      const glm::vec3 s = camera.WorldToScreenPoint(effect);
      EXPECT_GT(s.y, bottomBarTop);
      EXPECT_LT(s.y, topBarBottom);
      EXPECT_GT(s.x, 0.0f);
      EXPECT_LT(s.x, static_cast<float>(c.width));
    }
  }
}

// Tests the planning alone. A flight that does not fit is made smaller on screen by moving it away
// from the camera, while the sideways spacing stays as it was.
TEST_F(BoostersTest, AHintFlightTooBigForItsAreaIsDrawnBackTowardsTheBoard) {
  Start(FOUR_SHELVES);
  const engine::Camera& camera = *engine::Camera::Main(runtime->GetScene());
  // Boxes one unit wide and tall, standing on their points.
  game::HintFlight::Box box{};
  for (size_t c = 0; c < box.size(); ++c) {
    // Corner 0 is (-0.5, 0, -0.5) and corner 7 is (0.5, 1, 0.5). With y starting at 0 the box
    // rises from its target point and is not centred on it.
    box[c] = {(c & 1) ? 0.5f : -0.5f, (c & 2) ? 1.0f : 0.0f, (c & 4) ? 0.5f : -0.5f};
  }
  const std::array<game::HintFlight::Box, 3> boxes{box, box, box};
  const float x = Setting().tileSizeX;
  const game::HintFlight preferred = game::HintFlight::At(x, 9.0f, 35.0f);

  // A strip 120 px tall across the middle of the screen: too short for the goods close up
  // (on the shelves they show about 90 px tall).
  const engine::UiRect strip{0.0f, 600.0f, 720.0f, 120.0f};
  const game::HintFlight planned = game::HintFlight::Plan(camera, strip, x, boxes);
  EXPECT_LT(planned.targets[1].z, 35.0f);
  const engine::UiRect bounds = planned.ScreenBounds(camera, boxes);
  // Shows that the goods were really projected. An empty rectangle could meet both limits below.
  EXPECT_GT(bounds.height, 0.0f);
  EXPECT_GE(bounds.y, strip.y);
  EXPECT_LE(bounds.Max().y, strip.Max().y);
  for (int k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ(planned.targets[k].x, preferred.targets[k].x) << k;
    EXPECT_FLOAT_EQ(planned.targets[k].y, planned.targets[1].y) << k;
  }
  EXPECT_EQ(planned.effectPoint, planned.targets[1] + glm::vec3(0.0f, 1.0f, 0.0f));

  // No area, or one nothing fits in: the preferred points.
  for (const engine::UiRect& area :
       {engine::UiRect{}, engine::UiRect{0.0f, 600.0f, 720.0f, 1.0f}}) {
    const game::HintFlight kept = game::HintFlight::Plan(camera, area, x, boxes);
    EXPECT_EQ(kept.targets, preferred.targets);
    // The preferred height of 9 plus the one unit by which the effect stands above the goods.
    EXPECT_EQ(kept.effectPoint, glm::vec3(0.0f, 10.0f, 35.0f));
  }
}

// The first front item is product 0, with partners in the second row of the same shelf and on the
// next shelf. The second row is emptied and removed, so {2, 3, 2} moves from index 2 to 1 and
// becomes visible. The row on the other shelf is emptied too but stays, being that shelf's front
// row.
TEST_F(BoostersTest, TheHintCompactsTheRowsItEmptied) {
  Lay(FOUR_SHELVES, {{{0, 1, E}, {E, E, 0}, {2, 3, 2}}, {{0, E, E}}});
  Board().ApplyHint();
  EXPECT_EQ(Rows(Triple(0)), (std::vector<Row>{{E, 1, E}, {2, 3, 2}}));
  EXPECT_EQ(Rows(Triple(1)), (std::vector<Row>{{E, E, E}}));
  EXPECT_EQ(At(Triple(0), 1, 1)->deptID, 1);
  EXPECT_TRUE(At(Triple(0), 1, 1)->IsDrawn());
}

TEST_F(BoostersTest, TheHintDoesNothingWithoutATripleToTake) {
  struct Case {
    const char* what;
    std::vector<boardtest::Shelf> shelves;
    std::array<int, 4> single;
  } cases[] = {
      {"no front row holds an item",
       {{{E, E, E}}, {{E, E, E}}, {{E, E, E}}, {{E, E, E}}},
       {0, 0, 0, E}},
      {"the other copies are on the single shelf",
       {{{0, 1, 1}}, {{1, 2, 2}}, {{2, E, E}}},
       {0, 0, E, E}},
      {"the partners are being cleared", {{{0, 1, E}}, {{0, 0, E}}, {{0, E, E}}}, {E, E, E, E}},
  };
  for (const Case& c : cases) {
    Lay(WITH_SINGLE, c.shelves, {c.single});
    if (std::string(c.what) == "the partners are being cleared") {
      // Completes a row of product 0 on shelf 1. The fourth copy, on shelf 0, is then the first
      // front item, but its partners belong to the clear in progress.
      Drag(*At(Triple(2), 0, 0), Triple(1), 2);
      ASSERT_TRUE(Triple(1).IsClearing());
    }
    // Read after the drag and with no time passing before the comparison, so the row being cleared
    // is part of both snapshots.
    const auto before = AllRows();
    Board().ApplyHint();
    EXPECT_EQ(AllRows(), before) << c.what;
    EXPECT_EQ(Cleared(), 0) << c.what;
  }
}

TEST_F(BoostersTest, TheShuffleMovesHalfTheRowsRoundedUpBehindTheRest) {
  Lay(FOUR_SHELVES, {{{0, 0, 0}},
                     {{0, 1, 2}, {1, 2, 3}},
                     {{0, 1, 2}, {1, 2, 3}, {2, 3, 0}},
                     {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {3, 3, 0}, {0, 1, 3}}});
  std::vector<std::vector<Row>> before = AllRows();
  // The same draws, made on a copy of the game's random source: ⌈n/2⌉ rows are taken out.
  engine::Random draws = runtime->GetRandom();
  std::vector<std::vector<Row>> expected;
  for (const auto& rows : before) {
    std::vector<Row> left = rows, taken;
    // The limit shrinks as rows are taken out, which gives the rounding up: with five rows it runs
    // at sizes 5, 4 and 3 and stops at m = 3 with 2 left, so three are moved. A single row also
    // costs one draw.
    for (size_t m = 0; m < left.size(); ++m) {
      const int k = draws.Range(0, static_cast<int>(left.size()));
      taken.push_back(left[k]);
      left.erase(left.begin() + k);
    }
    // Rows taken out go behind in the order they were drawn. From A, B, C the draws 0 and 1 take
    // A, then C, and leave B, A, C.
    left.insert(left.end(), taken.begin(), taken.end());
    expected.push_back(left);
  }
  Board().ShuffleBoard();
  EXPECT_EQ(AllRows(), expected);
  EXPECT_EQ(Cleared(), 0) << "a front row of three is not tested by the shuffle";
  for (int s = 0; s < 4; ++s) {
    const game::ShelfController& shelf = Triple(s);
    for (size_t r = 0; r < shelf.shelfSlotList.size(); ++r) {
      for (int c = 0; c < 3; ++c) {
        const WaresController* w = At(shelf, static_cast<int>(r), c);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->deptID, static_cast<int>(r));
        EXPECT_EQ(w->IsDrawn(), r < 2);
        // Checked with no time passing: the shuffle puts the goods in place at once, each row one
        // tile depth behind the one before.
        EXPECT_NEAR(w->GetTransform().LocalPosition().z, -Setting().tileSizeZ * r, 1e-5f);
      }
    }
  }
}

TEST_F(BoostersTest, AShuffleDuringAClearLeavesTheClearedRowInFrontAndTheClearDropsIt) {
  Lay(FOUR_SHELVES, {{{2, E, E}}, {{2, 2, E}, {0, 1, 3}, {1, 0, 3}, {3, 1, 0}}});
  // The dropped item completes {2, 2, 2} in front of three full rows, and the clear begins.
  Drag(*At(Triple(0), 0, 0), Triple(1), 2);
  std::array<engine::Handle<WaresController>, 3> clearing;
  for (int c = 0; c < 3; ++c) clearing[c] = At(Triple(1), 0, c);
  const std::vector<Row> behind{{0, 1, 3}, {1, 0, 3}, {3, 1, 0}};
  Seconds(0.1);
  Board().ShuffleBoard();
  std::vector<Row> rows = Rows(Triple(1));
  // Must hold before the permutation check, which takes its length from the rows after the first
  // and reads as many from the expected ones.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], (Row{2, 2, 2}));
  std::vector<Row> after(rows.begin() + 1, rows.end());
  EXPECT_TRUE(std::is_permutation(after.begin(), after.end(), behind.begin()));
  // In all 0.45 seconds after the drop, by which time the clear has ended.
  Seconds(0.35);
  EXPECT_FALSE(clearing[0] || clearing[1] || clearing[2]);
  EXPECT_EQ(Cleared(), 3);
  rows = Rows(Triple(1));
  // Compared with the order the shuffle left, not the one laid out, so the clear must neither drop
  // another row nor reorder the rest.
  EXPECT_EQ(rows, after) << "exactly the cleared row went";
}

}  // namespace
