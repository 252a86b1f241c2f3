#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/gameplay/BoardTouch.h"
#include "game/gameplay/ShelfController.h"
#include "game/gameplay/WaresController.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/views/GameView.h"
#include "tests/support/GameFixture.h"

namespace boardtest {

constexpr int E = -1;  // an empty place in a laid-out row
using Row = std::array<int, 3>;
using Shelf = std::vector<Row>;  // front row first

// The real game headless, with boards laid out by hand on a real layout and moves played with
// real touches at screen points from the real camera.
class BoardFixture : public testsupport::GameFixture {
 protected:
  // Level 3: four TRIPLE shelves, products 7, 8, 9, 10 (7 and 10 carry their mesh on the root).
  static constexpr int FOUR_SHELVES = 3;
  // Level 15: four TRIPLE shelves and one SINGLE shelf, products 6, 28, 31, 52 and 30.
  static constexpr int WITH_SINGLE = 15;

  game::BoardGenerator& Board() { return app->Board(); }
  game::BoardTouch& Touch() { return *Board().touch; }
  game::GameManager& Manager() { return app->Manager(); }
  game::GameView& View() { return *app->Ui().gameView; }
  game::ShelfController& Triple(int i) { return *Board().shelfControllerList.at(i); }
  game::ShelfController& Single(int i) { return *Board().singlePushControllerList.at(i); }
  const game::GamePlaySetting& Setting() { return Manager().gamePlaySetting; }

  // The product id of the level's k-th product.
  int Id(int k) { return Board().productIDList.at(static_cast<size_t>(k)); }

  // Replaces the board with the given rows on the level's layout; entries are indices of the
  // level's products (E for an empty place). Singles list four entries each, front first.
  void Lay(int level, const std::vector<Shelf>& shelves,
           const std::vector<std::array<int, 4>>& singles = {}) {
    if (!app) Start(level);
    game::BoardGenerator& board = Board();
    board.ClearBoard();
    harness->Advance(1);
    Manager().currentLevel = level;
    ASSERT_TRUE(board.ResolveLevel().ok());
    ASSERT_TRUE(board.PrepareProducts().ok());
    int depth = 1;
    for (const Shelf& s : shelves) depth = std::max(depth, static_cast<int>(s.size()));
    board.shelfDeepMax = depth;
    board.deal.cellListData.clear();
    for (int i = 0; i < board.shelfCount; ++i) {
      game::ShelfCell cell;
      for (int r = 0; r < depth; ++r) {
        game::ShelfTile tile;
        tile.tileList = {E, E, E};
        if (i < static_cast<int>(shelves.size()) && r < static_cast<int>(shelves[i].size())) {
          for (int c = 0; c < 3; ++c) tile.tileList[c] = ToId(shelves[i][r][c]);
        }
        cell.shelfTileList.push_back(tile);
      }
      board.deal.cellListData.push_back(cell);
    }
    board.deal.singlePushTileList.clear();
    for (int s = 0; s < board.singlePushCount; ++s) {
      for (int r = 0; r < 4; ++r) {
        board.deal.singlePushTileList.push_back(
            s < static_cast<int>(singles.size()) ? ToId(singles[s][r]) : E);
      }
    }
    board.BuildShelves();
    board.PlaceWares();
    harness->Advance(1);
  }

  // The product ids row by row (E where a place is empty), as product indices.
  std::vector<Row> Rows(const game::ShelfController& shelf) {
    std::vector<Row> rows;
    for (const game::ShelfSlot& slot : shelf.shelfSlotList) {
      Row row{E, E, E};
      for (size_t c = 0; c < slot.waresInRowSlot.size() && c < 3; ++c) {
        if (slot.waresInRowSlot[c]) row[c] = ToIndex(slot.waresInRowSlot[c]->waresID);
      }
      rows.push_back(row);
    }
    return rows;
  }
  game::WaresController* At(const game::ShelfController& shelf, int row, int place) {
    return shelf.shelfSlotList.at(row).waresInRowSlot.at(place).Get();
  }

  glm::vec2 Screen(const glm::vec3& world) {
    glm::vec3 s = engine::Camera::Main(runtime->GetScene())->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  glm::vec2 PointOf(const game::WaresController& item) {
    const auto* box = item.Owner().GetComponent<engine::BoxCollider>();
    return Screen(item.GetTransform().TransformPoint(box->center));
  }
  // Where the finger goes so that the item it drags hangs over a front place of a shelf.
  glm::vec2 DropPoint(const game::ShelfController& shelf, int place, float dragZ) {
    glm::vec3 p = shelf.shelfSlotList.front().warePointList.at(place)->GetTransform().Position();
    return Screen({p.x, p.y + 0.5f * Setting().tileSizeY, dragZ});
  }
  // Touch down on the item, then drag to the screen point and let go there.
  void DragToPoint(game::WaresController& item, glm::vec2 to) {
    const glm::vec2 from = PointOf(item);
    harness->TouchDown(from);
    for (int i = 1; i <= 3; ++i) harness->TouchMove(from + (to - from) * (i / 3.0f));
    harness->TouchUp(to);
  }
  void Drag(game::WaresController& item, const game::ShelfController& shelf, int place) {
    const glm::vec2 from = PointOf(item);
    harness->TouchDown(from);
    const float dragZ = item.GetTransform().Position().z;
    const glm::vec2 to = DropPoint(shelf, place, dragZ);
    for (int i = 1; i <= 3; ++i) harness->TouchMove(from + (to - from) * (i / 3.0f));
    harness->TouchUp(to);
  }
  int Plays(const std::string& clip) {
    int n = 0;
    for (const auto& play : runtime->Audio().Plays()) n += play.clip == clip ? 1 : 0;
    return n;
  }
  void Seconds(double s) { harness->AdvanceSeconds(s); }

 private:
  int ToId(int index) { return index == E ? E : Id(index); }
  int ToIndex(int id) {
    for (size_t k = 0; k < Board().productIDList.size(); ++k) {
      if (Board().productIDList[k] == id) return static_cast<int>(k);
    }
    return -100;
  }
};

}  // namespace boardtest
