#pragma once

#include "engine/tween/TweenManager.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

// UI animations. Like the engine's other tweens they start at once (advancing from the next
// frame) and die with the animated component's object.
TweenHandle TweenFade(CanvasGroup& group, float end, float duration);
TweenHandle TweenGraphicAlpha(Graphic& graphic, float end, float duration);
TweenHandle TweenAnchoredX(RectTransform& rect, float end, float duration);

}  // namespace engine
