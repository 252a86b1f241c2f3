#pragma once

#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <set>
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
  // The parts of the world, which a call can draw alone.
  enum Pass : unsigned {
    PICTURED_MESHES = 1,
    PLAIN_MESHES = 2,
    SHADOWS = 4,
    SPRITES = 8,
    ALL_PASSES = 15,
  };

  explicit SceneRenderer(GlResources& resources) : resources_(resources) {}
  ~SceneRenderer();
  bool Init();
  void Draw(const Scene& scene, int width, int height, RenderStats& stats,
            unsigned passes = ALL_PASSES);
  // One step of readying the world's next visible frame while something hides it: a few of
  // the meshes it shows are built and uploaded, then each pass is drawn once into a single
  // pixel that the covering picture paints over. A software driver builds a shader variant for
  // each program and state on first use, which would otherwise stall that first frame.
  void Warm(const Scene& scene, int width, int height);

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
  std::vector<Instance> scratch_;                // this frame's instances, in drawing order
  std::set<std::string, std::less<>> uploaded_;  // meshes the warm-up has made ready
  int warmPass_ = 0;                             // the next pass the warm-up draws
};

}  // namespace engine
