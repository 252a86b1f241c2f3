#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One particle as a preset places it: an offset from the effect's position in world units,
// a camera-facing square of `size`, its colour (alpha fades it) and turn, and its sprite.
struct Particle {
  glm::vec3 offset{0.0f};
  float size = 0.1f;
  glm::vec4 color{1.0f};
  float rotation = 0.0f;  // radians
  const char* sprite = "";
  bool additive = false;
};

// Particle looks by preset name. A look is a pure function of the time since Play and the
// effect's seed, so what is drawn follows from the scene alone.
class ParticleLibrary {
 public:
  using Look = std::function<void(float time, uint32_t seed, std::vector<Particle>& out)>;

  void Add(std::string preset, Look look) { looks_[std::move(preset)] = std::move(look); }
  bool Has(std::string_view preset) const { return looks_.count(preset) > 0; }
  // Appends the particles of the preset at `time`; an unknown preset logs once and adds none.
  void Emit(std::string_view preset, float time, uint32_t seed, std::vector<Particle>& out);

  // A small deterministic hash for looks: the same (seed, index) always gives the same value.
  static float Random01(uint32_t seed, uint32_t index);

 private:
  std::map<std::string, Look, std::less<>> looks_;
  std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
