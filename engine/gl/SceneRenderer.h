#pragma once

#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <map>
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
  // One thing the gathered frame draws: its every input as bytes, and the pixels it can touch
  // (x0, y0, x1, y1, the ends past the last).
  struct Element {
    std::string key;
    glm::ivec4 area;
  };
  // What the gathered frame's things share (the camera, the pictures, the order the meshes go
  // in), as bytes. Two gathers with the same fingerprint and the same elements draw the same
  // picture; with the same fingerprint alone, they differ only where an element differs.
  const std::vector<unsigned char>& Fingerprint() const { return fingerprint_; }
  // The gathered frame's elements, sorted by key.
  const std::vector<Element>& Elements() const { return elements_; }
  // Where a frame of `before`'s elements and this one's can differ when both share the
  // fingerprint: round every element one has and the other has not. Empty (x1 <= x0) for none.
  glm::ivec4 ChangedArea(const std::vector<Element>& before) const;
  // Draws what the last Gather took.
  void DrawGathered(RenderStats& stats, unsigned passes = ALL_PASSES);
  // One step of readying the world's next visible frame while something hides it: a few of
  // the meshes it shows are built and uploaded, then each pass is drawn once into a single
  // pixel that the covering picture paints over. A software driver builds a shader variant for
  // each program, state and target format on first use, which would otherwise stall that
  // first frame. True, having done nothing, once every step is done for the bound target.
  bool Warm(const Scene& scene, int width, int height);
  // Starts the passes' warm-up again, for the next target bound.
  // Builds the pictured meshes' program for the bound target by drawing one of them into a
  // single covered pixel: the dearest of the world's builds, for a frame that can take it.
  // False when the scene shows none.
  bool WarmFirstPicture(const Scene& scene);
  void RewarmPasses() {
    warmPass_ = 0;
    warmedLooks_.clear();
  }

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
  // The opaque meshes' state, uniforms and instances, ready for DrawInstances.
  void BeginMeshes();
  void DrawInstances(const std::string& mesh, size_t first, size_t count, float outline,
                     const glm::vec4& outlineColor, RenderStats& stats);
  void TakeFingerprint();
  void ListElements();
  // The pixels a box of the model's space can cover, or the whole target when part of it is
  // behind the eye.
  glm::ivec4 AreaOf(const glm::mat4& model, glm::vec3 low, glm::vec3 high) const;
  glm::ivec4 AreaOf(const QuadBatch::Vertex (&corners)[4]) const;
  glm::ivec4 AreaOf(const glm::vec4* clip, size_t count) const;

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
  std::vector<Element> elements_;
  int width_ = 0, height_ = 0;  // the gathered frame's target
  std::map<const MeshData*, std::pair<glm::vec3, glm::vec3>> bounds_;
  std::set<std::string, std::less<>> uploaded_;  // meshes the warm-up has made ready
  int warmPass_ = 0;                             // the next pass the warm-up draws
  std::set<int> warmedLooks_;                    // of pictured meshes, by GlResources::LookOf
};

}  // namespace engine
