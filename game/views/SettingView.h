#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/views/BaseView.h"

namespace game {

class TransferView;

// The settings pop-up of the home screen: the music, sound and vibration switches, the comfort
// switches (reduced motion, larger text, left-handed), the language, the links
// (rating, terms, privacy, contact), the version and the way out of the app.
class SettingView : public BaseView {
 public:
  static constexpr const char* VERSION_PREFIX = "Version ";
  static constexpr const char* REPLAY_SAVED = "Replay saved";
  static constexpr const char* NO_REPLAY = "No replay is recorded here";

  // Set when the scene is built.
  engine::Handle<engine::GameObject> musicOn;
  engine::Handle<engine::GameObject> musicOff;
  engine::Handle<engine::GameObject> soundOn;
  engine::Handle<engine::GameObject> soundOff;
  engine::Handle<engine::GameObject> vibrationOn;
  engine::Handle<engine::GameObject> vibrationOff;
  engine::Handle<engine::GameObject> reducedMotionOn;
  engine::Handle<engine::GameObject> reducedMotionOff;
  engine::Handle<engine::GameObject> largerTextOn;
  engine::Handle<engine::GameObject> largerTextOff;
  engine::Handle<engine::GameObject> leftHandedOn;
  engine::Handle<engine::GameObject> leftHandedOff;
  engine::Handle<engine::Text> languageName;  // in its own language, whatever is picked
  std::string androidGameUrl;
  std::string termUrl;
  std::string privacyUrl;
  std::string contactUrl;
  engine::Handle<engine::Text> txtVersionNumber;
  // Shown only where the app can be quit.
  engine::Handle<engine::GameObject> quitButton;
  engine::Handle<TransferView> transferView;

  // Redraws the switches from the audio manager, writes the version line and offers the way
  // out only where there is one.
  void InitView() override;
  void ShowView() override;
  void HideView() override;

  // Buttons.
  void ToggleMusic();
  void ToggleSound();
  void ToggleHaptic();
  void ToggleReducedMotion();
  void ToggleLargerText();
  void ToggleLeftHanded();
  void NextLanguage();
  void Rate();
  void Term();
  void Policy();
  void ContactUs();
  void QuitGame();
  void OpenTransfer();
  // A developer's way to a bug report: the replay of this session, saved by the front end.
  void SaveReplay();

 private:
  void Open(const std::string& url);
};

}  // namespace game
