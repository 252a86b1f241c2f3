/*
 * Runs the pause pop-up's buttons and switches. Continue, Replay and BackToHome share one path:
 * sound, Answer, HideView, then a call to GameManager. The answered_ flag, cleared by ShowView,
 * lets one of them through per showing. The three switches leave that flag alone and act on
 * AudioManager directly.
 */
#include "game/views/PauseView.h"

#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"
#include "game/views/SettingSwitch.h"

namespace game {
void PauseView::InitView() {
  AudioManager* audio = AudioManager::instance.Get();
  if (!audio) return;
  // A state of 1 means on; any other value shows the switch as off.
  SettingSwitch::Show(musicOn, musicOff, audio->musicState == 1);
  SettingSwitch::Show(soundOn, soundOff, audio->soundState == 1);
  SettingSwitch::Show(vibrationOn, vibrationOff, audio->hapticState == 1);
}

void PauseView::HideView() {
  // However it closes, a tap during the fade-out is no answer.
  answered_ = true;
  BaseView::HideView();
}

void PauseView::ShowView() {
  // Without this the buttons would stay dead on the second showing, since HideView leaves the flag
  // set.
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
  // Has to follow Answer: HideView sets answered_ itself, so asking afterwards would refuse the
  // first tap too.
  HideView();
  // A triple still clearing when the game paused may have won the level or opened another
  // pop-up meanwhile.
  GameManager::Instance()->OnLevelPopupClosed();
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
  SettingSwitch::Toggle(audio->soundState == 1, soundOn, soundOff,
                        [audio](bool on) { audio->SetSound(on); });
}

void PauseView::ToggleMusic() {
  AudioManager* audio = AudioManager::instance.Get();
  if (!audio) return;
  SettingSwitch::Toggle(audio->musicState == 1, musicOn, musicOff,
                        [audio](bool on) { audio->SetMusic(on); });
}

void PauseView::ToggleHaptic() {
  AudioManager* audio = AudioManager::instance.Get();
  if (!audio) return;
  SettingSwitch::Toggle(audio->hapticState == 1, vibrationOn, vibrationOff,
                        [audio](bool on) { audio->SetHaptic(on); });
}

}  // namespace game
