#include "engine/render/ParticleSystem.h"

namespace engine {

void ParticleSystem::Play() {
  playing_ = true;
  playTime_ = 0.0f;
  ++playCount_;
  // A different burst each time without drawing from the game's random source.
  seed_ = seed_ * 1664525u + 1013904223u + static_cast<uint32_t>(playCount_);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Update(float deltaTime) {
  if (!playing_) return;
  playTime_ += deltaTime;
  if (!loop && playTime_ >= duration) playing_ = false;
}

}  // namespace engine
