#include <gtest/gtest.h>

#include <vector>

#include "game/gameplay/TouchPick.h"
#include "tests/game/gameplay/BoardFixture.h"

namespace {

using game::TouchPick;
using Outline = TouchPick::Outline;

constexpr float TARGET = 48.0f;
constexpr float MARGIN = 6.0f;

// Two goods 30 px wide, 40 px apart centre to centre (a gap of 10 px), and a wide one above.
const std::vector<Outline> ROW{{{0, 0}, {30, 60}}, {{40, 0}, {70, 60}}, {{0, 100}, {200, 160}}};

TEST(TouchPickTest, APressTakesTheNearestOutlineItsGrownTargetHolds) {
  struct Case {
    glm::vec2 point;
    int picked;
    const char* what;
  };
  const Case cases[] = {
      {{15, 30}, 0, "the middle of an item"},
      {{25, 40}, 0, "10 px off the centre"},
      {{-8, 30}, 0, "left of a small item, inside its grown width"},
      {{36, 30}, 1, "in the gap, nearer the right item"},
      {{34, 30}, 0, "in the gap, nearer the left item"},
      {{15, -5}, 0, "just under an item, inside the margin"},
      {{15, -7}, -1, "below the margin"},
      {{15, 80}, -1, "between the rows, out of reach of both"},
      {{100, 98}, 2, "under a wide item, inside its margin"},
      {{100, 40}, -1, "beside the row, far from every item"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TouchPick::Choose(ROW, c.point, TARGET, MARGIN), c.picked) << c.what;
  }
}

TEST(TouchPickTest, ASmallItemGrowsToTheTargetAndALargeOneByTheMargin) {
  const Outline small = TouchPick::Grown({{0, 0}, {20, 10}}, TARGET, MARGIN);
  EXPECT_FLOAT_EQ(small.max.x - small.min.x, TARGET);
  EXPECT_FLOAT_EQ(small.max.y - small.min.y, TARGET);
  EXPECT_FLOAT_EQ(small.min.x, -14.0f) << "grown evenly on both sides";
  const Outline large = TouchPick::Grown({{0, 0}, {100, 80}}, TARGET, MARGIN);
  EXPECT_FLOAT_EQ(large.max.x - large.min.x, 112.0f);
  EXPECT_FLOAT_EQ(large.max.y - large.min.y, 92.0f);
}

TEST(TouchPickTest, WhereOutlinesOverlapThePressGoesToTheNearerCentre) {
  // A nearer item drawn partly over a farther one: inside both, the centre decides.
  const std::vector<Outline> overlapping{{{0, 0}, {60, 60}}, {{40, 0}, {100, 60}}};
  EXPECT_EQ(TouchPick::Choose(overlapping, {45, 30}, TARGET, MARGIN), 0);
  EXPECT_EQ(TouchPick::Choose(overlapping, {55, 30}, TARGET, MARGIN), 1);
  EXPECT_EQ(TouchPick::Choose({}, {0, 0}, TARGET, MARGIN), -1);
}

}  // namespace

namespace {

using boardtest::E;
using game::WaresController;

// The real board at a phone's size (390 x 844 points at 3 pixels each), pressed through the
// harness.
class PhoneTouchTest : public boardtest::BoardFixture {
 protected:
  static constexpr float PIXELS_PER_POINT = 3.0f;

  void LayOnPhone() {
    Start(FOUR_SHELVES);
    runtime->SetScreenSize(1170, 2532);
    engine::ScreenMetrics metrics;
    metrics.pixelsPerPoint = PIXELS_PER_POINT;
    runtime->SetScreenMetrics(metrics);
    Lay(FOUR_SHELVES, {{{0, 1, 2}}, {{0, E, 1}}});
  }
  // What a press at `point` takes; the finger lifts where it went down.
  WaresController* PressAt(glm::vec2 point) {
    harness->TouchDown(point);
    WaresController* picked = Board().touch->currentSelectWares.Get();
    harness->TouchUp(point);
    harness->AdvanceSeconds(0.5);
    return picked;
  }
  game::TouchPick::Outline Outline(const WaresController& item) {
    return game::TouchPick::OutlineOf(*engine::Camera::Main(runtime->GetScene()), item);
  }
};

TEST_F(PhoneTouchTest, APressBesideAnItemTakesItAndAnEmptyPlaceTakesNothing) {
  LayOnPhone();
  const float off = 10.0f * PIXELS_PER_POINT;
  for (int place = 0; place < 3; ++place) {
    WaresController* item = At(Triple(0), 0, place);
    const glm::vec2 centre = PointOf(*item);
    const game::TouchPick::Outline box = Outline(*item);
    for (const glm::vec2 point : {centre + glm::vec2(off, 0.0f), centre - glm::vec2(0.0f, off),
                                  glm::vec2(centre.x, box.min.y - 0.5f * off)}) {
      EXPECT_EQ(PressAt(point), At(Triple(0), 0, place))
          << place << " at " << point.x << ", " << point.y;
    }
  }
  // Between two goods the press goes to the nearer one, never to neither.
  const glm::vec2 left = PointOf(*At(Triple(0), 0, 0));
  const glm::vec2 middle = PointOf(*At(Triple(0), 0, 1));
  const glm::vec2 gap =
      0.5f * (Outline(*At(Triple(0), 0, 0)).max + Outline(*At(Triple(0), 0, 1)).min);
  EXPECT_EQ(PressAt({gap.x - 1.0f, left.y}), At(Triple(0), 0, 0));
  EXPECT_EQ(PressAt({gap.x + 1.0f, middle.y}), At(Triple(0), 0, 1));
  // The empty middle place of the second shelf: its neighbours do not reach it.
  const glm::vec2 a = PointOf(*At(Triple(1), 0, 0));
  const glm::vec2 b = PointOf(*At(Triple(1), 0, 2));
  EXPECT_EQ(PressAt(0.5f * (a + b)), nullptr);
}

}  // namespace
