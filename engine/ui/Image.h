#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace engine {

// A picture the renderer knows by name, drawn in the rect: whole, nine-sliced, or partly
// filled (progress bars, radial timers).
class Image : public Graphic {
 public:
  enum class Type { SIMPLE, SLICED, FILLED };
  enum class FillMethod { HORIZONTAL, VERTICAL, RADIAL_360 };

  std::string sprite;
  Type type = Type::SIMPLE;
  FillMethod fillMethod = FillMethod::HORIZONTAL;
  // Where the fill starts. HORIZONTAL: 0 left, 1 right. VERTICAL: 0 bottom, 1 top.
  // RADIAL_360: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;  // RADIAL_360 only
  bool preserveAspect = false;
  // A background: the sides of it that meet the canvas's edge are drawn on out to the screen's
  // edge, under a notch or a home indicator the canvas keeps clear of.
  bool bleedToScreenEdge = false;

  float FillAmount() const { return fillAmount_; }
  // Clamped to [0, 1]; NaN reads as empty.
  void SetFillAmount(float amount);

  // Resizes the rect to the sprite's registered native size, keeping the anchors; a sprite
  // with no registered size leaves the rect as it is.
  void SetNativeSize();

  // The rect it is drawn in, in its own space: its rect, grown out to the screen's edges where
  // it bleeds.
  UiRect DrawnRect() const;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
