/*
 * Draws the settings pop-up from the current state of the audio manager and the player settings,
 * and passes button presses back to them. Each showing runs InitView again, so the switches,
 * language name and version line follow changes made elsewhere. The toggles all read the present
 * state and let SettingSwitch draw and apply its opposite, while links, quitting and replay saving
 * go to the platform's app service.
 */
#include "game/views/SettingView.h"

#include "engine/core/Services.h"
#include "engine/platform/AppServices.h"
#include "game/managers/AudioManager.h"
#include "game/managers/PlayerSettings.h"
#include "game/views/SettingSwitch.h"
#include "game/views/TransferView.h"

namespace game {
void SettingView::InitView() {
  // If a manager is absent, its switches keep the look they already have. The audio states are
  // integers, and any value other than 0 counts as on.
  if (AudioManager* audio = AudioManager::instance.Get()) {
    SettingSwitch::Show(musicOn, musicOff, audio->musicState != 0);
    SettingSwitch::Show(soundOn, soundOff, audio->soundState != 0);
    SettingSwitch::Show(vibrationOn, vibrationOff, audio->hapticState != 0);
  }
  if (PlayerSettings* settings = PlayerSettings::instance.Get()) {
    SettingSwitch::Show(reducedMotionOn, reducedMotionOff, settings->motion.reduced);
    SettingSwitch::Show(largerTextOn, largerTextOff, settings->largerText);
    SettingSwitch::Show(leftHandedOn, leftHandedOff, settings->leftHanded);
    if (languageName) languageName->text = settings->LanguageName();
  }
  if (txtVersionNumber) txtVersionNumber->text = VERSION_PREFIX + GetServices().app->Version();
  if (quitButton) quitButton->SetActive(GetServices().app->CanQuit());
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
  // With musicState at 1, wasOn is true, so the off object is shown and SetMusic receives false.
  // The raw pointer in the lambda is sound because Toggle calls it before returning and does not
  // keep it.
  SettingSwitch::Toggle(audio->musicState != 0, musicOn, musicOff,
                        [audio](bool on) { audio->SetMusic(on); });
}

void SettingView::ToggleSound() {
  AudioManager* audio = AudioManager::instance.Get();
  if (!audio) return;
  SettingSwitch::Toggle(audio->soundState != 0, soundOn, soundOff,
                        [audio](bool on) { audio->SetSound(on); });
}

void SettingView::ToggleHaptic() {
  AudioManager* audio = AudioManager::instance.Get();
  if (!audio) return;
  SettingSwitch::Toggle(audio->hapticState != 0, vibrationOn, vibrationOff,
                        [audio](bool on) { audio->SetHaptic(on); });
}

void SettingView::NextLanguage() {
  PlayerSettings* settings = PlayerSettings::instance.Get();
  if (!settings) return;
  settings->NextLanguage();
  // Read after the switch, so the label names the new language rather than the one just left.
  if (languageName) languageName->text = settings->LanguageName();
  PlayButtonSound();
}

void SettingView::ToggleReducedMotion() {
  PlayerSettings* settings = PlayerSettings::instance.Get();
  if (!settings) return;
  SettingSwitch::Toggle(settings->motion.reduced, reducedMotionOn, reducedMotionOff,
                        [settings](bool on) { settings->SetReducedMotion(on); });
}

void SettingView::ToggleLargerText() {
  PlayerSettings* settings = PlayerSettings::instance.Get();
  if (!settings) return;
  SettingSwitch::Toggle(settings->largerText, largerTextOn, largerTextOff,
                        [settings](bool on) { settings->SetLargerText(on); });
}

void SettingView::ToggleLeftHanded() {
  PlayerSettings* settings = PlayerSettings::instance.Get();
  if (!settings) return;
  SettingSwitch::Toggle(settings->leftHanded, leftHandedOn, leftHandedOff,
                        [settings](bool on) { settings->SetLeftHanded(on); });
}

// Shared by the four link buttons, so each press gives one button sound before the app is asked to
// open the address.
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

// The outcome takes the place of the version text and stays until InitView writes the version
// again at the next showing.
void SettingView::SaveReplay() {
  const bool saved = GetServices().app->SaveReplay();
  if (txtVersionNumber) txtVersionNumber->text = saved ? REPLAY_SAVED : NO_REPLAY;
}

void SettingView::OpenTransfer() {
  PlayButtonSound();
  if (transferView) transferView->ShowView();
}

}  // namespace game
