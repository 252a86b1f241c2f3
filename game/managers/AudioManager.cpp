/*
 * Applies and saves the three settings and runs the music crossfade. Awake passes the stored
 * settings through the setters, which write them back as 1 or 0. Each frame Update derives the
 * wanted piece and its level from the game's state and moves the pieces' levels towards their
 * targets. Those levels are kept apart from the music setting, which only decides the volume sent
 * to the sources.
 */
#include "game/managers/AudioManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/platform/AppServices.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Random.h"
#include "game/managers/GameManager.h"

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

  // The first manager keeps the instance; a later one destroys its own object, after the settings
  // have already reached its own sources.
  if (instance && instance.Get() != this) {
    GetScene().Destroy(&Owner());
    return;
  }
  instance = this;
}

void AudioManager::SetMusic(bool on) {
  musicState = on ? 1 : 0;
  ApplyMusicVolumes();
  GetServices().store->SetInt(MUSIC_KEY, musicState);
}

AudioManager::MusicPiece AudioManager::PieceFor(GAME_STATE state, int level) {
  if (state == GAME_STATE::IN_HOME) return HOME_MUSIC;
  return level >= LATE_LEVEL ? LATE_MUSIC : LEVEL_MUSIC;
}

bool AudioManager::StepsBack(GAME_STATE state, bool advertShowing) {
  return advertShowing || state == GAME_STATE::IN_GAME_POPUP || state == GAME_STATE::TIME_OUT ||
         state == GAME_STATE::LEVEL_CLEAR;
}

float AudioManager::MusicLevel(int piece) const {
  const auto at = static_cast<size_t>(piece);
  return at < musicLevels_.size() ? musicLevels_[at] : 0.0f;
}

void AudioManager::FitMusicState() {
  // The home piece is also backgroundMusic, which a scene may set without the list.
  if (musicPieces.empty() && backgroundMusic) musicPieces.push_back(backgroundMusic);
  // Keeps both vectors as long as musicPieces, so one index serves all three; pieces added later
  // begin at level 0 and not started.
  musicLevels_.resize(musicPieces.size(), 0.0f);
  musicStarted_.resize(musicPieces.size(), false);
}

void AudioManager::ApplyMusicVolumes() {
  FitMusicState();
  for (size_t i = 0; i < musicPieces.size(); ++i) {
    if (musicPieces[i]) musicPieces[i]->SetVolume(musicState == 1 ? musicLevels_[i] : 0.0f);
  }
}

void AudioManager::Update(float /*deltaTime*/) {
  FitMusicState();
  if (musicPieces.empty()) return;
  const GAME_STATE state = game ? game->currentState : GAME_STATE::IN_HOME;
  const int level = game ? game->currentLevel : 0;
  const bool advert = GetServices().app && GetServices().app->GameTimePaused();
  // An index past the end of the list matches no piece: with only a home piece, entering a level
  // fades the music to silence.
  const auto wanted = static_cast<size_t>(PieceFor(state, level));
  const float top = StepsBack(state, advert) ? STEPPED_BACK : 1.0f;
  // Real time: an advert stops the game's clock, and the music must still step back for it.
  const float step = GetServices().time.unscaledDeltaTime / CROSSFADE_SECONDS;
  engine::AudioDevice* device = GetServices().audio;
  for (size_t i = 0; i < musicPieces.size(); ++i) {
    engine::AudioSource* source = musicPieces[i].Get();
    if (!source) continue;
    float& now = musicLevels_[i];
    const float target = i == wanted ? top : 0.0f;
    if (!musicStarted_[i]) {
      // A piece still being written waits silent, then fades in from the start of its loop.
      if (target <= 0.0f || !device || !device->HasClip(source->clip)) continue;
      now = 0.0f;
      source->loop = true;
      source->SetVolume(0.0f);
      source->Play();
      musicStarted_[i] = true;
    }
    // The clamp lands exactly on the target, so a fade-out reaches 0 and the stop below. A frame
    // of 0.15 s moves the level by 0.1, and stepping back from 1 to 0.35 takes about a second.
    now = now < target ? std::min(target, now + step) : std::max(target, now - step);
    // The level moves on while music is off, so turning it on again joins the crossfade where it
    // stands.
    source->SetVolume(musicState == 1 ? now : 0.0f);
    if (now <= 0.0f) {
      // Faded out: the next visit starts the piece from its beginning.
      source->Stop();
      musicStarted_[i] = false;
    }
  }
}

void AudioManager::SetSound(bool on) {
  // This mutes just the sources in soundList; PlayComboSound checks soundState for itself.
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
