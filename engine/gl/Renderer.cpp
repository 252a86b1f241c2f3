#include "engine/gl/Renderer.h"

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
    world_.Draw(scene, width, height, stats_);
  } else if (!first_) {
    world_.Warm(scene, width, height);
  }
  first_ = false;
  interface_.Draw(scene, width, height, stats_);
  stats_.meshUploads = resources_.MeshUploads() - uploadsBefore;
}

}  // namespace engine
