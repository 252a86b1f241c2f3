#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "game/data/GamePlaySetting.h"
#include "game/gameplay/Motion.h"

namespace game {

class BoardGenerator;

// What happened on the board, for the layers above it. The board raises these; the scene's
// builder decides who reacts (effects, sounds, the in-game view), so nothing on the board
// knows a manager or a view.
struct BoardEvents {
  // A triple merged and left its shelf; the world position of its middle place.
  engine::Signal<const glm::vec3&> tripleCleared;
};

// What the board's objects share and do not own: the play settings, the board itself and the
// events they raise. One per scene, on the board's object, set up by the scene's builder.
class BoardContext : public engine::Component {
 public:
  // The active scene's context, found on first use; made (with default settings) when the
  // scene has none, as for a shelf built outside the game scene.
  static BoardContext* Instance();

  // The settings of the running game; owned by the game manager, which outlives the board.
  const GamePlaySetting* setting = nullptr;
  engine::Handle<BoardGenerator> board;
  BoardEvents events;
  // The player's, set by the scene's builder; the goods' touch feel asks it.
  const Motion* motion = nullptr;

  const GamePlaySetting& Setting() const;

 private:
  static inline engine::Handle<BoardContext> instance_;
};

}  // namespace game
