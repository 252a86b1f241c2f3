#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/render/ArtLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"
#include "game/art/GameArt.h"

namespace engine {

// Printed in failures: a rectangle as its corners.
inline std::ostream& operator<<(std::ostream& out, const engine::UiRect& r) {
  return out << "[" << r.x << ", " << r.y << " .. " << r.x + r.width << ", " << r.y + r.height
             << "]";
}

}  // namespace engine

namespace testsupport {

// Screen-space rectangles of laid-out interface elements, and the laid-out extent of a text as
// the renderer would draw it, measured with the game's own font.
inline engine::UiRect WorldRect(const engine::GameObject& object) {
  const auto* rt = object.GetComponent<engine::RectTransform>();
  if (!rt) return {};
  const auto corners = rt->WorldCorners();
  const glm::vec2 low = glm::min(glm::vec2(corners[0]), glm::vec2(corners[2]));
  const glm::vec2 high = glm::max(glm::vec2(corners[0]), glm::vec2(corners[2]));
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Positive: the gap between two rectangles along the axis that separates them most; negative:
// how deep they overlap.
inline float Gap(const engine::UiRect& a, const engine::UiRect& b) {
  const float dx = std::max(b.x - (a.x + a.width), a.x - (b.x + b.width));
  const float dy = std::max(b.y - (a.y + a.height), a.y - (b.y + b.height));
  return std::max(dx, dy);
}

// The game's font, baked once for the whole test run.
inline const engine::FontAtlas& GameFont() {
  static engine::ArtLibrary art;
  static const bool baked = [] {
    const engine::Status status = game::GameArt::BakeFont(art, game::GameArt::DEFAULT_FONT_FOLDER);
    if (!status) ADD_FAILURE() << status.message();
    return status.ok();
  }();
  (void)baked;
  return *art.font;
}

// WCAG contrast ratio of two opaque sRGB colours, 1 to 21.
inline float ContrastRatio(glm::vec4 a, glm::vec4 b) {
  auto luminance = [](glm::vec4 c) {
    auto linear = [](float v) {
      return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
  };
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

struct LaidOutText {
  engine::UiRect bounds;  // on the screen
  float size = 0.0f;      // the drawn font size in canvas units
};

// The text's pen extent on the screen and the size it is drawn at.
inline LaidOutText LayOut(const engine::Text& text) {
  const engine::FontAtlas& font = GameFont();
  const engine::FontAtlas::Face* face = font.FindFace(text.bold ? "bold" : "regular");
  const auto* rt = text.GetRectTransform();
  if (!face || !rt) return {};
  const engine::UiRect local = rt->Rect();
  const engine::TextLayout layout =
      engine::TextLayout::Of(*face, text, local, text.GetServices().textScale);
  const engine::UiRect screen = WorldRect(text.Owner());
  const glm::vec2 scale = screen.Size() / glm::max(local.Size(), glm::vec2(1e-6f));
  const engine::UiRect b = layout.Bounds();
  return {{screen.x + (b.x - local.x) * scale.x, screen.y + (b.y - local.y) * scale.y,
           b.width * scale.x, b.height * scale.y},
          layout.size};
}

// Whether the text's laid-out extent leaves its own rect by more than rounding; the renderer
// lets a line's descent and ascent reach a little past a tight rect.
inline bool LeavesItsRect(const engine::Text& text) {
  const LaidOutText laid = LayOut(text);
  const engine::UiRect box = WorldRect(text.Owner());
  const engine::UiRect& b = laid.bounds;
  const float slackY = 0.15f * box.height + 1.0f;
  return b.x < box.x - 1.0f || b.x + b.width > box.x + box.width + 1.0f || b.y < box.y - slackY ||
         b.y + b.height > box.y + box.height + slackY;
}

}  // namespace testsupport
