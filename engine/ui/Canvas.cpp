#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void CollectGraphics(const GameObject& object, std::vector<Graphic*>& out) {
  if (!object.ActiveInHierarchy()) return;
  for (Graphic* g : object.GetComponents<Graphic>()) {
    if (g->enabled) out.push_back(g);
  }
  for (Transform* child : object.GetTransform().Children()) {
    if (child->Owner().GetComponent<Canvas>()) continue;
    CollectGraphics(child->Owner(), out);
  }
}

}  // namespace

RectTransform* Canvas::GetRectTransform() const { return Owner().GetComponent<RectTransform>(); }

void Canvas::Refresh() {
  const Screen& screen = GetServices().screen;
  // A minimised window can report a zero size; keep the last layout until it comes back.
  if (screen.width <= 0 || screen.height <= 0 || referenceResolution.x <= 0.0f ||
      referenceResolution.y <= 0.0f) {
    return;
  }
  // The canvas covers the part of the screen no notch, rounded corner or home indicator
  // covers; backgrounds that bleed are drawn on beyond it.
  const ScreenMetrics::Insets& safe = GetServices().metrics.safeArea;
  const float width = std::max(1.0f, static_cast<float>(screen.width) - safe.left - safe.right);
  const float height = std::max(1.0f, static_cast<float>(screen.height) - safe.bottom - safe.top);
  const float s = std::min(width / referenceResolution.x, height / referenceResolution.y);
  scaleFactor_ = s;

  Transform& t = GetTransform();
  const glm::vec3 position{safe.left + width * 0.5f, safe.bottom + height * 0.5f, 0.0f};
  const glm::vec3 scale{s, s, 1.0f};
  if (t.LocalPosition() != position) t.SetLocalPosition(position);
  if (t.LocalScale() != scale) t.SetLocalScale(scale);

  RectTransform* rect = GetRectTransform();
  if (!rect) {
    // Until now children were laid out in an empty canvas rect; start from that, so the
    // resize below moves them as it should.
    rect = Owner().AddComponent<RectTransform>();
    rect->sizeDelta_ = glm::vec2(0.0f);
  }
  const glm::vec2 centre{0.5f};
  if (rect->Pivot() != centre) rect->SetPivot(centre);
  if (rect->AnchorMin() != centre || rect->AnchorMax() != centre) rect->SetAnchors(centre, centre);
  const glm::vec2 size{width / s, height / s};
  if (rect->SizeDelta() != size) rect->SetSizeDelta(size);
}

std::vector<Canvas*> Canvas::InDrawOrder(const Scene& scene) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : scene.ActiveComponentsOf<Canvas>()) {
    if (c->enabled) canvases.push_back(c);
  }
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return canvases;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
  std::vector<Graphic*> graphics;
  CollectGraphics(Owner(), graphics);
  return graphics;
}

}  // namespace engine
