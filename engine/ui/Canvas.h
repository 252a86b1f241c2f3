#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Graphic;
class RectTransform;

// The root of a screen-space overlay: UI world space is screen pixels (origin bottom-left).
// The canvas centres itself on the screen and scales so that it is at least
// referenceResolution units both ways; its RectTransform holds the resulting size in units.
class Canvas : public Component {
 public:
  glm::vec2 referenceResolution{720.0f, 1280.0f};
  int sortingOrder = 0;  // higher draws on top

  // Fits the canvas to the current screen; does nothing when nothing changed. Runs on Awake,
  // every frame, and before the event system hit-tests, so a resize is seen the same frame.
  void Refresh();
  // Pixels per canvas unit.
  float ScaleFactor() const { return scaleFactor_; }
  RectTransform* GetRectTransform() const;

  // Enabled canvases on active objects, bottom first: by sortingOrder, then creation order.
  static std::vector<Canvas*> InDrawOrder(const Scene& scene);
  // Enabled graphics on active objects under this canvas, first drawn first: depth-first
  // pre-order, components in object order. Nested canvases draw on their own and are skipped.
  std::vector<Graphic*> GraphicsInDrawOrder() const;

 protected:
  void Awake() override { Refresh(); }
  void Update(float /*deltaTime*/) override { Refresh(); }

 private:
  float scaleFactor_ = 1.0f;
};

}  // namespace engine
