#include "engine/render/ParticleSystem.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/scene/Subsystems.h"

namespace game {
namespace {

engine::ParticleSystem* Effect(SceneContext& context, engine::Transform& parent,
                               const std::string& name, const std::string& preset,
                               float duration) {
  engine::GameObject* object = context.scene.CreateObject(name, &parent);
  auto* effect = object->AddComponent<engine::ParticleSystem>();
  effect->preset = preset;
  effect->duration = duration;
  return effect;
}

}  // namespace

BoardObjects BuildBoard(SceneContext& context, ProductSet products) {
  BoardObjects objects;
  engine::GameObject* effects = context.scene.CreateObject("Effects");
  objects.comboVfx = Effect(context, effects->GetTransform(), "ComboVfx", "combo_burst", 1.0f);
  objects.winVfx = Effect(context, effects->GetTransform(), "WinVfx", "firework", 2.5f);
  objects.winVfx->Owner().SetActive(false);

  engine::GameObject* boardObject = context.scene.CreateObject("Board");
  objects.board = boardObject->AddComponent<BoardGenerator>();
  objects.board->productSetData = std::move(products);
  return objects;
}

}  // namespace game
