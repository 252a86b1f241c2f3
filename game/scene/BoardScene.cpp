#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/gameplay/ClearVfx.h"
#include "game/gameplay/Layers.h"
#include "game/scene/Sprites.h"
#include "game/scene/Subsystems.h"

namespace game {
namespace {

engine::ParticleSystem* Effect(SceneContext& context, engine::Transform& parent,
                               const std::string& name, const std::string& preset, float duration) {
  engine::GameObject* object = context.scene.CreateObject(name, &parent);
  auto* effect = object->AddComponent<engine::ParticleSystem>();
  effect->preset = preset;
  effect->duration = duration;
  return effect;
}

ClearVfx* ClearFlash(SceneContext& context, engine::Transform& parent) {
  engine::GameObject* object = context.scene.CreateObject("ClearVfx", &parent);
  auto* sprite = object->AddComponent<engine::SpriteRenderer>();
  sprite->size = {2.0f, 2.0f};
  sprite->sortingOrder = 10;
  auto* flash = object->AddComponent<ClearVfx>();
  for (const char* name : Sprites::CLEAR_FLASHES) flash->spriteArr.emplace_back(name);
  return flash;
}

}  // namespace

BoardObjects BuildBoard(SceneContext& context, ProductSet products) {
  BoardObjects objects;
  // At the world origin, so the clear effect's local position is a world position.
  engine::GameObject* effects = context.scene.CreateObject("Effects");
  objects.comboVfx = Effect(context, effects->GetTransform(), "ComboVfx", "combo_burst", 1.0f);
  objects.winVfx = Effect(context, effects->GetTransform(), "WinVfx", "firework", 2.5f);
  objects.winVfx->Owner().SetActive(false);
  objects.clearVfx = ClearFlash(context, effects->GetTransform());

  engine::GameObject* boardObject = context.scene.CreateObject("Board");
  objects.board = boardObject->AddComponent<BoardGenerator>();
  objects.board->productSetData = std::move(products);
  objects.board->shelfLayerMask = engine::LayerMask::Of(Layers::SHELF);
  objects.board->waresLayerMask = engine::LayerMask::Of(Layers::WARES);
  return objects;
}

}  // namespace game
