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
            unsigned passes = ALL_PASSES) {
    if (Gather(scene, width, height)) DrawGathered(stats, passes);
  }
  // Takes what the world shows this frame, uploading every mesh and texture it needs; false
  // when there is nothing to see it with (no main camera, no size).
  bool Gather(const Scene& scene, int width, int height);
  // Every input of the gathered frame's pixels, as bytes: two gathers that give the same bytes
  // draw the same picture.
  const std::vector<unsigned char>& Fingerprint() const { return fingerprint_; }
  // Draws what the last Gather took.
  void DrawGathered(RenderStats& stats, unsigned passes = ALL_PASSES);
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
  // Instances [first, first + count) of the frame's upload, all of one mesh.
  struct Batch {
    float depth;
    std::string mesh;
    size_t first;
    size_t count;
    glm::vec4 outline;  // a highlight's colour and width
  };
  struct QuadItem {
    int order;
    float depth;
    GLuint texture;
    QuadBatch::Vertex corners[4];
  };
  void DrawInstances(const std::string& mesh, size_t first, size_t count, float outline,
                     const glm::vec4& outlineColor, RenderStats& stats);
  void TakeFingerprint();

  GlResources& resources_;
  GlShader textured_;
  GlShader plain_;
  QuadBatch quads_;
  GLuint instanceBuffer_ = 0;
  size_t instanceCapacity_ = 0;
  // The gathered frame.
  glm::mat4 viewProjection_{1.0f};
  glm::vec3 cameraPosition_{0.0f};
  GLuint font_ = 0;
  std::vector<Batch> order_;       // opaque meshes, nearest first
  std::vector<Batch> highlights_;  // outlined meshes
  std::vector<QuadItem> shadows_;
  std::vector<QuadItem> items_;  // sprites and particles, in drawing order
  int sprites_ = 0;
  int particles_ = 0;
  std::vector<Instance> scratch_;          // the instances of order_ then highlights_
  std::vector<std::string> textureNames_;  // the pictures the gathered frame reads
  std::vector<unsigned char> fingerprint_;
  std::set<std::string, std::less<>> uploaded_;  // meshes the warm-up has made ready
  int warmPass_ = 0;                             // the next pass the warm-up draws
};

}  // namespace engine
