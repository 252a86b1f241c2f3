#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "game/data/GamePlaySetting.h"
#include "game/gameplay/HintFlight.h"
#include "game/gameplay/Motion.h"

namespace engine {
class RectTransform;
}

namespace game {

class BoardGenerator;
class ShelfController;
struct HintItem;

// The two boosters that act on the board's TRIPLE shelves: the hint takes one triple off the
// board as if it had been cleared, the shuffle reorders every shelf's rows.
class BoardBoosters : public engine::Component {
 public:
  static constexpr float HINT_FLIGHT_SECONDS = 0.25f;
  static constexpr float HINT_SECONDS = 1.0f;

  // Set when the scene is built.
  engine::Handle<BoardGenerator> board;      // whose shelves
  const GamePlaySetting* setting = nullptr;  // the tile size the hinted goods fly apart by
  // The part of the screen where the board shows between the interface bands: the hinted goods
  // fly inside it (HintFlight). Without it they take their preferred points.
  engine::Handle<engine::RectTransform> hintArea;
  const Motion* motion = nullptr;  // set by the scene; shortens the hint's flight when reduced

  // A hint found its triple: it counts as cleared now.
  engine::Signal<> hintCleared;
  // The hinted goods are gone, HINT_SECONDS later; where their effect plays.
  engine::Signal<glm::vec3> hintLanded;
  engine::Signal<> boardShuffled;

  void ApplyHint();
  void ShuffleBoard();
  void ShuffleShelfRows(ShelfController& shelf);
  // A hint still in flight belonged to a board that is gone.
  void CancelHint() { StopAllRoutines(); }

 private:
  // Where the hint sends the goods it found, on this screen.
  HintFlight PlanHintFlight(const std::vector<HintItem>& found) const;
};

}  // namespace game
