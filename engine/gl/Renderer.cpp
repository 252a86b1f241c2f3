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
  // The world is skipped when the interface hides all of it: a start-up splash then costs its
  // own few pictures, even on the first frame, when a software driver is still building the
  // interface's shaders. Hidden frames after the first ready the world a step at a time.
  if (!interface_.Prepare(scene, width, height)) {
    DrawWorld(scene, width, height);
  } else if (!first_) {
    world_.Warm(scene, width, height);
  }
  first_ = false;
  interface_.Draw(scene, width, height, stats_);
  stats_.meshUploads = resources_.MeshUploads() - uploadsBefore;
  // Reading the error waits until the driver has caught up with every call before it; in a
  // browser that is a round trip to its GPU process, so there it is read only now and then.
  if (++framesDrawn_ % FRAMES_PER_ERROR_CHECK == 0) CheckGlErrors("frame");
}

void Renderer::SetWorldScale(float scale) {
  worldScale_ = std::isfinite(scale) ? std::clamp(scale, MIN_WORLD_SCALE, 1.0f) : 1.0f;
}

void Renderer::DrawWorld(const Scene& scene, int width, int height) {
  const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * worldScale_)));
  const int h =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * worldScale_)));
  if (w >= width && h >= height) {
    world_.Draw(scene, width, height, stats_);
    return;
  }
  // Built once, on first use: a program that will not build is not asked for again each frame.
  if (!stretchTried_) {
    stretchTried_ = true;
    stretchReady_ = stretch_.Init();
  }
  if (!stretchReady_ || !scaled_.Resize(w, h)) {
    world_.Draw(scene, width, height, stats_);
    return;
  }
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  scaled_.Bind();
  glViewport(0, 0, w, h);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  world_.Draw(scene, w, h, stats_);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glViewport(0, 0, width, height);
  // Opaque: the stretched picture replaces what the clear left.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  const auto fw = static_cast<float>(width), fh = static_cast<float>(height);
  const glm::u8vec4 white(255);
  const QuadBatch::Vertex corners[4] = {{{0, 0, 0}, {0, 0}, white},
                                        {{fw, 0, 0}, {1, 0}, white},
                                        {{fw, fh, 0}, {1, 1}, white},
                                        {{0, fh, 0}, {0, 1}, white}};
  stretch_.Begin();
  stretch_.AddQuad(scaled_.Texture(), corners);
  stats_.drawCalls +=
      stretch_.Draw(glm::ortho(0.0f, fw, 0.0f, fh, -1.0f, 1.0f), resources_.White());
}

}  // namespace engine
