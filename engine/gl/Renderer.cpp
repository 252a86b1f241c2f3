#include "engine/gl/Renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/gl/GlShader.h"

namespace engine {

Renderer::Renderer(ArtLibrary& art)
    : art_(art), resources_(art), world_(resources_), interface_(resources_) {}

Renderer::~Renderer() = default;

bool Renderer::Init() {
  if (art_.font && !art_.textures.FindTexture("font")) {
    // Signed distances stay sharp when minified, so the glyph picture needs no mipmaps.
    art_.textures.AddTexture("font", art_.font->Picture(), false);
  }
  ready_ = world_.Init() && interface_.Init();
  if (!ready_) Log::Error("render: the shaders did not build; nothing will be drawn");
  CheckGlErrors("renderer init");
  return ready_;
}

void Renderer::Draw(const Scene& scene, int width, int height) {
  stats_ = {};
  const int uploadsBefore = resources_.MeshUploads();
  glViewport(0, 0, width, height);
  glClearColor(CLEAR_COLOR[0], CLEAR_COLOR[1], CLEAR_COLOR[2], CLEAR_COLOR[3]);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!ready_) return;
  FindTarget(width, height);
  // The world is skipped when the interface hides all of it: a start-up splash then costs its
  // own few pictures, and the hidden frames ready the world a step at a time.
  if (!interface_.Prepare(scene, width, height)) {
    DrawWorld(scene, width, height);
  } else {
    Warm(scene, width, height);
    if (!first_) interface_.PaintCovered(PAINTED_PIXELS_PER_FRAME);
  }
  first_ = false;
  interface_.Draw(scene, width, height, stats_);
  stats_.meshUploads = resources_.MeshUploads() - uploadsBefore;
  // Reading the error waits until the driver has caught up with every call before it; in a
  // browser that is a round trip to its GPU process, so there it is read only now and then.
  if (++framesDrawn_ % FRAMES_PER_ERROR_CHECK == 0) CheckGlErrors("frame");
}

void Renderer::FindTarget(int width, int height) {
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  target_ = static_cast<GLuint>(bound);
  // The binding is the context's own state, but the sample count is asked of the driver, which
  // in a browser waits on its GPU process: asked again only for another target.
  if (!targetKnown_ || target_ != samplesOf_.target || width != samplesOf_.width ||
      height != samplesOf_.height) {
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    samplesOf_ = {target_, width, height};
    multisampled_ = samples > 0;
    targetKnown_ = true;
  }
}

void Renderer::SetWorldScale(float scale) {
  scaleSet_ = true;
  worldScale_ = std::isfinite(scale) ? std::clamp(scale, MIN_WORLD_SCALE, 1.0f) : 1.0f;
}

namespace {

void CopyPicture(GLuint from, GLuint to, int width, int height) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

void Renderer::DrawWorld(const Scene& scene, int width, int height) {
  if (!world_.Gather(scene, width, height)) return;
  const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * worldScale_)));
  const int h =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * worldScale_)));
  bool stretched = false;
  if (w < width || h < height) {
    // The buffers keep the largest scaled size so far (within the frame), and a smaller world
    // is drawn into their corner: the scale moves in steps, and remaking them at each step
    // would cost a browser a wait on its GPU process in the middle of play.
    const bool within = scaled_.Width() <= width && scaled_.Height() <= height;
    const int keptW = within ? std::max(w, scaled_.Width()) : w;
    const int keptH = within ? std::max(h, scaled_.Height()) : h;
    stretched = StretchReady() && scaled_.Resize(keptW, keptH);
  }
  print_ = world_.Fingerprint();
  // A kept picture serves only frames drawn at its size and scale.
  for (const int n : {width, height, stretched ? w : 0, stretched ? h : 0}) {
    const auto* p = reinterpret_cast<const unsigned char*>(&n);
    print_.insert(print_.end(), p, p + sizeof(n));
  }
  const bool steady = print_ == lastPrint_;
  lastPrint_.swap(print_);
  if (!stretched) {
    if (DrawKeptWorld(width, height, steady)) return;
    world_.DrawGathered(stats_);
    stats_.worldRedrawn = 1.0f;
    return;
  }
  // A smaller world is stretched over the whole frame, so it is kept only while nothing in it
  // changes: then the stretched picture is copied.
  const glm::ivec4 sinceLast = world_.ChangedArea(lastElements_);
  const bool atRest = steady && sinceLast.z <= sinceLast.x;
  lastElements_ = world_.Elements();
  if (atRest && lastPrint_ == keptPrint_) {
    const glm::ivec4 sinceKept = world_.ChangedArea(keptElements_);
    if (sinceKept.z <= sinceKept.x) {
      CopyKeptWorld(width, height);
      return;
    }
  }
  scaled_.Bind();
  glViewport(0, 0, w, h);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  world_.DrawGathered(stats_);
  stats_.worldRedrawn = 1.0f;
  const int bufferW = scaled_.Width(), bufferH = scaled_.Height();
  glBindFramebuffer(GL_FRAMEBUFFER, target_);
  glViewport(0, 0, width, height);
  stats_.drawCalls += DrawStretched(scaled_.Texture(), width, height, {w, h}, {bufferW, bufferH});
  if (!atRest) return;
  if (multisampled_ || !kept_.Resize(width, height)) return;
  CopyPicture(target_, kept_.Framebuffer(), width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, target_);
  keptStats_ = stats_;
  keptPrint_ = lastPrint_;
  keptElements_ = world_.Elements();
}

