#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// Draws a named mesh with the object's own material copies; switching `enabled` off hides it.
// Mesh names are resolved by the renderer's mesh library.
class MeshRenderer : public Component {
 public:
  std::string mesh;
  std::vector<Material> materials{Material()};
  // The mesh's own contact shadow, if it has one; off while the object is held off the ground.
  bool contactShadow = true;
};

// An outline highlight effect; drawn only while `highlighted` is true.
class OutlineHighlight : public Component {
 public:
  bool highlighted = false;
  glm::vec4 color{1.0f, 0.85f, 0.2f, 1.0f};
  float width = 0.05f;
};

}  // namespace engine
