/*
 * Builds boards from real levels or from rows laid out by hand, reads back the shelves, rows and
 * goods and compares them with what the level asks for. Goods are counted by product id, or
 * printed as text with one line for each place so that two boards can be compared as strings.
 * Product ids come from the list that board preparation fills, so they are asked for only after a
 * start or a layout. The game's random source is seeded at the start, and some tests copy it or
 * repeat a level with other seeds.
 */
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "tests/game/gameplay/BoardFixture.h"

namespace {

using boardtest::E;

class BoardGenerationTest : public boardtest::BoardFixture {
 protected:
  // Every product on the board, counted by id, from the shelves as they were built.
  std::map<int, int> GoodsOnBoard() {
    std::map<int, int> count;
    // The braces hold addresses, so neither list is copied. Empty places are skipped and a product
    // that is not on the board gets no entry, so two triples of product 7 alone give {7: 6}.
    for (const auto* list : {&Board().shelfControllerList, &Board().singlePushControllerList}) {
      for (const auto& shelf : *list) {
        for (const auto& row : shelf->shelfSlotList) {
          for (const auto& entry : row.waresInRowSlot) {
            if (entry) ++count[entry->waresID];
          }
        }
      }
    }
    return count;
  }

  // The piece after the last newline is kept even when it is empty, so the result has one line
  // more than the text has newlines: "\nA\nB" gives "", "A", "B".
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
      lines.push_back(text.substr(from, at - from));
      from = at + 1;
    }
    lines.push_back(text.substr(from));
    return lines;
  }

  // All that the game reads or draws of every goods item, place by place, objects depth first.
  std::string DescribeGoods() {
    std::string text;
    auto add = [&](const char* format, auto... values) {
      char line[160];
      // snprintf writes at most 159 characters and the terminator, so a long object name cannot
      // run past the buffer.
      std::snprintf(line, sizeof line, format, values...);
      text += line;
    };
    // A lambda cannot name itself, so it is handed in as self to walk the children. The return
    // type is written out because the recursive call comes before it could be deduced.
    auto describe = [&](auto& self, const engine::GameObject& o) -> void {
      const engine::Transform& t = o.GetTransform();
      const glm::vec3 p = t.Position();
      const glm::vec3 s = t.LocalScale();
      const glm::vec4 q(t.LocalRotation().x, t.LocalRotation().y, t.LocalRotation().z,
                        t.LocalRotation().w);
      // The position is in the world and thus shows a wrong parent too, while turn and scale are
      // the object's own. Rounding to four decimals hides smaller float differences between two
      // builds.
      add(" [%s layer %d active %d components %zu at %.4f %.4f %.4f turn %.4f %.4f %.4f %.4f"
          " scale %.4f %.4f %.4f",
          o.name.c_str(), o.layer, o.ActiveInHierarchy() ? 1 : 0, o.Components().size(), p.x, p.y,
          p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z);
      if (const auto* r = o.GetComponent<engine::MeshRenderer>()) {
        add(" mesh %s drawn %d", r->mesh.c_str(), r->enabled ? 1 : 0);
        for (const engine::Material& m : r->materials) {
          for (const char* key : {"baseColor", "depthCue", "fade"}) {
            const glm::vec4 c = m.GetColor(key);
            add(" %s %.3f %.3f %.3f %.3f", key, c.r, c.g, c.b, c.a);
          }
        }
      }
      if (const auto* h = o.GetComponent<engine::OutlineHighlight>()) {
        add(" outline %d %d %.3f %.3f", h->enabled ? 1 : 0, h->highlighted ? 1 : 0, h->width,
            h->color.g);
      }
      if (const auto* box = o.GetComponent<engine::BoxCollider>()) {
        add(" collider %d", box->enabled ? 1 : 0);
      }
      // Children are written before the closing bracket, so the nesting of the brackets shows
      // which object hangs under which.
      for (const engine::Transform* child : t.Children()) self(self, child->Owner());
      text += "]";
    };
    for (const auto* list : {&Board().shelfControllerList, &Board().singlePushControllerList}) {
      for (const auto& shelf : *list) {
        for (const auto& row : shelf->shelfSlotList) {
          for (const auto& entry : row.waresInRowSlot) {
            if (!entry) {
              // An empty place still takes a line. Without it a missing item would shift all later
              // lines, and the comparison would blame the wrong places.
              text += "\n-";
              continue;
            }
            add("\n%d state %d place %d row %d cued %d drawn %d on %s", entry->waresID,
                static_cast<int>(entry->currentState), entry->colID, entry->deptID,
                entry->IsDepthCued() ? 1 : 0, entry->IsDrawn() ? 1 : 0,
                entry->shelfController ? entry->shelfController->Owner().name.c_str() : "none");
            describe(describe, entry->Owner());
          }
        }
      }
    }
    return text;
  }
};