bool Renderer::StretchReady() {
  // Built once: a program that will not build is not asked for again each frame.
  if (!stretchTried_) {
    stretchTried_ = true;
    stretchReady_ = stretch_.Init();
  }
  return stretchReady_;
}

int Renderer::DrawStretched(GLuint picture, int width, int height, glm::ivec2 drawn,
                            glm::ivec2 size) {
  // Opaque: the stretched picture replaces what the clear left.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  const auto fw = static_cast<float>(width), fh = static_cast<float>(height);
  // The target's first and last pixel centres sample the drawn corner's first and last texel
  // centres, so filtering never reads past it, wherever it lies in the picture.
  const auto span = [](int target, int used, int whole, float& low, float& high) {
    const float step =
        target > 1 ? static_cast<float>(used - 1) / static_cast<float>(target - 1) : 0.0f;
    low = (0.5f - 0.5f * step) / static_cast<float>(whole);
    high = low + static_cast<float>(target) * step / static_cast<float>(whole);
  };
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  span(width, drawn.x, size.x, u0, u1);
  span(height, drawn.y, size.y, v0, v1);
  const glm::u8vec4 white(255);
  const QuadBatch::Vertex corners[4] = {{{0, 0, 0}, {u0, v0}, white},
                                        {{fw, 0, 0}, {u1, v0}, white},
                                        {{fw, fh, 0}, {u1, v1}, white},
                                        {{0, fh, 0}, {u0, v1}, white}};
  stretch_.Begin();
  stretch_.AddQuad(picture, corners);
  return stretch_.Draw(glm::ortho(0.0f, fw, 0.0f, fh, -1.0f, 1.0f), resources_.White());
}

void Renderer::Warm(const Scene& scene, int width, int height) {
  // Once all is ready, later hidden frames still build the meshes a new board brings.
  if (warming_ == Warming::FRAME || warming_ == Warming::DONE) {
    // A software driver's build of the goods' program takes as long as three frames: the first
    // frame, which waits on the interface's builds anyway, takes it, so no later frame of the
    // splash stalls.
    if (first_) {
      world_.WarmFirstPicture(scene);
      return;
    }
    if (!world_.Warm(scene, width, height) || warming_ == Warming::DONE) return;
    warming_ = Warming::KEPT;
    world_.RewarmPasses();
  }
  // A multisampled target never keeps its world (see DrawKeptWorld).
  if (multisampled_ || !kept_.Resize(width, height)) {
    warming_ = Warming::DONE;
    return;
  }
  if (warming_ == Warming::KEPT) {
    // Nothing is kept yet, so what these steps leave in the picture is never shown.
    kept_.Bind();
    glViewport(0, 0, width, height);
    const bool done = world_.Warm(scene, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    if (!done) return;
    warming_ = Warming::COPY;
  }
  if (warming_ == Warming::COPY) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, kept_.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target_);
    glBlitFramebuffer(0, 0, 1, 1, 0, 0, 1, 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    warming_ = Warming::STRETCH;
    return;
  }
  // Where something sets the world's scale (the browser's governor), a smaller world is
  // stretched over the frame sooner or later: its program is built now rather than mid-level.
  if (warming_ == Warming::STRETCH) {
    if (scaleSet_ && StretchReady()) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(0, 0, 1, 1);
      DrawStretched(kept_.Texture(), width, height, {width, height}, {width, height});
      glDisable(GL_SCISSOR_TEST);
    }
    warming_ = Warming::DONE;
  }
}

void Renderer::CopyKeptWorld(int width, int height) {
  stats_ = keptStats_;
  stats_.worldRedrawn = 0.0f;
  stats_.worldKept = true;
  CopyPicture(kept_.Framebuffer(), target_, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, target_);
}

bool Renderer::DrawKeptWorld(int width, int height, bool steady) {
  // lastPrint_ is this frame's fingerprint now.
  const bool current = !keptPrint_.empty() && lastPrint_ == keptPrint_;
  // A world that changes as a whole from frame to frame is drawn straight into the target: a
  // copy would only add to it.
  if (!current && !steady) return false;
  // A multisampled target's samples cannot be copied back; its world is drawn every frame.
  if (multisampled_) return false;
  if (!kept_.Resize(width, height)) {
    keptPrint_.clear();
    return false;
  }
  const glm::ivec4 area =
      current ? world_.ChangedArea(keptElements_) : glm::ivec4(0, 0, width, height);
  if (area.z <= area.x || area.w <= area.y) {
    CopyKeptWorld(width, height);
    return true;
  }
  // Everything is drawn again inside the changed area: the same pixels as a whole frame's.
  kept_.Bind();
  glViewport(0, 0, width, height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.x, area.y, area.z - area.x, area.w - area.y);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  world_.DrawGathered(stats_);
  glDisable(GL_SCISSOR_TEST);
  stats_.worldRedrawn = static_cast<float>(area.z - area.x) * static_cast<float>(area.w - area.y) /
                        (static_cast<float>(width) * static_cast<float>(height));
  keptStats_ = stats_;
  keptPrint_ = lastPrint_;
  keptElements_ = world_.Elements();
  CopyPicture(kept_.Framebuffer(), target_, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, target_);
  return true;
}

}  // namespace engine
