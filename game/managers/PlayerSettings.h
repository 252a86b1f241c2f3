#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/gameplay/Motion.h"

namespace game {

// The player's comfort settings: reduced motion, larger text and the left-handed layout. Like
// the audio switches, each is applied and saved the moment it changes.
class PlayerSettings : public engine::Component {
 public:
  static constexpr const char* REDUCED_MOTION_KEY = "Settings.ReducedMotion";
  static constexpr const char* LARGER_TEXT_KEY = "Settings.LargerText";
  static constexpr const char* LEFT_HANDED_KEY = "Settings.LeftHanded";
  // Every text is drawn this much larger, and shrinks back only where its rect is too small.
  static constexpr float LARGER_TEXT_SCALE = 1.3f;

  static inline engine::Handle<PlayerSettings> instance;

  Motion motion;  // reduced or not
  bool largerText = false;
  bool leftHanded = false;

  void SetReducedMotion(bool on);
  void SetLargerText(bool on);
  void SetLeftHanded(bool on);
  // Reads all three from the save, as at start-up (after a transferred save replaced it).
  void Load();

  // The current settings; full motion and a right-handed layout before any are read.
  static Motion CurrentMotion();
  static bool LeftHanded();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
