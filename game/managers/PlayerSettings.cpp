#include "game/managers/PlayerSettings.h"

#include "engine/core/Services.h"
#include "engine/platform/AppServices.h"
#include "engine/platform/KeyValueStore.h"

namespace game {

void PlayerSettings::Awake() {
  Load();
  instance = this;
}

void PlayerSettings::Load() {
  engine::KeyValueStore& store = *GetServices().store;
  // On the very first start reduced motion follows the system's own preference; after that it
  // is the player's choice.
  if (!store.HasKey(REDUCED_MOTION_KEY)) {
    const bool system = GetServices().app && GetServices().app->PrefersReducedMotion();
    store.SetInt(REDUCED_MOTION_KEY, system ? 1 : 0);
  }
  for (const char* key : {LARGER_TEXT_KEY, LEFT_HANDED_KEY}) {
    if (!store.HasKey(key)) store.SetInt(key, 0);
  }
  // Anything but 1 counts as off.
  SetReducedMotion(store.GetInt(REDUCED_MOTION_KEY) == 1);
  SetLargerText(store.GetInt(LARGER_TEXT_KEY) == 1);
  SetLeftHanded(store.GetInt(LEFT_HANDED_KEY) == 1);
}

void PlayerSettings::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
}

void PlayerSettings::SetReducedMotion(bool on) {
  motion.reduced = on;
  GetServices().store->SetInt(REDUCED_MOTION_KEY, on ? 1 : 0);
}

void PlayerSettings::SetLargerText(bool on) {
  largerText = on;
  GetServices().textScale = on ? LARGER_TEXT_SCALE : 1.0f;
  GetServices().store->SetInt(LARGER_TEXT_KEY, on ? 1 : 0);
}

void PlayerSettings::SetLeftHanded(bool on) {
  leftHanded = on;
  GetServices().store->SetInt(LEFT_HANDED_KEY, on ? 1 : 0);
}

Motion PlayerSettings::CurrentMotion() {
  const PlayerSettings* settings = instance.Get();
  return settings ? settings->motion : Motion{};
}

bool PlayerSettings::LeftHanded() {
  const PlayerSettings* settings = instance.Get();
  return settings && settings->leftHanded;
}

}  // namespace game
