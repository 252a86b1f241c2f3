#pragma once

#include <glm/glm.hpp>

#include "engine/gl/GlResources.h"
#include "engine/gl/QuadBatch.h"
#include "engine/gl/RenderStats.h"

namespace engine {

class Image;
class Scene;
class Text;

// Draws every canvas, bottom first, and its graphics in the order the event system hit-tests
// them, in screen pixels: images (whole, nine-sliced, filled), signed-distance text, and the
// pressed look of buttons. It only reads the scene.
class UiRenderer {
 public:
  explicit UiRenderer(GlResources& resources) : resources_(resources) {}
  bool Init() { return batch_.Init(); }
  void Draw(const Scene& scene, int width, int height, RenderStats& stats);

 private:
  void AddImage(const Image& image, const glm::mat4& toScreen, const glm::vec4& color);
  void AddText(const Text& text, const glm::mat4& toScreen, const glm::vec4& color,
               RenderStats& stats);

  GlResources& resources_;
  QuadBatch batch_;
};

}  // namespace engine
