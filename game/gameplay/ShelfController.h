#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/gameplay/ShelfSlot.h"

namespace game {

class ShelfContainer;
class WaresController;

// One shelf of a level's layout: its rows of places, front row first, and the shelf-level
// moves: building and re-laying rows, rows coming forward, the checks after a move and the
// clearing of a triple. Only the front row is played.
class ShelfController : public engine::Component {
 public:
  enum class ShelfType { TRIPLE = 0, SINGLE = 1 };

  static constexpr int SINGLE_ROWS = 4;
  static constexpr float ADVANCE_SECONDS = 0.15f;
  static constexpr float SETTLE_SECONDS = 0.2f;
  static constexpr float CLEAR_DELAY = 0.25f;
  static constexpr float CLEAR_SLIDE_SECONDS = 0.15f;
  static constexpr const char* POINT_PREFIX = "Place";
  static constexpr const char* POINT_SEPARATOR = "_";
  static constexpr const char* FRONT_POINT_PREFIX = "FrontPlace";
  static constexpr glm::vec4 DROP_GLOW{0.6f, 1.0f, 0.55f, 0.12f};  // rgb, width in alpha

  int colSize = 0;
  int deptSize = 0;
  engine::Handle<ShelfContainer> container;
  std::vector<ShelfSlot> shelfSlotList;
  ShelfType type = ShelfType::TRIPLE;

  void BuildSlots();
  void AddEmptyFrontRow();
  void CompactRows();
  void RelayoutRows();
  // The nearest empty front place to a world position (ties keep the lower index), or -1.
  int FindNearestEmptySlot(const glm::vec3& position) const;
  void AdvanceRows();
  void AdvanceSingleColumn();
  void SetAllIdle();

  // After a move took an item from this shelf or put one into it.
  void CheckShelf();
  void ClearTriple();

  // The live item at a front place, or null.
  WaresController* FrontItem(int place) const;
  // True from ClearTriple until the cleared goods are gone.
  bool IsClearing() const;
  // Whether a drop of a held item here would be taken: a TRIPLE shelf with a free front place.
  bool AcceptsDrop() const;
  // The glow round the shelf a held item would drop into.
  void SetDropHighlight(bool on);
  bool IsDropHighlighted() const;

 private:
  void ReadBoardSizes();
  engine::GameObject* CreatePoint(const std::string& name, const glm::vec3& local);
  // Places row i's points and goods at depth i, with its look and visibility.
  void LayOutRow(ShelfSlot& row, int depth);
  void RemoveRow(size_t index);
  void OnLeftItemCleared(const engine::Handle<WaresController>& left);
  void OnTripleMerged(const std::array<engine::Handle<WaresController>, 3>& cleared);

  std::array<glm::vec3, 3> frontPoints_{};
};

}  // namespace game
