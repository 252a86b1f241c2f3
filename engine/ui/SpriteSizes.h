#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Native sizes (in canvas units) of the pictures the renderer knows, by name. Engine-wide:
// whoever makes the pictures registers them once at start-up.
class SpriteSizes {
 public:
  static void Register(std::string name, glm::vec2 size);
  static std::optional<glm::vec2> Find(std::string_view name);
  static void Clear();
};

}  // namespace engine
