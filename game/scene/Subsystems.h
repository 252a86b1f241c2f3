#pragma once

#include <nlohmann/json.hpp>

#include "game/data/ProductSet.h"
#include "game/scene/SceneContext.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class AdsControl;
class AudioManager;
class BoardBoosters;
class BoardContext;
class BoardGenerator;
class BoardTouch;
class ClearVfx;
class FlyingStarRoot;
class FreeAdsTimer;
class GameManager;
class GameView;
class LivesManager;
class UIManager;

// The board with its touch and boosters, and its effects (BoardScene.cpp).
struct BoardObjects {
  BoardGenerator* board = nullptr;
  BoardTouch* touch = nullptr;
  BoardBoosters* boosters = nullptr;
  BoardContext* context = nullptr;
  engine::ParticleSystem* comboVfx = nullptr;
  engine::ParticleSystem* winVfx = nullptr;
  ClearVfx* clearVfx = nullptr;
};
BoardObjects BuildBoard(SceneContext& context, ProductSet products);
// What the board reads of the game and who hears the board: the game manager's level, state
// and settings in; the effects, the sounds, the in-game view and the flying stars on its
// signals. After the manager has its views and effects.
void WireBoard(const BoardObjects& board, GameManager& manager, AudioManager& audio, GameView& view,
               FlyingStarRoot& stars);

// The flying stars over the in-game view (GameViewLayout.cpp).
FlyingStarRoot* BuildFlyingStarRoot(SceneContext& context);

// Connects what the game manager raises to the views that show it (ScreenWiring.cpp).
void WireScreens(GameManager& manager, const UIManager& ui);

// Lives, the free-ad allowance and the advertising control, on the managers object, and the
// built-in advertisement panel on its own canvas (TimersScene.cpp).
struct TimerObjects {
  LivesManager* lives = nullptr;
  FreeAdsTimer* freeAds = nullptr;
  AdsControl* ads = nullptr;
};
TimerObjects BuildTimersAndAds(SceneContext& context, engine::GameObject& managers);

}  // namespace game
