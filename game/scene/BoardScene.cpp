/*
 * Creates the board with its effects, then connects what happens on it to sounds, effects and the
 * game's counters. BuildBoard runs first and returns its pointers in BoardObjects; WireBoard takes
 * them together with the manager, audio, view and stars, which must exist by then. A cleared
 * triple travels through one signal with four listeners, while the touch and the boosters raise
 * signals of their own. The board's components share the manager's settings by pointer, so the
 * manager has to outlive their use of them.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Services.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/Effects.h"
#include "game/data/Sprites.h"
#include "game/gameplay/BoardBoosters.h"
#include "game/gameplay/BoardContext.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/gameplay/BoardTouch.h"
#include "game/gameplay/ClearVfx.h"
#include "game/gameplay/Layers.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerSettings.h"
#include "game/scene/Subsystems.h"
#include "game/views/FlyingStarRoot.h"
#include "game/views/GameView.h"

namespace game {
namespace {

// Plays the combo burst at `place`, in its calm form when motion is reduced.
void PlayComboBurst(engine::ParticleSystem& burst, const glm::vec3& place) {
  // The preset is chosen at each play and not when the effect is built, so a changed motion
  // setting counts from the next burst.
  burst.preset = Effects::Look(Effects::COMBO_BURST, PlayerSettings::CurrentMotion().Flashes());
  burst.GetTransform().SetPosition(place);
  burst.Play();
}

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
  objects.comboVfx =
      Effect(context, effects->GetTransform(), "ComboVfx", Effects::COMBO_BURST, 1.0f);
  objects.winVfx = Effect(context, effects->GetTransform(), "WinVfx", Effects::FIREWORK, 2.5f);
  // The whole object starts inactive and must be activated before the fireworks can be seen. The
  // combo burst stays active, since it is replayed throughout a level.
  objects.winVfx->Owner().SetActive(false);
  objects.clearVfx = ClearFlash(context, effects->GetTransform());

  engine::GameObject* boardObject = context.scene.CreateObject("Board");
  objects.board = boardObject->AddComponent<BoardGenerator>();
  objects.context = boardObject->AddComponent<BoardContext>();
  objects.context->board = objects.board;
  // The set came in by value, so moving it hands the data to the board without another copy.
  objects.board->productSetData = std::move(products);
  // Right after the board, so the touch steps where the board's own step was.
  objects.touch = boardObject->AddComponent<BoardTouch>();
  objects.touch->shelfLayerMask = engine::LayerMask::Of(Layers::SHELF);
  objects.touch->waresLayerMask = engine::LayerMask::Of(Layers::WARES);
  objects.boosters = boardObject->AddComponent<BoardBoosters>();
  objects.boosters->board = objects.board;
  // Board and touch point at each other, as do board and boosters, so these links can be made only
  // after the components exist.
  objects.touch->board = objects.board;
  objects.board->touch = objects.touch;
  engine::GameObject* shadow = context.scene.CreateObject("HeldShadow", &effects->GetTransform());
  objects.touch->heldShadow = shadow->AddComponent<engine::BlobShadow>();
  // Only the component is off; its object stays active, so setting enabled is enough to show the
  // shadow.
  objects.touch->heldShadow->enabled = false;
  objects.board->boosters = objects.boosters;
  return objects;
}

void WireBoard(const BoardObjects& board, GameManager& manager, AudioManager& audio, GameView& view,
               FlyingStarRoot& stars) {
  BoardContext& context = *board.context;
  // A pointer and not a copy: the context, board, touch and boosters all see a change to the
  // manager's settings at once.
  context.setting = &manager.gamePlaySetting;
  engine::Signal<const glm::vec3&>& cleared = context.events.tripleCleared;

  // The order is the order players see and hear: the burst and the flash, the sound and the
  // buzz, then the count, and the stars of a combo last, since they fly by the new count.
  const engine::Handle<engine::ParticleSystem> combo = board.comboVfx;
  const engine::Handle<ClearVfx> flash = board.clearVfx;
  const engine::Handle<GameManager> settings = &manager;
  cleared.Connect(context.Owner(), [combo, flash, settings](const glm::vec3& place) {
    // With a tile height of 2, the burst plays 1 above the place and the flash 2 above it, both 1
    // further along z. If the manager is gone the height counts as 0 and the effects still play.
    const float tileY = settings ? settings->gamePlaySetting.tileSizeY : 0.0f;
    if (combo) PlayComboBurst(*combo, place + glm::vec3(0.0f, 0.5f * tileY, 1.0f));
    if (flash) {
      flash->GetTransform().SetLocalPosition(place + glm::vec3(0.0f, tileY, 1.0f));
      flash->PlayClearEffect();
    }
  });
  cleared.Connect(audio.Owner(), [sound = engine::Handle<AudioManager>(&audio)](const glm::vec3&) {
    if (!sound) return;
    sound->PlayComboSound();
    // The sound plays in any case; the buzz needs a hapticState of exactly 1.
    if (sound->hapticState == 1) sound->GetServices().haptics->PlayMediumImpact();
  });
  cleared.Connect(view.Owner(), [hud = engine::Handle<GameView>(&view)](const glm::vec3&) {
    if (hud) hud->OnTripleCleared();
  });
  const engine::Handle<GameView> hud = &view;
  cleared.Connect(stars.Owner(), [hud, settings, flyer = engine::Handle<FlyingStarRoot>(&stars)](
                                     const glm::vec3& place) {
    // A single clear, with a count of 1, sends no stars; a count of 2 is the first that does, and
    // FlyStars receives that count.
    if (!hud || !hud->combo || !flyer || hud->combo->comboCount <= 1) return;
    const float tileY = settings ? settings->gamePlaySetting.tileSizeY : 0.0f;
    flyer->FlyStars(place + glm::vec3(0.0f, 0.5f * tileY, 1.0f), hud->combo->comboCount);
  });

  // What the board's touch and boosters raise.
  const engine::Handle<GameManager> game(&manager);
  board.board->setting = &manager.gamePlaySetting;
  board.touch->setting = &manager.gamePlaySetting;
  board.boosters->setting = &manager.gamePlaySetting;
  board.boosters->hintArea = view.boardArea;

  // Asked through a function, so the board gets the manager's answer at the time of the call;
  // without a manager it is level 1.
  board.board->levelToPlay = [game] { return game ? game->LevelToPlay() : 1; };
  // Input is refused in every state but IN_GAME, and also once the manager is gone.
  board.touch->takesInput = [game] { return game && game->currentState == GAME_STATE::IN_GAME; };

  const engine::Handle<GameView> inGame = &view;
  // The release alone hides the tutorial; whether the drop was accepted plays no part.
  board.touch->releasedOverShelf.Connect(manager, [game, inGame](ShelfController&) {
    if (game->currentLevel != BoardGenerator::TUTORIAL_LEVEL) return;
    if (inGame) inGame->HideTutorial();
  });
  // The audio manager is looked up at each drop, so a missing one only means silence.
  board.touch->dropAccepted.Connect(manager, [](ShelfController&) {
    AudioManager* audio = AudioManager::instance.Get();
    if (audio && audio->selectItemSound) audio->selectItemSound->Play();
  });
  // A hinted triple counts as cleared at once, with the clear's sound; its effect plays where
  // the goods vanish.
  board.boosters->hintCleared.Connect(manager, [inGame] {
    // This listener repeats the sound and the count by itself, without the buzz and the flying
    // stars of an ordinary clear.
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayComboSound();
    if (inGame) inGame->OnTripleCleared();
  });
  board.boosters->hintLanded.Connect(manager, [game](glm::vec3 point) {
    // The effects are read from the manager here, so its comboVfx and clearVfx must be set for
    // anything to play. The point is used as given, with no tile offset.
    if (engine::ParticleSystem* combo = game->comboVfx.Get()) PlayComboBurst(*combo, point);
    if (ClearVfx* flash = game->clearVfx.Get()) {
      flash->GetTransform().SetLocalPosition(point);
      flash->PlayClearEffect();
    }
  });
}

}  // namespace game
