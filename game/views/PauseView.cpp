#include "game/views/PauseView.h"

#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"

namespace game {
namespace {

void ShowSwitch(const engine::Handle<engine::GameObject>& on,
                const engine::Handle<engine::GameObject>& off, bool isOn) {
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
}

}  // namespace

void PauseView::InitView() {
  AudioManager* audio = AudioManager::instance.Get();
  if (!audio) return;
  ShowSwitch(musicOn, musicOff, audio->musicState == 1);
  ShowSwitch(soundOn, soundOff, audio->soundState == 1);
  ShowSwitch(vibrationOn, vibrationOff, audio->hapticState == 1);
}

void PauseView::HideView() {
  // However it closes, a tap during the fade-out is no answer.
  answered_ = true;
  BaseView::HideView();
}

void PauseView::ShowView() {
  answered_ = false;
  BaseView::ShowView();
  InitView();
  GameManager::Instance()->currentState = GAME_STATE::IN_GAME_POPUP;
}

bool PauseView::Answer() {
  if (answered_) return false;
  answered_ = true;
  return true;
}

void PauseView::Continue() {
  PlayButtonSound();
  if (!Answer()) return;
  HideView();
  // A triple that was still clearing when the game paused may have won the level meanwhile:
  // a cleared level must not run on.
  GameManager* manager = GameManager::Instance();
  if (manager->currentState == GAME_STATE::IN_GAME_POPUP)
    manager->currentState = GAME_STATE::IN_GAME;
}

void PauseView::Replay() {
  PlayButtonSound();
  if (!Answer()) return;
  HideView();
  GameManager::Instance()->ReplayLevel();
}

void PauseView::BackToHome() {
  PlayButtonSound();
  if (!Answer()) return;
  HideView();
  GameManager::Instance()->BackToHome();
}

void PauseView::ToggleSound() {
  AudioManager* audio = AudioManager::instance.Get();
  if (!audio) return;
  const bool on = audio->soundState != 1;
  ShowSwitch(soundOn, soundOff, on);
  audio->SetSound(on);
}

void PauseView::ToggleMusic() {
  AudioManager* audio = AudioManager::instance.Get();
  if (!audio) return;
  const bool on = audio->musicState != 1;
  ShowSwitch(musicOn, musicOff, on);
  audio->SetMusic(on);
}

void PauseView::ToggleHaptic() {
  AudioManager* audio = AudioManager::instance.Get();
  if (!audio) return;
  const bool on = audio->hapticState != 1;
  ShowSwitch(vibrationOn, vibrationOff, on);
  audio->SetHaptic(on);
}

}  // namespace game
