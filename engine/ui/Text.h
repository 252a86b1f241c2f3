#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A line or block of text in the rect, centred vertically. Texts let taps through to what is
// behind them unless asked otherwise, so a label on a button never steals its taps.
class Text : public Graphic {
 public:
  enum class Alignment { LEFT, CENTER, RIGHT };

  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 36.0f;  // canvas units
  bool bold = false;
  Alignment alignment = Alignment::CENTER;
};

}  // namespace engine
