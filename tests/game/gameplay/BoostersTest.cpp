#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/ClearVfx.h"
#include "tests/game/gameplay/BoardFixture.h"

namespace {

using boardtest::E;
using boardtest::Row;
using game::WaresController;

class BoostersTest : public boardtest::BoardFixture {
 protected:
  int Cleared() { return View().currentCollectWares; }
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
  engine::Handle<WaresController> first = At(Triple(1), 0, 1);
  engine::Handle<WaresController> second = At(Triple(3), 2, 1);
  engine::Handle<WaresController> third = At(Triple(3), 3, 0);
  ASSERT_FALSE(third->IsDrawn());
  Board().ApplyHint();

  EXPECT_EQ(Cleared(), 3) << "counted at once";
  EXPECT_EQ(Rows(Triple(1)), (std::vector<Row>{{E, E, 2}, {0, 0, 0}}));
  EXPECT_EQ(Rows(Triple(3)), (std::vector<Row>{{3, 3, 0}, {0, 3, 3}, {2, E, 3}, {E, 0, 0}}));
  for (const auto& w : {first, second, third}) {
    EXPECT_TRUE(w->IsDrawn());
    EXPECT_EQ(w->meshRenderer->materials[0].BaseColor(), WaresController::LIT_COLOR);
  }
  harness->TouchDown(PointOf(*first));
  EXPECT_FALSE(Board().currentSelectWares) << "a hinted item is no longer on the board";
  harness->TouchUp(PointOf(*first));

  Seconds(0.25);
  const float x = Setting().tileSizeX;
  int k = -1;
  for (const auto& w : {first, second, third}) {
    const glm::vec3 target{x * static_cast<float>(k++), 9.0f, 35.0f};
    EXPECT_NEAR(glm::distance(w->GetTransform().Position(), target), 0.0f, 1e-3f);
  }
  Manager().comboVfx->Stop();
  Seconds(0.7);
  EXPECT_TRUE(first && second && third);
  Seconds(0.05);
  EXPECT_FALSE(first || second || third);
  EXPECT_TRUE(Manager().comboVfx->IsPlaying());
  EXPECT_NEAR(glm::distance(Manager().comboVfx->GetTransform().Position(), {0, 10, 35}), 0, 1e-4f);
  EXPECT_EQ(Manager().clearVfx->GetTransform().LocalPosition(), glm::vec3(0, 10, 35));
}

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
      Drag(*At(Triple(2), 0, 0), Triple(1), 2);
      ASSERT_TRUE(Triple(1).IsClearing());
    }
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
    for (size_t m = 0; m < left.size(); ++m) {
      const int k = draws.Range(0, static_cast<int>(left.size()));
      taken.push_back(left[k]);
      left.erase(left.begin() + k);
    }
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
        EXPECT_NEAR(w->GetTransform().LocalPosition().z, -Setting().tileSizeZ * r, 1e-5f);
      }
    }
  }
}

TEST_F(BoostersTest, AShuffleDuringAClearLeavesTheClearedRowInFrontAndTheClearDropsIt) {
  Lay(FOUR_SHELVES, {{{2, E, E}}, {{2, 2, E}, {0, 1, 3}, {1, 0, 3}, {3, 1, 0}}});
  Drag(*At(Triple(0), 0, 0), Triple(1), 2);
  std::array<engine::Handle<WaresController>, 3> clearing;
  for (int c = 0; c < 3; ++c) clearing[c] = At(Triple(1), 0, c);
  const std::vector<Row> behind{{0, 1, 3}, {1, 0, 3}, {3, 1, 0}};
  Seconds(0.1);
  Board().ShuffleBoard();
  std::vector<Row> rows = Rows(Triple(1));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], (Row{2, 2, 2}));
  std::vector<Row> after(rows.begin() + 1, rows.end());
  EXPECT_TRUE(std::is_permutation(after.begin(), after.end(), behind.begin()));
  Seconds(0.35);
  EXPECT_FALSE(clearing[0] || clearing[1] || clearing[2]);
  EXPECT_EQ(Cleared(), 3);
  rows = Rows(Triple(1));
  EXPECT_EQ(rows, after) << "exactly the cleared row went";
}

}  // namespace
