/*
 * Keeps colours in a list searched by name, where setting a name again replaces its entry.
 */
#include "engine/render/Material.h"

namespace engine {

void Material::SetColor(std::string_view property, const glm::vec4& color) {
  for (auto& [name, value] : colors_) {
    if (name == property) {
      value = color;
      return;
    }
  }
  colors_.emplace_back(std::string(property), color);
}

glm::vec4 Material::DrawnTint() const {
  const glm::vec4 cue = GetColor(DEPTH_CUE);
  // A cue with red 0.5 and green 0.8 turns base (1, 0.5, 0) into (0.8, 0.4, 0, 0.5).
  return {glm::vec3(BaseColor()) * cue.g, cue.r};
}

glm::vec4 Material::GetColor(std::string_view property) const {
  for (const auto& [name, value] : colors_) {
    if (name == property) return value;
  }
  return glm::vec4(1.0f);
}

}  // namespace engine
