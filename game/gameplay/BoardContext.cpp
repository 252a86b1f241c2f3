/*
 * Finds or creates the active scene's shared context, caches it, and supplies default settings
 * when none are set.
 */
#include "game/gameplay/BoardContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

BoardContext* BoardContext::Instance() {
  if (!instance_) {
    engine::Scene* scene = engine::Scene::Active();
    if (!scene) return nullptr;
    instance_ = scene->FindObjectOfType<BoardContext>(true);
    if (!instance_) instance_ = scene->CreateObject("BoardContext")->AddComponent<BoardContext>();
  }
  return instance_.Get();
}

// The fallback is static so the returned reference outlives the call.
const GamePlaySetting& BoardContext::Setting() const {
  static const GamePlaySetting defaults;
  return setting ? *setting : defaults;
}

}  // namespace game
