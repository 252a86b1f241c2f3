#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

// The game's look in one place: colours, type sizes, and helpers that make the widgets of
// every view the same way. Coordinates are canvas units (720 x 1280 or more), y up.
namespace Palette {
inline constexpr glm::vec4 WHITE{1, 1, 1, 1};
inline constexpr glm::vec4 INK{0.23f, 0.16f, 0.12f, 1};    // dark brown text
inline constexpr glm::vec4 CREAM{1.0f, 0.96f, 0.87f, 1};   // panels
inline constexpr glm::vec4 WOOD{0.72f, 0.47f, 0.28f, 1};   // frames
inline constexpr glm::vec4 GREEN{0.33f, 0.75f, 0.31f, 1};  // main buttons
inline constexpr glm::vec4 BLUE{0.25f, 0.58f, 0.92f, 1};   // secondary buttons
inline constexpr glm::vec4 ORANGE{0.98f, 0.6f, 0.16f, 1};  // highlights
inline constexpr glm::vec4 RED{0.9f, 0.29f, 0.25f, 1};
inline constexpr glm::vec4 GOLD{1.0f, 0.8f, 0.2f, 1};
inline constexpr glm::vec4 SHADE{0.0f, 0.0f, 0.0f, 0.55f};  // dims what is under a pop-up
inline constexpr glm::vec4 GREY{0.6f, 0.6f, 0.6f, 1};
}  // namespace Palette

// The advance of a digit in the bold face, in em: its digits are all as wide, so a count's
// width follows from its length.
inline constexpr float BOLD_DIGIT_EM = 0.7f;

// Anchors, by name.
namespace Anchor {
inline constexpr glm::vec2 CENTER{0.5f, 0.5f};
inline constexpr glm::vec2 TOP{0.5f, 1.0f};
inline constexpr glm::vec2 BOTTOM{0.5f, 0.0f};
inline constexpr glm::vec2 TOP_LEFT{0.0f, 1.0f};
inline constexpr glm::vec2 TOP_RIGHT{1.0f, 1.0f};
inline constexpr glm::vec2 BOTTOM_LEFT{0.0f, 0.0f};
inline constexpr glm::vec2 BOTTOM_RIGHT{1.0f, 0.0f};
inline constexpr glm::vec2 LEFT{0.0f, 0.5f};
inline constexpr glm::vec2 RIGHT{1.0f, 0.5f};
}  // namespace Anchor

class UiKit {
 public:
  explicit UiKit(engine::Scene& scene) : scene_(scene) {}
  engine::Scene& GetScene() const { return scene_; }

  // An empty rect placed at an anchor of its parent.
  engine::GameObject* Node(const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                           glm::vec2 size, glm::vec2 position = glm::vec2(0.0f));
  // A rect filling its parent.
  engine::GameObject* Fill(const std::string& name, engine::Transform& parent);
  // A full-screen view root with its canvas group: hidden (and letting taps through) unless
  // shown is true.
  engine::CanvasGroup* ViewRoot(const std::string& name, engine::Transform& parent, bool shown);
  // A picture.
  engine::Image* Picture(const std::string& name, engine::Transform& parent,
                         const std::string& sprite, glm::vec4 color, glm::vec2 anchor,
                         glm::vec2 size, glm::vec2 position = glm::vec2(0.0f));
  // A nine-sliced panel.
  engine::Image* Panel(const std::string& name, engine::Transform& parent, glm::vec4 color,
                       glm::vec2 anchor, glm::vec2 size, glm::vec2 position = glm::vec2(0.0f));
  // A full-screen dimming backdrop that catches taps meant for what is below it.
  engine::Image* Dim(engine::Transform& parent);
  engine::Text* Label(const std::string& name, engine::Transform& parent, const std::string& text,
                      float fontSize, glm::vec4 color, glm::vec2 anchor, glm::vec2 size,
                      glm::vec2 position = glm::vec2(0.0f), bool bold = false);
  // A button with a background and an optional label and icon; the handler runs on click.
  engine::Button* Button(const std::string& name, engine::Transform& parent, glm::vec4 color,
                         glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                         const std::string& label, std::function<void()> onClick,
                         const std::string& icon = "");
  // A round icon button (pause, close, settings).
  engine::Button* IconButton(const std::string& name, engine::Transform& parent,
                             const std::string& icon, glm::vec4 color, glm::vec2 anchor, float size,
                             glm::vec2 position, std::function<void()> onClick);
  // A horizontal bar: background and a filled image on top; answers the fill.
  // A pop-up: a hidden full-screen root with a dimmed backdrop and a centred panel with a
  // title ribbon. Content goes under `body` (the panel).
  struct Popup {
    engine::CanvasGroup* root;
    engine::Transform* body;
    engine::Text* title;
  };
  Popup PopupFrame(const std::string& name, engine::Transform& parent, const std::string& title,
                   glm::vec2 size);
  engine::Image* Bar(const std::string& name, engine::Transform& parent, glm::vec4 fillColor,
                     glm::vec2 anchor, glm::vec2 size, glm::vec2 position = glm::vec2(0.0f));

 private:
  engine::Scene& scene_;
};

}  // namespace game