// Both the first start and a replay must give the same three shelves, whatever the seed.
TEST_F(BoardGenerationTest, TheTutorialIsTheSameOnEveryStartAndDrawsNothing) {
  for (uint64_t seed : {1u, 7u, 4242u}) {
    Stop();
    save = engine::MakeMemoryStore();  // a first run each time: straight into level 1
    Start(1, seed);
    game::BoardGenerator& board = Board();
    const int a = Id(0), b = Id(1);
    // Two triples with one place free on each shelf: a stands once on the first shelf and twice on
    // the second, b once on the first and twice on the third.
    const std::vector<std::vector<int>> expected{{b, E, a}, {a, a, E}, {b, b, E}};
    for (int replay = 0; replay < 2; ++replay) {
      engine::Random before = runtime->GetRandom();
      board.ClearBoard();
      ASSERT_TRUE(board.StartLevel().ok());
      // The copy was taken before the level started, so both sources give the same next number
      // only if the start drew nothing in between. The extra draw made here does no harm, as the
      // next replay takes a new copy.
      EXPECT_EQ(before.NextU64(), runtime->GetRandom().NextU64()) << "seed " << seed;
      ASSERT_EQ(board.shelfControllerList.size(), 3u);
      for (int s = 0; s < 3; ++s) {
        const game::ShelfController& shelf = Triple(s);
        ASSERT_EQ(shelf.shelfSlotList.size(), 1u) << "the empty rows behind are gone";
        std::vector<int> front;
        for (int c = 0; c < 3; ++c)
          front.push_back(shelf.FrontItem(c) ? shelf.FrontItem(c)->waresID : E);
        EXPECT_EQ(front, expected[s]) << "seed " << seed << " shelf " << s;
      }
    }
  }
}

// Draws 300 times and collects the distinct product lists seen. If ten lists were equally likely,
// a given one would be missed with a chance of 0.9^300, about 2e-14, so a gap means that a set
// cannot be drawn.
TEST_F(BoardGenerationTest, ARandomProductSetIsNeverTheFirst) {
  Start(2);
  game::BoardGenerator& board = Board();
  const std::vector<int> first = board.productSetData.productSetList.front().productList;
  std::set<std::vector<int>> drawn;
  for (int i = 0; i < 300; ++i) {
    board.ClearBoard();
    // Set after ClearBoard and before PrepareProducts, which reads it to choose the product list.
    board.currentLv.dynamicProductSet = game::BoardGenerator::RANDOM_PRODUCT_SET;
    ASSERT_TRUE(board.PrepareProducts().ok());
    EXPECT_NE(board.productIDList, first);
    drawn.insert(board.productIDList);
  }
  EXPECT_EQ(drawn.size(), board.productSetData.productSetList.size() - 1)
      << "every other set can be drawn";
}

// Authored levels of every kind (with and without single shelves, random sets, deep shelves):
// the goods on the board are exactly the level's triples.
TEST_F(BoardGenerationTest, EveryLevelHoldsExactlyItsTriples) {
  for (int level : {2, 15, 42, 77, 120, 163, 200}) {
    for (uint64_t seed : {3u, 11u}) {
      Stop();
      save = engine::MakeMemoryStore();
      Start(level, seed);
      ASSERT_TRUE(Board().shelfRoot) << "level " << level;
      int total = 0;
      for (const auto& [id, count] : GoodsOnBoard()) {
        // A product may appear in several triples, so its count is a multiple of three and not
        // always three. Counts of 6 and 3 add up to 9, which fits a totalProductCount of 3.
        EXPECT_EQ(count % 3, 0) << "level " << level << " product " << id;
        total += count;
      }
      EXPECT_EQ(total, 3 * Board().currentLv.totalProductCount) << "level " << level;
      for (const auto& shelf : Board().shelfControllerList) {
        const auto& rows = shelf->shelfSlotList;
        // The front row is left out, since it may be empty while the shelf stays in use.
        for (size_t r = 1; r < rows.size(); ++r) {
          bool any = false;
          for (const auto& e : rows[r].waresInRowSlot) any = any || static_cast<bool>(e);
          EXPECT_TRUE(any) << "level " << level << ": no wholly empty row stays behind";
        }
      }
    }
  }
}

