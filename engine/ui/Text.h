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

  // What the game wrote; the player reads Shown(), the same in their language.
  std::string text;
  float fontSize = 36.0f;  // canvas units
  bool bold = false;
  Alignment alignment = Alignment::CENTER;

  // `text` in the player's language, worked out again only when the text or the language
  // changes, so a frame that draws it costs one comparison.
  const std::string& Shown() const;

 private:
  mutable std::string shown_;
  mutable std::string shownFor_;
  mutable int shownVersion_ = -1;
  mutable const void* shownBy_ = nullptr;
};

}  // namespace engine
