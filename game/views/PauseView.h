#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/views/BaseView.h"

namespace game {

// The pause pop-up of a level: continue, replay, home, and the music, sound and vibration
// switches. The level waits while it is up.
class PauseView : public BaseView {
 public:
  engine::Handle<engine::GameObject> musicOn;
  engine::Handle<engine::GameObject> musicOff;
  engine::Handle<engine::GameObject> soundOn;
  engine::Handle<engine::GameObject> soundOff;
  engine::Handle<engine::GameObject> vibrationOn;
  engine::Handle<engine::GameObject> vibrationOff;

  void InitView() override;
  void ShowView() override;
  void HideView() override;

  // Buttons.
  void Continue();
  void Replay();
  void BackToHome();
  void ToggleSound();
  void ToggleMusic();
  void ToggleHaptic();

 private:
  // The buttons take taps until the fade-out ends: only the first answer of a showing counts.
  bool Answer();

  bool answered_ = false;
};

}  // namespace game
