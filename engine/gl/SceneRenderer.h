#pragma once

#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/gl/GlResources.h"
#include "engine/gl/GlShader.h"
#include "engine/gl/QuadBatch.h"
#include "engine/gl/RenderStats.h"

namespace engine {

class Scene;

// Draws the 3D world as the main camera sees it: every enabled mesh renderer on an active
// object (instanced, one call per mesh), soft contact shadows, highlight outlines, sprite
// renderers and particle looks. It only reads the scene.
class SceneRenderer {
 public:
  explicit SceneRenderer(GlResources& resources) : resources_(resources) {}
  ~SceneRenderer();
  bool Init();
  void Draw(const Scene& scene, int width, int height, RenderStats& stats);

 private:
  struct Instance {
    glm::mat4 model;
    glm::vec4 tint;
  };
  // Instances [first, first + count) of this frame's upload, all of one mesh.
  void DrawInstances(const std::string& mesh, size_t first, size_t count, float outline,
                     const glm::vec4& outlineColor, RenderStats& stats);

  GlResources& resources_;
  GlShader textured_;
  GlShader plain_;
  QuadBatch quads_;
  GLuint instanceBuffer_ = 0;
  size_t instanceCapacity_ = 0;
  std::vector<Instance> scratch_;  // this frame's instances, in drawing order
};

}  // namespace engine
