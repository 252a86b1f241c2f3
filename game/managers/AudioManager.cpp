#include "game/managers/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Random.h"

namespace game {

void AudioManager::Awake() {
  engine::KeyValueStore& store = *GetServices().store;
  for (const char* key : {MUSIC_KEY, SOUND_KEY, HAPTIC_KEY}) {
    if (!store.HasKey(key)) store.SetInt(key, 1);
  }
  // Anything but 1 counts as off.
  SetMusic(store.GetInt(MUSIC_KEY) == 1);
  SetSound(store.GetInt(SOUND_KEY) == 1);
  SetHaptic(store.GetInt(HAPTIC_KEY) == 1);

  if (instance && instance.Get() != this) {
    GetScene().Destroy(&Owner());
    return;
  }
  instance = this;
}

void AudioManager::SetMusic(bool on) {
  if (backgroundMusic) backgroundMusic->SetVolume(on ? 1.0f : 0.0f);
  musicState = on ? 1 : 0;
  GetServices().store->SetInt(MUSIC_KEY, musicState);
}

void AudioManager::SetSound(bool on) {
  for (auto& source : soundList) {
    if (source) source->SetVolume(on ? 1.0f : 0.0f);
  }
  soundState = on ? 1 : 0;
  GetServices().store->SetInt(SOUND_KEY, soundState);
}

void AudioManager::SetHaptic(bool on) {
  hapticState = on ? 1 : 0;
  GetServices().store->SetInt(HAPTIC_KEY, hapticState);
}

void AudioManager::PlayComboSound() {
  if (soundState != 1 || comboSound.empty()) return;
  int k = GetServices().random->Range(0, static_cast<int>(comboSound.size()));
  if (comboSound[static_cast<size_t>(k)]) comboSound[static_cast<size_t>(k)]->Play();
}

}  // namespace game
