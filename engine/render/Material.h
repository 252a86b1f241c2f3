#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A renderer's material copy: colours addressed by property name. The renderer draws with
// BASE_COLOR, and DEPTH_CUE on top of it: its red channel is the saturation (1 the full
// colour, 0 grey), its green a further brightness factor. Other properties are kept for
// whoever sets them; a property never set reads as white.
class Material {
 public:
  static constexpr std::string_view BASE_COLOR = "baseColor";
  static constexpr std::string_view DEPTH_CUE = "depthCue";

  void SetColor(std::string_view property, const glm::vec4& color);
  glm::vec4 GetColor(std::string_view property) const;
  glm::vec4 BaseColor() const { return GetColor(BASE_COLOR); }
  // The colour the renderer tints with: BASE_COLOR darkened by the cue's brightness, the
  // cue's saturation in alpha (meshes are opaque).
  glm::vec4 DrawnTint() const;

 private:
  std::vector<std::pair<std::string, glm::vec4>> colors_{{std::string(BASE_COLOR), glm::vec4(1)}};
};

}  // namespace engine
