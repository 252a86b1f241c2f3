#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class Image;
class Scene;
class Text;

// The interface's draw order kept between frames: the enabled canvases on active objects bottom
// first, and under each its graphics on active objects first drawn first (the order of
// Canvas::InDrawOrder and Canvas::GraphicsInDrawOrder). Rebuilt only when the scene's hierarchy
// changes or a canvas's sorting order or enabled flag does, so a frame with nothing new reads
// it as it is. Each graphic comes with what drawing it needs from above it: the groups whose
// alpha it takes and the buttons whose pressed look it shows.
class UiDrawOrder {
 public:
  struct Entry {
    Graphic* graphic = nullptr;
    const Image* image = nullptr;  // the graphic as one of the kinds drawn, or null
    const Text* text = nullptr;
    uint32_t groupsBegin = 0, groupsEnd = 0;    // enclosing groups, innermost first
    uint32_t buttonsBegin = 0, buttonsEnd = 0;  // enclosing buttons below the canvas, innermost
  };

  // Brings the order up to date with the scene.
  void Update(const Scene& scene);
  // How many times the order was rebuilt: a change in it means the entries changed.
  uint64_t Rebuilds() const { return rebuilds_; }

  const std::vector<Canvas*>& Canvases() const { return canvases_; }
  // Every graphic of every canvas, bottom canvas first; enabled or not.
  const std::vector<Entry>& Entries() const { return entries_; }
  // The entries of Canvases()[i]: [CanvasBegin(i), CanvasBegin(i + 1)).
  size_t CanvasBegin(size_t i) const { return canvasBegin_[i]; }

  // The product of the enabled enclosing groups' alpha (CanvasGroup::EffectiveAlpha).
  float GroupAlpha(const Entry& entry) const;
  // The nearest enclosing pressed button below the canvas, or null.
  const Button* PressedButton(const Entry& entry) const;

 private:
  bool CanvasesChanged(const Scene& scene) const;
  void Rebuild(const Scene& scene);
  void Collect(const Canvas& canvas);

  struct CanvasState {
    const Canvas* canvas;
    int sortingOrder;
  };

  uint64_t version_ = 0;
  uint64_t rebuilds_ = 0;
  const Scene* scene_ = nullptr;
  std::vector<Canvas*> canvases_;
  std::vector<CanvasState> seen_;  // every active canvas as last seen, enabled or not
  std::vector<bool> seenEnabled_;
  std::vector<size_t> canvasBegin_;
  std::vector<Entry> entries_;
  std::vector<const CanvasGroup*> groups_;
  std::vector<const Button*> buttons_;
};

}  // namespace engine
