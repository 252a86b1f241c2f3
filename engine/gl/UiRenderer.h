#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/gl/GlResources.h"
#include "engine/gl/QuadBatch.h"
#include "engine/gl/RenderStats.h"
#include "engine/ui/UiDrawOrder.h"

namespace engine {

class Graphic;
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
  // Takes the frame's graphics in draw order and finds the last one that hides the whole
  // screen (an opaque picture over all of it, such as a splash or a full-screen view): nothing
  // drawn before it can be seen. Returns whether there is one, so the world need not be drawn.
  bool Prepare(const Scene& scene, int width, int height);
  // Draws what Prepare took, from the covering graphic on.
  void Draw(const Scene& scene, int width, int height, RenderStats& stats);
  // Paints and uploads some of the sprites that graphics under the cover show and that were
  // never drawn, about `pixels` of them at most: the screen under a splash is then ready when
  // the splash lifts, instead of painting all its pictures in the frame it first shows.
  void PaintCovered(int pixels);

 private:
  bool HidesScreen(const UiDrawOrder::Entry& entry, int width, int height) const;
  void AddImage(const Image& image, const glm::mat4& toScreen, const glm::vec4& color);
  void AddText(const Text& text, const glm::mat4& toScreen, const glm::vec4& color,
               RenderStats& stats);

  GlResources& resources_;
  QuadBatch batch_;
  UiDrawOrder order_;
  std::vector<const UiDrawOrder::Entry*> graphics_;  // this frame's, in draw order
  size_t first_ = 0;                                 // the first one that can be seen
  size_t paintNext_ = 0;  // where PaintCovered goes on, among the covered graphics
  struct PaintedRound {
    uint64_t rebuilds;
    size_t first, graphics;
    bool operator==(const PaintedRound&) const = default;
  };
  PaintedRound paintedRound_{~uint64_t{0}, 0, 0};  // the covered graphics PaintCovered walks
  size_t unpaintedLooks_ = 0;  // looks since PaintCovered last painted, in this round
};

}  // namespace engine
