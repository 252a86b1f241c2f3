/*
 * Checks the shelf's rows directly, mostly without touches: how empty rows close up, how rows come
 * forward, which goods are drawn and how goods behind the front look. Row 0 is the front, and each
 * further row lies one tile back on z. Tests clear a row with Empty and then call CompactRows or
 * AdvanceRows themselves, because destroying goods does not move the rows. Slots and deptID change
 * within that call, while positions and the busy state need time to be advanced: 0.15 s for the
 * slide and 0.2 s until the goods are idle.
 */
#include "engine/render/MeshRenderer.h"
#include "tests/game/gameplay/BoardFixture.h"

namespace {

using boardtest::E;
using boardtest::Row;
using game::WaresController;

class ShelvesTest : public boardtest::BoardFixture {
 protected:
  // Compares the tint that was set, not DrawnTint(), which comes out darker for goods behind the
  // front.
  bool Shaded(const WaresController& w) {
    return w.meshRenderer->materials[0].BaseColor() == WaresController::SHADED_COLOR;
  }
  bool Lit(const WaresController& w) {
    return w.meshRenderer->materials[0].BaseColor() == WaresController::LIT_COLOR;
  }
  glm::vec3 PointOf(const game::ShelfController& shelf, int row, int place) {
    return shelf.shelfSlotList.at(row).warePointList.at(place)->GetTransform().LocalPosition();
  }
  // Destroys the goods but leaves the row itself in the list. Places without an item are skipped.
  void Empty(game::ShelfController& shelf, int row) {
    for (auto& e : shelf.shelfSlotList.at(row).waresInRowSlot) {
      if (e) e->DestroyWares();
    }
  }
};

TEST_F(ShelvesTest, CompactingClosesUpEmptyRowsAndRelaysTheRest) {
  Lay(FOUR_SHELVES, {{{0, 1, 2}, {E, E, E}, {3, 0, 1}}, {{0, 1, 2}, {1, 2, 3}, {2, 3, 0}}});
  // Placing the goods compacted shelf 0: its empty middle row is gone.
  game::ShelfController& placed = Triple(0);
  EXPECT_EQ(Rows(placed), (std::vector<Row>{{0, 1, 2}, {3, 0, 1}}));
  for (int c = 0; c < 3; ++c) {
    WaresController& w = *At(placed, 1, c);
    EXPECT_EQ(w.deptID, 1);
    EXPECT_TRUE(Shaded(w));
    EXPECT_TRUE(w.IsDrawn());
    EXPECT_EQ(w.GetTransform().LocalPosition(), PointOf(placed, 1, c));
    // The three places are centred half a tile, one and a half and two and a half tiles from the
    // shelf's origin. Row 1 lies one tile back.
    EXPECT_EQ(PointOf(placed, 1, c),
              glm::vec3((2 * c + 1) * 0.5f * Setting().tileSizeX, 0, -Setting().tileSizeZ));
  }

  // A shelf emptied of everything keeps one empty front row to drop into.
  game::ShelfController& shelf = Triple(1);
  // Row numbers stay valid through the loop because rows are removed only by the call after it.
  for (int r = 0; r < 3; ++r) Empty(shelf, r);
  shelf.CompactRows();
  ASSERT_EQ(shelf.shelfSlotList.size(), 1u);
  EXPECT_EQ(Rows(shelf), (std::vector<Row>{{E, E, E}}));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(PointOf(shelf, 0, c).z, 0.0f);
}

TEST_F(ShelvesTest, OnlyTheFrontTwoRowsAreDrawnAndAHiddenRowShowsOnceItIsSecond) {
  Lay(FOUR_SHELVES, {{{0, 1, 2}, {1, 2, 3}, {2, 3, 0}}});
  game::ShelfController& shelf = Triple(0);
  WaresController& deep = *At(shelf, 2, 1);
  EXPECT_FALSE(deep.IsDrawn());
  EXPECT_TRUE(Lit(*At(shelf, 0, 1)));
  EXPECT_TRUE(Shaded(*At(shelf, 1, 1)));

  Empty(shelf, 0);
  shelf.AdvanceRows();
  EXPECT_EQ(shelf.shelfSlotList.size(), 2u);
  // The item goes from the third row to the second, which is the last one drawn, so it appears
  // shaded and not lit.
  EXPECT_EQ(deep.deptID, 1);
  EXPECT_TRUE(deep.IsDrawn());
  EXPECT_TRUE(Shaded(deep));
  EXPECT_EQ(deep.currentState, WaresController::STATE::PROCESS);
  // The rows slide forward in 0.15 s and stay busy for 0.2 s.
  Seconds(0.15);
  EXPECT_NEAR(deep.GetTransform().LocalPosition().z, -Setting().tileSizeZ, 1e-4f);
  EXPECT_EQ(deep.currentState, WaresController::STATE::PROCESS);
  Seconds(0.05);
  EXPECT_EQ(deep.currentState, WaresController::STATE::IDLE);
}

TEST_F(ShelvesTest, GoodsBehindTheFrontLookSmallerGreyerAndFurtherBackUntilTheyComeForward) {
  // Products 0 and 3 carry their mesh on the item itself, 1 on a child.
  Lay(FOUR_SHELVES, {{{0, 1, 2}, {3, 1, 0}}});
  game::ShelfController& shelf = Triple(0);
  // The length of the matrix's first column is the mesh's scale in the world. It includes the
  // parents, so it works whether the mesh is on the item or on a child.
  auto drawnScale = [](const WaresController& w) {
    return glm::length(glm::vec3(w.meshRenderer->GetTransform().LocalToWorld()[0]));
  };
  // The red channel of this material value holds the saturation, 1 for full colour.
  auto saturation = [](const WaresController& w) {
    return w.meshRenderer->materials[0].GetColor(engine::Material::DEPTH_CUE).r;
  };
  const WaresController& front = *At(shelf, 0, 0);
  EXPECT_FLOAT_EQ(saturation(front), 1.0f);
  EXPECT_EQ(front.meshRenderer->materials[0].DrawnTint(), glm::vec4(1.0f));
  std::vector<WaresController*> back;
  std::vector<float> backScale;
  for (int c = 0; c < 3; ++c) {
    WaresController& behind = *At(shelf, 1, c);
    back.push_back(&behind);
    backScale.push_back(drawnScale(behind));
    EXPECT_TRUE(Shaded(behind)) << "the tint stays the shaded one";
    EXPECT_FLOAT_EQ(saturation(behind), WaresController::DEPTH_SATURATION);
    EXPECT_LT(behind.meshRenderer->materials[0].DrawnTint().r, WaresController::SHADED_COLOR.r);
  }
  // The product 1 item's mesh is a child: it also steps back from its place.
  const engine::Transform& childMesh = back[1]->meshRenderer->GetTransform();
  ASSERT_NE(&childMesh, &back[1]->GetTransform());
  const glm::vec3 cuedMeshPosition = childMesh.LocalPosition();

  Empty(shelf, 0);
  shelf.AdvanceRows();
  Seconds(0.3);
  for (size_t k = 0; k < back.size(); ++k) {
    const WaresController& w = *back[k];
    EXPECT_TRUE(Lit(w));
    EXPECT_FALSE(w.IsDepthCued());
    EXPECT_FLOAT_EQ(saturation(w), 1.0f);
    // The scale measured in the back row was the full one times DEPTH_SCALE, so multiplying the
    // front scale by it must give the old value again.
    EXPECT_NEAR(drawnScale(w) * WaresController::DEPTH_SCALE, backScale[k], 1e-4f) << k;
  }
  EXPECT_NEAR(childMesh.LocalPosition().z - cuedMeshPosition.z, WaresController::DEPTH_SETBACK,
              1e-5f);
}

TEST_F(ShelvesTest, AOneRowShelfDoesNotAdvance) {
  Lay(FOUR_SHELVES, {{{0, E, 1}}});
  game::ShelfController& shelf = Triple(0);
  WaresController* left = At(shelf, 0, 0);
  // Nothing stands behind the only row, so its gap stays open and its goods do not become busy.
  shelf.AdvanceRows();
  EXPECT_EQ(Rows(shelf), (std::vector<Row>{{0, E, 1}}));
  EXPECT_EQ(At(shelf, 0, 0), left);
  EXPECT_EQ(left->currentState, WaresController::STATE::IDLE);
}

TEST_F(ShelvesTest, TheNearestEmptyFrontPlaceWinsAndTiesGoLeft) {
  Lay(FOUR_SHELVES, {{{E, 0, E}}, {{0, 1, 2}}});
  game::ShelfController& open = Triple(0);
  auto world = [&](int place) {
    return open.shelfSlotList[0].warePointList[place]->GetTransform().Position();
  };
  // Place 1 is taken, and places 0 and 2 each lie one tile from it.
  EXPECT_EQ(open.FindNearestEmptySlot(world(1)), 0) << "equally far from both: the lower index";
  EXPECT_EQ(open.FindNearestEmptySlot(world(2) + glm::vec3(0, 0, 2)), 2);
  // A point far beyond the left end still finds the nearest place.
  EXPECT_EQ(open.FindNearestEmptySlot(world(0) + glm::vec3(-5, 1, 2)), 0);
  EXPECT_EQ(Triple(1).FindNearestEmptySlot(world(1)), -1) << "a full front row";
}

TEST_F(ShelvesTest, ASingleShelfIsFourDeepAndShowsOnlyItsFrontItem) {
  Lay(WITH_SINGLE,
      {{{0, 1, 2}},
       {{0, 1, 2}},
       {{0, 1, 2}},
       {{3, 4, 0}, {3, 4, 0}, {3, 4, 0}, {E, E, E}, {E, E, E}, {0, 1, 2}}},
      {std::array<int, 4>{0, 1, 2, 3}});
  // The six rows laid on the last triple shelf set the board's depth, though two of them are
  // empty. The single shelf keeps its own four.
  ASSERT_EQ(Board().shelfDeepMax, 6);
  game::ShelfController& single = Single(0);
  ASSERT_EQ(single.shelfSlotList.size(), 4u);
  for (int r = 0; r < 4; ++r) {
    WaresController& w = *At(single, r, 0);
    EXPECT_EQ(w.deptID, r);
    EXPECT_EQ(w.IsDrawn(), r == 0);
    const glm::vec3 rest{0.5f * Setting().tileSizeX, 0, -r * Setting().tileSizeZ};
    EXPECT_NEAR(glm::distance(w.GetTransform().LocalPosition(), rest), 0.0f, 1e-5f);
  }
}

TEST_F(ShelvesTest, GoodsRestByTheirPlaceAndTakenGoodsGoBackWhereTheyWere) {
  Lay(FOUR_SHELVES, {{{1, 2, 3}, {0, 3, 1}}});
  game::ShelfController& shelf = Triple(0);
  WaresController& back = *At(shelf, 1, 2);
  EXPECT_EQ(back.GetRestPosition(), glm::vec3(2.5f * Setting().tileSizeX, 0, -Setting().tileSizeZ));

  WaresController& middle = *At(shelf, 0, 1);
  middle.TakeFromShelf();
  EXPECT_EQ(At(shelf, 0, 1), nullptr);
  // Both neighbours change while the middle item is away: the left one is destroyed and the right
  // place gets another item. The return must go by the item's own place and not by what stands
  // around it.
  At(shelf, 0, 0)->DestroyWares();
  // Written straight into the slot, so this item is now listed in both rows, and it can still be
  // found in row 1 below.
  shelf.shelfSlotList[0].waresInRowSlot[2] = At(shelf, 1, 0);
  middle.PutBackInSlot();
  EXPECT_EQ(At(shelf, 0, 1), &middle);

  // Product 7 carries its mesh on the root and gets the (never lit) outline; 8 has a mesh child.
  WaresController& rooted = *At(shelf, 1, 0);
  WaresController& child = *At(shelf, 1, 2);
  // The numbers given to Lay are not the goods' waresID: the item laid as 0 has ID 7, the one laid
  // as 1 has ID 8.
  ASSERT_EQ(rooted.waresID, 7);
  ASSERT_EQ(child.waresID, 8);
  auto* outline = rooted.Owner().GetComponent<engine::OutlineHighlight>();
  ASSERT_NE(outline, nullptr);
  EXPECT_FALSE(outline->highlighted);
  EXPECT_EQ(rooted.meshRenderer.Get(), rooted.Owner().GetComponent<engine::MeshRenderer>());
  EXPECT_EQ(child.Owner().GetComponent<engine::OutlineHighlight>(), nullptr);
  EXPECT_EQ(&child.meshRenderer->Owner(), &child.GetTransform().Child(0)->Owner());

  // Each item tints its own materials only.
  child.SetShaded();
  EXPECT_TRUE(Shaded(child));
  EXPECT_TRUE(Lit(*At(shelf, 0, 1)));
}

}  // namespace
