#include "game/views/SettingView.h"

#include "engine/core/Services.h"
#include "engine/platform/AppServices.h"
#include "game/managers/AudioManager.h"

namespace game {
namespace {

void ShowSwitch(const engine::Handle<engine::GameObject>& on,
                const engine::Handle<engine::GameObject>& off, bool isOn) {
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
}

}  // namespace

void SettingView::InitView() {
  if (AudioManager* audio = AudioManager::instance.Get()) {
    ShowSwitch(musicOn, musicOff, audio->musicState != 0);
    ShowSwitch(soundOn, soundOff, audio->soundState != 0);
    ShowSwitch(vibrationOn, vibrationOff, audio->hapticState != 0);
  }
  if (txtVersionNumber) txtVersionNumber->text = VERSION_PREFIX + GetServices().app->Version();
}

void SettingView::ShowView() {
  BaseView::ShowView();
  InitView();
}

void SettingView::HideView() {
  // The close button is bound here directly, so this is where its one button sound plays.
  FadeOut();
  PlayButtonSound();
}

void SettingView::ToggleMusic() {
  AudioManager* audio = AudioManager::instance.Get();
  if (!audio) return;
  const bool on = audio->musicState == 0;
  ShowSwitch(musicOn, musicOff, on);
  audio->SetMusic(on);
}

void SettingView::ToggleSound() {
  AudioManager* audio = AudioManager::instance.Get();
  if (!audio) return;
  const bool on = audio->soundState == 0;
  ShowSwitch(soundOn, soundOff, on);
  audio->SetSound(on);
}

void SettingView::ToggleHaptic() {
  AudioManager* audio = AudioManager::instance.Get();
  if (!audio) return;
  const bool on = audio->hapticState == 0;
  ShowSwitch(vibrationOn, vibrationOff, on);
  audio->SetHaptic(on);
}

void SettingView::Open(const std::string& url) {
  PlayButtonSound();
  GetServices().app->OpenUrl(url);
}

void SettingView::Rate() { Open(androidGameUrl); }

void SettingView::Term() { Open(termUrl); }

void SettingView::Policy() { Open(privacyUrl); }

void SettingView::ContactUs() { Open(contactUrl); }

void SettingView::QuitGame() {
  PlayButtonSound();
  GetServices().app->Quit();
}

}  // namespace game
