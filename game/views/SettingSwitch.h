#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// An on/off setting drawn as two objects, one of them shown: the pause view's and the settings
// view's switches for music, sound and vibration.
struct SettingSwitch {
  static void Show(const engine::Handle<engine::GameObject>& on,
                   const engine::Handle<engine::GameObject>& off, bool isOn) {
    if (on) on->SetActive(isOn);
    if (off) off->SetActive(!isOn);
  }
  // Flips a setting that is `wasOn`: draws the new state and hands it to `apply`, which sets
  // and saves it.
  static void Toggle(bool wasOn, const engine::Handle<engine::GameObject>& on,
                     const engine::Handle<engine::GameObject>& off,
                     const std::function<void(bool)>& apply) {
    Show(on, off, !wasOn);
    apply(!wasOn);
  }
};

}  // namespace game
