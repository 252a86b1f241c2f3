#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {

// A particle effect: the renderer draws the named preset as a pure function of the time since
// Play and the seed, so the scene holds all of its state and headless runs see the same thing.
class ParticleSystem : public Component {
 public:
  std::string preset;
  float duration = 1.0f;
  bool loop = false;

  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  float PlayTime() const { return playTime_; }
  uint32_t Seed() const { return seed_; }
  int PlayCount() const { return playCount_; }

 protected:
  void Update(float deltaTime) override;

 private:
  bool playing_ = false;
  float playTime_ = 0.0f;
  uint32_t seed_ = 0;
  int playCount_ = 0;
};

}  // namespace engine
