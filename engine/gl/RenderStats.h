#pragma once

namespace engine {

// What the last frame drew, for the benchmark and the render tests.
struct RenderStats {
  int drawCalls = 0;
  int meshInstances = 0;
  int triangles = 0;
  int sprites = 0;
  int particles = 0;
  int graphics = 0;
  int glyphs = 0;
  int meshUploads = 0;  // meshes built and sent to the GPU during the frame
  // The world's picture was copied from an earlier frame that drew the same: the world's
  // counts above are that frame's.
  bool worldKept = false;
  // The share of the target the world was drawn over (the rest copied from before).
  float worldRedrawn = 0.0f;
};

}  // namespace engine
