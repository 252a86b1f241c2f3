/*
 * Computes two particle effects as pure functions of elapsed time and seed: a call appends the
 * particles for that one moment to the caller's list and keeps nothing between calls. Random01 is
 * asked with the same seed and key on each frame, so a particle keeps its angle, speed and
 * lifetime while time moves on. Register hands both effects to the particle library, once with
 * flashes and once without. Changing a random key or the order of a table therefore changes how
 * existing seeds look.
 */
#include "game/art/EffectArt.h"

#include <algorithm>
#include <cmath>

#include "game/art/UiArt.h"
#include "game/data/Effects.h"
#include "game/data/Sprites.h"

namespace game {
namespace {

using engine::Particle;
using engine::ParticleLibrary;

constexpr float PI = 3.14159265358979f;
constexpr float GRAVITY = 6.0f;

const glm::vec3 FIREWORK_COLORS[] = {{1.0f, 0.35f, 0.4f}, {1.0f, 0.82f, 0.25f},
                                     {0.4f, 0.85f, 1.0f}, {0.55f, 1.0f, 0.45f},
                                     {0.85f, 0.5f, 1.0f}, {1.0f, 0.6f, 0.2f}};

// Linear from 1 at birth to 0 at the end of life, clamped outside that; life must be above zero
// because it divides.
float Fade(float t, float life) { return std::clamp(1.0f - t / life, 0.0f, 1.0f); }

}  // namespace

void EffectArt::ComboBurst(float time, uint32_t seed, std::vector<Particle>& out, bool flashes) {
  if (time < 0.0f || time > 1.2f) return;
  // A quick ring of light first.
  if (flashes) {
    // Reaches 1 after 0.35 s, growing the ring from 0.6 to 3.8 while its alpha falls from 0.8 to
    // 0.
    const float ring = std::min(1.0f, time / 0.35f);
    out.push_back({glm::vec3(0.0f), 0.6f + 3.2f * ring,
                   glm::vec4(1.0f, 0.9f, 0.5f, 0.8f * (1.0f - ring)), 0.0f, Sprites::RING, true});
    out.push_back({glm::vec3(0.0f), 1.8f + 1.2f * ring,
                   glm::vec4(1.0f, 0.95f, 0.7f, 0.6f * (1.0f - ring)), 0.0f, Sprites::GLOW, true});
  }
  const int count = 26;
  for (int i = 0; i < count; ++i) {
    // Each particle owns the keys k * 7 + 1 to k * 7 + 5; the stride of 7 keeps neighbours from
    // sharing a draw.
    const auto k = static_cast<uint32_t>(i);
    const float life = 0.6f + 0.5f * ParticleLibrary::Random01(seed, k * 7 + 1);
    // Lifetimes differ, so later particles may still be alive and the loop has to go on.
    if (time > life) continue;
    // One particle per slice of the circle, shifted at random inside it, which keeps the burst
    // round without looking regular.
    const float angle =
        2.0f * PI * (static_cast<float>(i) + ParticleLibrary::Random01(seed, k * 7 + 2)) / count;
    const float speed = 3.0f + 3.5f * ParticleLibrary::Random01(seed, k * 7 + 3);
    // Drag: fast out, then hanging in the air and sinking a little.
    const float travel = speed * (1.0f - std::exp(-3.5f * time)) / 3.5f;
    glm::vec3 offset(std::cos(angle) * travel, std::sin(angle) * travel - 0.8f * time * time, 0.3f);
    const bool star = i % 3 == 0;
    const float size =
        (star ? 0.55f : 0.4f) * (0.7f + 0.6f * ParticleLibrary::Random01(seed, k * 7 + 4));
    const float fade = Fade(time, life);
    glm::vec3 color = star ? glm::vec3(1.0f, 0.85f, 0.3f)
                           : glm::mix(glm::vec3(1.0f, 0.7f, 0.3f), glm::vec3(1.0f),
                                      ParticleLibrary::Random01(seed, k * 7 + 5));
    const float spin = flashes ? time * (star ? 3.0f : 6.0f) : 0.0f;
    // The square root holds the alpha up for longer: at fade 0.25 it is still 0.5.
    out.push_back({offset, size * (0.6f + 0.4f * fade), glm::vec4(color, std::sqrt(fade)),
                   spin + angle, star ? Sprites::STAR : UiArt::SPARK, !star});
  }
}

void EffectArt::Firework(float time, uint32_t seed, std::vector<Particle>& out, bool flashes) {
  constexpr int SHELLS = 5;
  const float starts[SHELLS] = {0.0f, 0.35f, 0.7f, 1.1f, 1.45f};
  for (int s = 0; s < SHELLS; ++s) {
    const auto ks = static_cast<uint32_t>(s) * 101u;
    const float t = time - starts[s];
    if (t < 0.0f) continue;
    const glm::vec3 burst(-4.0f + 8.0f * ParticleLibrary::Random01(seed, ks + 1),
                          4.0f + 7.0f * ParticleLibrary::Random01(seed, ks + 2), 1.0f);
    // Shells take neighbouring colours, so seed 4 gives entries 4, 5, 0, 1, 2. The 6 must match
    // the length of FIREWORK_COLORS.
    const glm::vec3 color = FIREWORK_COLORS[(seed + static_cast<uint32_t>(s)) % 6];
    // The shell rises for 0.3 s, leaving a short trail, then bursts.
    const float rise = 0.3f;
    if (t < rise) {
      const float k = t / rise;
      const glm::vec3 from(burst.x * 0.8f, burst.y - 5.0f, burst.z);
      for (int i = 0; i < 4; ++i) {
        const float back = static_cast<float>(i) * 0.06f;
        // Trail sparks are the same flight seen slightly earlier, held at the start point until
        // their turn. With kk * (2 - kk) the climb slows towards the top: at k = 0.5 the head has
        // covered 0.75 of the way and the last spark about 0.54.
        const float kk = std::max(0.0f, k - back);
        out.push_back(
            {glm::mix(from, burst, kk * (2.0f - kk)), 0.35f - 0.06f * static_cast<float>(i),
             glm::vec4(glm::mix(color, glm::vec3(1.0f), 0.6f), 1.0f - 0.2f * static_cast<float>(i)),
             0.0f, UiArt::SPARK, true});
      }
      continue;
    }
    const float b = t - rise;
    const float life = 1.1f;
    // The last shell starts at 1.45 s, so nothing is added after 1.45 + 0.3 + 1.1 = 2.85 s.
    if (b > life) continue;
    if (flashes && b < 0.15f) {
      out.push_back({burst, 2.5f + 6.0f * b,
                     glm::vec4(glm::mix(color, glm::vec3(1.0f), 0.5f), 1.0f - b / 0.15f), 0.0f,
                     Sprites::GLOW, true});
    }
    const int count = 34;
    for (int i = 0; i < count; ++i) {
      const auto k = ks + static_cast<uint32_t>(i) * 5u + 10u;
      const float angle =
          2.0f * PI * (static_cast<float>(i) + 0.5f * ParticleLibrary::Random01(seed, k)) / count;
      const float speed = 3.5f + 1.5f * ParticleLibrary::Random01(seed, k + 1);
      // Integral of a speed decaying by exp(-2.5 b); a spark never gets further than speed / 2.5
      // from the burst, before the sinking is added.
      const float travel = speed * (1.0f - std::exp(-2.5f * b)) / 2.5f;
      const glm::vec3 offset =
          burst + glm::vec3(std::cos(angle) * travel,
                            std::sin(angle) * travel - 0.5f * GRAVITY * 0.3f * b * b, 0.0f);
      const float fade = Fade(b, life);
      // Sparks twinkle out near the end.
      const float twinkle =
          flashes && b > 0.7f ? 0.5f + 0.5f * std::sin(b * 40.0f + static_cast<float>(i)) : 1.0f;
      out.push_back(
          {offset, 0.32f * (0.5f + 0.5f * fade),
           glm::vec4(glm::mix(glm::vec3(1.0f), color, std::min(1.0f, b * 4.0f)), fade * twinkle),
           angle, UiArt::SPARK, true});
    }
  }
}

void EffectArt::Register(engine::ParticleLibrary& particles) {
  for (const bool flashes : {true, false}) {
    // The lambdas copy the flag, since the loop variable is gone by the time the library calls
    // them.
    particles.Add(Effects::Look(Effects::COMBO_BURST, flashes),
                  [flashes](float time, uint32_t seed, std::vector<Particle>& out) {
                    ComboBurst(time, seed, out, flashes);
                  });
    particles.Add(Effects::Look(Effects::FIREWORK, flashes),
                  [flashes](float time, uint32_t seed, std::vector<Particle>& out) {
                    Firework(time, seed, out, flashes);
                  });
  }
}

}  // namespace game
