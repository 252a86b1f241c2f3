#pragma once

#include <memory>
#include <vector>

#include "engine/gl/GlResources.h"
#include "engine/gl/QuadBatch.h"
#include "engine/gl/RenderStats.h"
#include "engine/gl/ScaledTarget.h"
#include "engine/gl/SceneRenderer.h"
#include "engine/gl/UiRenderer.h"
#include "engine/render/ArtLibrary.h"

namespace engine {

class Scene;

// Draws one frame of a scene into the bound framebuffer: the world through the main camera,
// then every canvas on top. Needs a current OpenGL ES 3 (or desktop 3.3 core) context.
class Renderer {
 public:
  explicit Renderer(ArtLibrary& art);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Compiles the shaders; false (logged) when the context cannot run them.
  bool Init();
  void Draw(const Scene& scene, int width, int height);
  const RenderStats& Stats() const { return stats_; }
  // The world's share of the target's resolution on each axis, from MIN_WORLD_SCALE to 1: below
  // 1 the world is drawn smaller and stretched over the frame, and the interface is drawn over
  // it at the full resolution, so its text stays sharp.
  void SetWorldScale(float scale);
  float WorldScale() const { return worldScale_; }

  static constexpr float MIN_WORLD_SCALE = 0.25f;

  static constexpr float CLEAR_COLOR[4] = {0.96f, 0.82f, 0.62f, 1.0f};

 private:
  void DrawWorld(const Scene& scene, int width, int height);
  // Brings the kept picture of the world up to this frame, drawing only where it changed, and
  // copies it into the target; false when the world is better drawn straight into the target.
  bool DrawKeptWorld(int width, int height, bool steady);
  void CopyKeptWorld(int width, int height);
  // Builds the stretching program on first use; false if it will not build.
  bool StretchReady();
  // Draws the `drawn` corner of a `size` picture over the whole target; answers the draw calls.
  int DrawStretched(GLuint picture, int width, int height, glm::ivec2 drawn, glm::ivec2 size);
  // Takes the bound framebuffer as this frame's target.
  void FindTarget(int width, int height);
  // One step of readying the world while the interface hides it: its meshes and passes for the
  // frame's target, then for the kept picture, then the copy between them.
  void Warm(const Scene& scene, int width, int height);

  ArtLibrary& art_;
  GlResources resources_;
  SceneRenderer world_;
  UiRenderer interface_;
  RenderStats stats_;
  ScaledTarget scaled_;
  QuadBatch stretch_;  // draws the scaled world over the frame; built on first use
  bool stretchTried_ = false;
  bool stretchReady_ = false;
  float worldScale_ = 1.0f;
  bool scaleSet_ = false;  // SetWorldScale was called: the world may be drawn smaller
  // The world's picture, kept once two frames in a row shared a fingerprint, with what it
  // shows: later full-scale frames with that fingerprint draw into it only where their
  // elements differ, then copy it (a board at rest costs a copy, a dragged item the pixels
  // round it). A stretched world is kept only while all of it stays the same.
  ScaledTarget kept_;
  std::vector<unsigned char> keptPrint_;  // empty while nothing is kept
  std::vector<SceneRenderer::Element> keptElements_;
  std::vector<unsigned char> lastPrint_;              // the last frame's
  std::vector<SceneRenderer::Element> lastElements_;  // the last stretched frame's
  std::vector<unsigned char> print_;
  RenderStats keptStats_;
  GLuint target_ = 0;  // the framebuffer bound when Draw was called
  bool multisampled_ = false;
  struct TargetSeen {
    GLuint target;
    int width, height;
  };
  TargetSeen samplesOf_{0, 0, 0};  // the target multisampled_ was asked for
  bool targetKnown_ = false;
  bool ready_ = false;
  bool first_ = true;
  // Sprites painted ahead, a frame, while a cover hides what shows them: about one icon, half a
  // millisecond of painting on the benchmark machine (an album stamp, the dearest, about 12).
  static constexpr int PAINTED_PIXELS_PER_FRAME = 128 * 128;
  enum class Warming { FRAME, KEPT, COPY, STRETCH, DONE };
  Warming warming_ = Warming::FRAME;
  unsigned framesDrawn_ = 0;
#if defined(__EMSCRIPTEN__)
  static constexpr unsigned FRAMES_PER_ERROR_CHECK = 120;
#else
  static constexpr unsigned FRAMES_PER_ERROR_CHECK = 1;
#endif
};

}  // namespace engine
