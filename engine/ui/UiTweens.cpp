#include "engine/ui/UiTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The component may be destroyed on its own while its object (the tween's target) lives on,
// so the tween reaches it through a handle and goes idle once it is gone.
template <class C>
TweenHandle TweenComponent(C& component, float (*get)(const C&), void (*set)(C&, float), float end,
                           float duration) {
  Handle<C> handle(&component);
  return TweenFloat(
             component.GetScene(), [handle, get, end] { return handle ? get(*handle) : end; },
             [handle, set](float v) {
               if (C* c = handle.Get()) set(*c, v);
             },
             end, duration)
      .SetTarget(&component.Owner());
}

}  // namespace

TweenHandle TweenFade(CanvasGroup& group, float end, float duration) {
  return TweenComponent<CanvasGroup>(
      group, [](const CanvasGroup& g) { return g.alpha; },
      [](CanvasGroup& g, float v) { g.alpha = v; }, end, duration);
}

TweenHandle TweenGraphicAlpha(Graphic& graphic, float end, float duration) {
  return TweenComponent<Graphic>(
      graphic, [](const Graphic& g) { return g.color.a; },
      [](Graphic& g, float v) { g.color.a = v; }, end, duration);
}

TweenHandle TweenAnchoredX(RectTransform& rect, float end, float duration) {
  return TweenComponent<RectTransform>(
      rect, [](const RectTransform& r) { return r.AnchoredPosition().x; },
      [](RectTransform& r, float v) {
        r.SetAnchoredPosition({v, r.AnchoredPosition().y});
      },
      end, duration);
}

}  // namespace engine
