#pragma once

#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "game/scene/UiKit.h"

namespace game {

class AudioManager;
class GameManager;

// What the per-subsystem builders of the game scene share while it is built.
struct SceneContext {
  engine::Runtime& runtime;
  engine::Scene& scene;
  UiKit ui;
  engine::Transform* canvas = nullptr;  // the interface canvas, parent of every view
  GameManager* manager = nullptr;       // created first, wired last
  AudioManager* audio = nullptr;
};

}  // namespace game
