#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A renderer's material copy: colours addressed by property name. The renderer draws with
// BASE_COLOR; other properties are kept for whoever sets them.
class Material {
 public:
  static constexpr std::string_view BASE_COLOR = "baseColor";

  void SetColor(std::string_view property, const glm::vec4& color);
  glm::vec4 GetColor(std::string_view property) const;
  glm::vec4 BaseColor() const { return GetColor(BASE_COLOR); }

 private:
  std::vector<std::pair<std::string, glm::vec4>> colors_{{std::string(BASE_COLOR), glm::vec4(1)}};
};

}  // namespace engine
