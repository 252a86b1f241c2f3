#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Places a UI object inside its parent's rect. The object's Transform stays the truth for
// position (tweens move it): its local x, y is this object's pivot in the parent rect's local
// space, where the parent's pivot is the origin. Everything else is derived from the anchors,
// the pivot and sizeDelta against the parent rect:
//   size            = sizeDelta + (anchorMax - anchorMin) * parentSize
//   anchorReference = parentMin + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot)
//   anchoredPosition = localPosition.xy - anchorReference
// The parent rect is the parent's RectTransform, or the nearest Canvas's when the parent has
// none. When a rect changes, children keep their anchored positions and anchor-relative sizes.
class RectTransform : public Component {
 public:
  enum class Axis { HORIZONTAL = 0, VERTICAL = 1 };

  glm::vec2 AnchorMin() const { return anchorMin_; }
  glm::vec2 AnchorMax() const { return anchorMax_; }
  glm::vec2 Pivot() const { return pivot_; }
  glm::vec2 SizeDelta() const { return sizeDelta_; }
  // Each setter keeps the anchored position and the other settings, as the layout would.
  void SetAnchorMin(glm::vec2 anchor);
  void SetAnchorMax(glm::vec2 anchor);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 pivot);
  void SetSizeDelta(glm::vec2 sizeDelta);

  glm::vec2 AnchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 position);

  // Corners relative to the anchor corners: offsetMin is the bottom-left corner from the
  // bottom-left anchor, offsetMax the top-right corner from the top-right anchor.
  glm::vec2 OffsetMin() const;
  glm::vec2 OffsetMax() const;
  // Moves one corner and keeps the other in place.
  void SetOffsetMin(glm::vec2 offset);
  void SetOffsetMax(glm::vec2 offset);

  // The rect in this object's local space, relative to its own pivot.
  UiRect Rect() const;
  glm::vec2 Size() const { return Rect().Size(); }
  // Makes the size along one axis exactly `size`, whatever the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // World corners in order bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec3, 4> WorldCorners() const;

  // The rect this one is laid out in, in the parent's local space. The canvas object sizes
  // itself, so its parent rect is empty.
  UiRect ParentRect() const;

  // Re-layout when the parent's rect went from oldParent to newParent: keeps the anchored
  // position and passes the change on to the children. The parent calls this.
  void OnParentRectChanged(const UiRect& oldParent, const UiRect& newParent);

 private:
  UiRect RectIn(const UiRect& parent) const;
  glm::vec2 AnchorReference(const UiRect& parent) const;
  // Applies a change of settings: keeps the anchored position, then re-lays out the children.
  template <class Change>
  void Relayout(Change change);
  void RelayoutChildren(const UiRect& oldRect, const UiRect& newRect);

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};  // a fresh element is visible and tappable

  friend class Canvas;
};

}  // namespace engine