// Lays one board twice and spoils each item in between. The description of the goods made new
// serves as the expected result, so a property that a reused item fails to reset shows up as a
// differing line.
TEST_F(BoardGenerationTest, GoodsKeptFromAClearedBoardStartTheNextLikeNewOnes) {
  // Products 0 and 3 carry their mesh on the item itself, 1 and 2 on a child.
  const std::vector<boardtest::Shelf> shelves{
      {{0, 1, 3}, {2, 0, E}}, {{3, 3, 1}, {1, 2, 0}}, {{2, E, 3}, {0, 0, 0}}, {{1, 2, E}}};
  // Started on a level of other products, so the first board's goods are made new.
  Start(WITH_SINGLE);
  Lay(FOUR_SHELVES, shelves);
  // The same number of steps runs before both descriptions, so anything still settling is compared
  // at the same moment.
  harness->Advance(20);
  const std::string fresh = DescribeGoods();

  // Everything play leaves on an item: looks, a running move, pose, flags, handles to it.
  std::set<const engine::GameObject*> first;
  // The handles must go dead when the board is cleared, although the objects are kept. The raw
  // addresses in the set are only compared later, not followed, to recognise a reused object.
  std::vector<engine::Handle<game::WaresController>> held;
  for (const auto& shelf : Board().shelfControllerList) {
    for (const auto& row : shelf->shelfSlotList) {
      for (const auto& entry : row.waresInRowSlot) {
        game::WaresController* w = entry.Get();
        if (!w) continue;
        first.insert(&w->Owner());
        held.emplace_back(w);
        // Each item gets the look of the other kind of row: front items take depth 1, those behind
        // take 0. Giving an item its own look would leave nothing to reset.
        w->ApplyDepthLook(w->deptID == 0 ? 1 : 0);
        w->SetDrawn(!w->IsDrawn());
        w->currentState = game::WaresController::STATE::PROCESS;
        w->meshRenderer->materials.front().SetColor("fade", glm::vec4(0.5f));
        if (auto* h = w->meshRenderer->Owner().GetComponent<engine::OutlineHighlight>()) {
          h->highlighted = true;
        }
        // For products 0 and 3 this is the item's own transform, for 1 and 2 that of the child, so
        // both kinds of item have their pose spoiled.
        engine::Transform& drawn = w->meshRenderer->GetTransform();
        drawn.SetLocalScale(glm::vec3(1.7f));
        // This move is not handed to TrackMove while the next one is, so clearing has to deal with
        // both. Their length of 5 keeps them running when the board is cleared a few steps later.
        engine::TweenLocalMove(drawn, glm::vec3(0.3f), 5.0f);
        w->TrackMove(engine::TweenLocalMove(w->GetTransform(), glm::vec3(4.0f), 5.0f));
        w->Owner().layer = 3;
        if (auto* box = w->Owner().GetComponent<engine::BoxCollider>()) box->enabled = false;
      }
    }
  }
  harness->Advance(5);
  Board().ClearBoard();
  for (const auto& h : held) EXPECT_FALSE(h) << "a handle to a cleared item still reads it";

  Lay(FOUR_SHELVES, shelves);
  harness->Advance(20);
  const std::vector<std::string> now = Lines(DescribeGoods());
  const std::vector<std::string> before = Lines(fresh);
  ASSERT_EQ(now.size(), before.size());
  for (size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i], before[i]) << "item " << i;
  size_t reused = 0;
  for (const auto& shelf : Board().shelfControllerList) {
    for (const auto& row : shelf->shelfSlotList) {
      for (const auto& entry : row.waresInRowSlot) reused += entry && first.count(&entry->Owner());
    }
  }
  // Without this the comparison would also pass if the goods were simply made again. The layout
  // has 21 places in 7 rows, 3 of them empty, so 18 objects must return.
  EXPECT_EQ(reused, first.size()) << "the second board made its goods anew";
}

TEST_F(BoardGenerationTest, ContentThatCannotMakeABoardIsAnErrorNotACrash) {
  Start(6);
  game::BoardGenerator& board = Board();
  // Level 6 has one place of slack in its holes; without its front holes the goods run out.
  board.ClearBoard();
  Manager().currentLevel = 6;
  ASSERT_TRUE(board.ResolveLevel().ok());
  // Changed between ResolveLevel, which sets up the level, and GenerateTiles, which deals from it.
  // The steps are called one by one to make room for this change.
  board.currentLv.roundsEmptyPlaceCount = 0;
  ASSERT_TRUE(board.PrepareProducts().ok());
  engine::Status fill = board.GenerateTiles();
  ASSERT_FALSE(fill.ok());
  EXPECT_NE(fill.message().find("ran out"), std::string::npos) << fill.message();

  // A product whose goods template is missing leaves an empty template entry and fails.
  board.ClearBoard();
  for (auto& set : board.productSetData.productSetList) {
    if (set.ID == 3) set.productList.push_back(999);
  }
  engine::Status missing = board.StartLevel();
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.message().find("Ware999"), std::string::npos) << missing.message();
  // The failed product keeps its place in the list: four real products and the added 999 make five
  // entries, and the null one is last because 999 was appended last.
  EXPECT_EQ(board.waresTemplateList.size(), 5u);
  EXPECT_EQ(board.waresTemplateList.back(), nullptr);

  // The game survives it: the level is refused and the player goes home.
  Manager().PlayLevel();
  EXPECT_EQ(Manager().currentState, game::GAME_STATE::IN_HOME);
  EXPECT_FALSE(Board().shelfRoot);
}

}  // namespace
