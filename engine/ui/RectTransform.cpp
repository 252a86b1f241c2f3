/*
 * Derives rects on demand from anchors, pivot and sizeDelta, and pushes changes down the
 * hierarchy. A setter goes through Relayout, which hands the old and new rect to the children;
 * each moves its local position by as much as its anchor point moved, then does the same for its
 * own children. Sizes are not stored, so only positions are rewritten. The descent ends at an
 * unchanged rect or a nested canvas.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Descendants whose parent rect is `owner`'s: children with a RectTransform, and, below a
// canvas, the RectTransforms under plain grouping objects (those fall back to the canvas rect).
void RelayoutUnder(const Transform& transform, const UiRect& oldRect, const UiRect& newRect,
                   bool throughPlainObjects) {
  for (Transform* child : transform.Children()) {
    GameObject& object = child->Owner();
    if (object.GetComponent<Canvas>()) continue;  // a canvas sizes itself
    if (auto* rect = object.GetComponent<RectTransform>()) {
      rect->OnParentRectChanged(oldRect, newRect);
    } else if (throughPlainObjects) {
      RelayoutUnder(*child, oldRect, newRect, true);
    }
  }
}

}  // namespace

// Only the direct parent's RectTransform counts; past a plain parent the search looks for a canvas
// and ignores other rects on the way. Without one the result is an empty rect.
UiRect RectTransform::ParentRect() const {
  if (Owner().GetComponent<Canvas>()) return {};
  const Transform* parent = GetTransform().Parent();
  if (!parent) return {};
  if (auto* rect = parent->Owner().GetComponent<RectTransform>()) return rect->Rect();
  for (const Transform* t = parent; t; t = t->Parent()) {
    if (t->Owner().GetComponent<Canvas>()) {
      auto* rect = t->Owner().GetComponent<RectTransform>();
      return rect ? rect->Rect() : UiRect{};
    }
  }
  return {};
}

// With a parent 200 wide, anchors 0 to 1, sizeDelta -20 and pivot 0.5, the width is 180 and x is
// -90.
UiRect RectTransform::RectIn(const UiRect& parent) const {
  glm::vec2 size = sizeDelta_ + (anchorMax_ - anchorMin_) * parent.Size();
  glm::vec2 min = -pivot_ * size;
  return {min.x, min.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference(const UiRect& parent) const {
  return parent.Min() + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

UiRect RectTransform::Rect() const { return RectIn(ParentRect()); }

glm::vec2 RectTransform::AnchoredPosition() const {
  return glm::vec2(GetTransform().LocalPosition()) - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  Transform& t = GetTransform();
  glm::vec2 xy = position + AnchorReference(ParentRect());
  t.SetLocalPosition({xy.x, xy.y, t.LocalPosition().z});
}

// The anchored position must be read before the change, since the anchors and pivot it is measured
// from may move. The parent rect is read once because the change touches only this object's
// settings.
template <class Change>
void RectTransform::Relayout(Change change) {
  const UiRect parent = ParentRect();
  const UiRect oldRect = RectIn(parent);
  const glm::vec2 anchored = glm::vec2(GetTransform().LocalPosition()) - AnchorReference(parent);
  change();
  SetAnchoredPosition(anchored);
  RelayoutChildren(oldRect, RectIn(parent));
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
  Relayout([&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
  Relayout([&] { anchorMax_ = anchor; });
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  Relayout([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::SetPivot(glm::vec2 pivot) {
  Relayout([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
  Relayout([&] { sizeDelta_ = sizeDelta; });
}

glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }

glm::vec2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

// With sizeDelta 100, pivot 0.5 and anchored position 0, moving the offset from -50 to -70 gives
// size 120 and position -10, so OffsetMax stays 50.
void RectTransform::SetOffsetMin(glm::vec2 offset) {
  // Growing toward the bottom-left moves the pivot by the share of the growth below it.
  glm::vec2 change = offset - OffsetMin();
  glm::vec2 anchored = AnchoredPosition() + change * (glm::vec2(1.0f) - pivot_);
  SetSizeDelta(sizeDelta_ - change);
  SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
  glm::vec2 change = offset - OffsetMax();
  glm::vec2 anchored = AnchoredPosition() + change * pivot_;
  SetSizeDelta(sizeDelta_ + change);
  SetAnchoredPosition(anchored);
}

// Solves the size formula for sizeDelta: 50 units in a 200-wide parent with anchors 0 to 1 needs
// -150.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  glm::vec2 sizeDelta = sizeDelta_;
  sizeDelta[i] = size - ParentRect().Size()[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(sizeDelta);
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
  const UiRect r = Rect();
  const Transform& t = GetTransform();
  return {t.TransformPoint({r.x, r.y, 0.0f}), t.TransformPoint({r.x, r.y + r.height, 0.0f}),
          t.TransformPoint({r.x + r.width, r.y + r.height, 0.0f}),
          t.TransformPoint({r.x + r.width, r.y, 0.0f})};
}

// Both parent rects are passed in because ParentRect can give only the current one. If a centred
// parent grows from 200 to 300 wide, a child anchored at its right edge shifts by 50.
void RectTransform::OnParentRectChanged(const UiRect& oldParent, const UiRect& newParent) {
  Transform& t = GetTransform();
  const glm::vec2 shift = AnchorReference(newParent) - AnchorReference(oldParent);
  if (shift != glm::vec2(0.0f)) {
    glm::vec3 p = t.LocalPosition();
    t.SetLocalPosition({p.x + shift.x, p.y + shift.y, p.z});
  }
  // Runs even without a shift, as a stretched rect can change size while its anchor reference
  // stays put.
  RelayoutChildren(RectIn(oldParent), RectIn(newParent));
}

void RectTransform::RelayoutChildren(const UiRect& oldRect, const UiRect& newRect) {
  if (oldRect == newRect) return;
  RelayoutUnder(GetTransform(), oldRect, newRect, Owner().GetComponent<Canvas>() != nullptr);
}

}  // namespace engine
