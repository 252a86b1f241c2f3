/*
 * Counts every pulse, then passes it to the platform hook if one is set.
 */
#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {

constexpr int MEDIUM_IMPACT_MILLISECONDS = 20;

}  // namespace

void Haptics::PlayMediumImpact() {
  ++pulseCount_;
  if (pulse_ != nullptr) {
    pulse_(MEDIUM_IMPACT_MILLISECONDS);
  }
}

}  // namespace engine
