#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/FontAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Where a text's glyphs go in its rect: its lines, the size they are drawn at and each line's
// pen start. The renderer draws from it and tests measure with it, so what a test finds is
// what the player sees. Coordinates are the rect's local space.
struct TextLayout {
  struct Line {
    std::vector<uint32_t> codepoints;
    float width = 0.0f;  // em
    float x = 0.0f;      // left end of the pen's run
    float baseline = 0.0f;
  };

  // A text a little too wide for its rect is drawn a little smaller on one line; one much too
  // wide wraps at spaces. Whatever still cannot fit its rect shrinks rather than spilling over,
  // but never below MIN_FIT of its size.
  static constexpr float MIN_FIT = 0.35f;

  // `scale` is the player's text size, applied to the font size before the text is fitted.
  static TextLayout Of(const FontAtlas::Face& face, const Text& text, const UiRect& rect,
                       float scale = 1.0f);

  // The pen's extent over every line, from the first line's ascent to the last one's descent.
  UiRect Bounds() const;

  std::vector<Line> lines;
  float size = 0.0f;        // the font size drawn, after any shrinking
  float lineHeight = 0.0f;  // em
  float ascent = 0.0f;      // em
  float descent = 0.0f;     // em, negative below the baseline
};

}  // namespace engine
