#include "engine/audio/AudioSource.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/BoardBoosters.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/gameplay/BoardTouch.h"
#include "game/gameplay/ClearVfx.h"
#include "game/gameplay/Layers.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/scene/Sprites.h"
#include "game/scene/Subsystems.h"
#include "game/views/GameView.h"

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
  // Right after the board, so the touch steps where the board's own step was.
  objects.touch = boardObject->AddComponent<BoardTouch>();
  objects.touch->shelfLayerMask = engine::LayerMask::Of(Layers::SHELF);
  objects.touch->waresLayerMask = engine::LayerMask::Of(Layers::WARES);
  objects.boosters = boardObject->AddComponent<BoardBoosters>();
  objects.boosters->board = objects.board;
  objects.board->touch = objects.touch;
  objects.board->boosters = objects.boosters;
  return objects;
}

namespace {

GameView* InGameView(const GameManager& manager) {
  UIManager* ui = manager.uiManager.Get();
  return ui ? ui->gameView.Get() : nullptr;
}

}  // namespace

void WireBoard(const BoardObjects& board, GameManager& manager) {
  const engine::Handle<GameManager> game(&manager);
  board.board->setting = &manager.gamePlaySetting;
  board.touch->setting = &manager.gamePlaySetting;
  board.boosters->setting = &manager.gamePlaySetting;
  if (GameView* view = InGameView(manager)) board.boosters->hintArea = view->boardArea;

  board.board->levelToPlay = [game] { return game ? game->currentLevel : 1; };
  board.touch->takesInput = [game] { return game && game->currentState == GAME_STATE::IN_GAME; };

  board.touch->releasedOverShelf.Connect(manager, [game](ShelfController&) {
    if (game->currentLevel != BoardGenerator::TUTORIAL_LEVEL) return;
    if (GameView* view = InGameView(*game)) view->HideTutorial();
  });
  board.touch->dropAccepted.Connect(manager, [](ShelfController&) {
    AudioManager* audio = AudioManager::instance.Get();
    if (audio && audio->selectItemSound) audio->selectItemSound->Play();
  });
  // A hinted triple counts as cleared at once, with the clear's sound; its effect plays where
  // the goods vanish.
  board.boosters->hintCleared.Connect(manager, [game] {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayComboSound();
    if (GameView* view = InGameView(*game)) view->OnTripleCleared();
  });
  board.boosters->hintLanded.Connect(manager, [game](glm::vec3 point) {
    if (engine::ParticleSystem* combo = game->comboVfx.Get()) {
      combo->GetTransform().SetPosition(point);
      combo->Play();
    }
    if (ClearVfx* flash = game->clearVfx.Get()) {
      flash->GetTransform().SetLocalPosition(point);
      flash->PlayClearEffect();
    }
  });
}

}  // namespace game
