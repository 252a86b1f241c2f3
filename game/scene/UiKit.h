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
// The foot of the home shop's counter picture (game/art/HomeArt.cpp), continued below it.
inline constexpr glm::vec4 COUNTER_WOOD{0.5f, 0.31f, 0.17f, 1};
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

  // Each builder takes its fields by name (designated initializers, in declaration order):
  //   ui.Label({.name = "Title", .parent = root, .text = "Shelfwise", .fontSize = 96.0f,
  //             .anchor = Anchor::TOP, .size = {680.0f, 130.0f}, .position = {0.0f, -60.0f}});
  // Every field but `parent` has a default, so a call names only what it sets. `size` is the
  // rect's size and `position` its offset from the anchor point on the parent.

  // An empty rect placed at an anchor of its parent.
  struct NodeFields {
    std::string name{};
    engine::Transform& parent;
    glm::vec2 anchor = Anchor::CENTER;
    glm::vec2 size{0.0f};
    glm::vec2 position{0.0f};
  };
  engine::GameObject* Node(const NodeFields& fields);
  // A rect filling its parent.
  engine::GameObject* Fill(const std::string& name, engine::Transform& parent);
  // Whether a view root starts on screen.
  enum class Shown { NO, YES };
  // A full-screen view root with its canvas group: hidden (and letting taps through) unless
  // shown.
  engine::CanvasGroup* ViewRoot(const std::string& name, engine::Transform& parent, Shown shown);
  // A picture, keeping the sprite's aspect.
  struct PictureFields {
    std::string name{};
    engine::Transform& parent;
    std::string sprite{};
    glm::vec4 color = Palette::WHITE;
    glm::vec2 anchor = Anchor::CENTER;
    glm::vec2 size{0.0f};
    glm::vec2 position{0.0f};
  };
  engine::Image* Picture(const PictureFields& fields);
  // A nine-sliced panel.
  struct PanelFields {
    std::string name{};
    engine::Transform& parent;
    glm::vec4 color = Palette::CREAM;
    glm::vec2 anchor = Anchor::CENTER;
    glm::vec2 size{0.0f};
    glm::vec2 position{0.0f};
  };
  engine::Image* Panel(const PanelFields& fields);
  // A full-screen dimming backdrop that catches taps meant for what is below it.
  engine::Image* Dim(engine::Transform& parent);
  // A line of text.
  struct LabelFields {
    std::string name{};
    engine::Transform& parent;
    std::string text{};
    float fontSize = 32.0f;
    glm::vec4 color = Palette::INK;
    glm::vec2 anchor = Anchor::CENTER;
    glm::vec2 size{0.0f};
    glm::vec2 position{0.0f};
    bool bold = false;
  };
  engine::Text* Label(const LabelFields& fields);
  // A button with a background and an optional label and icon; onClick runs on click.
  struct ButtonFields {
    std::string name{};
    engine::Transform& parent;
    std::string label{};
    std::string icon{};
    glm::vec4 color = Palette::GREEN;
    glm::vec2 anchor = Anchor::CENTER;
    glm::vec2 size{0.0f};
    glm::vec2 position{0.0f};
    std::function<void()> onClick{};
  };
  engine::Button* Button(const ButtonFields& fields);
  // A round icon button (pause, close, settings); size is its diameter.
  struct IconButtonFields {
    std::string name{};
    engine::Transform& parent;
    std::string icon{};
    glm::vec4 color = Palette::BLUE;
    glm::vec2 anchor = Anchor::CENTER;
    float size = 0.0f;
    glm::vec2 position{0.0f};
    std::function<void()> onClick{};
  };
  engine::Button* IconButton(const IconButtonFields& fields);
  // A pop-up: a hidden full-screen root with a dimmed backdrop and a centred panel with a
  // title ribbon. Content goes under `body` (the panel).
  struct Popup {
    engine::CanvasGroup* root;
    engine::Transform* body;
    engine::Text* title;
  };
  Popup PopupFrame(const std::string& name, engine::Transform& parent, const std::string& title,
                   glm::vec2 size);
  // A horizontal bar: background and a filled image on top; answers the fill.
  struct BarFields {
    std::string name{};
    engine::Transform& parent;
    glm::vec4 fillColor = Palette::GREEN;
    glm::vec2 anchor = Anchor::CENTER;
    glm::vec2 size{0.0f};
    glm::vec2 position{0.0f};
  };
  engine::Image* Bar(const BarFields& fields);

 private:
  engine::Scene& scene_;
};

}  // namespace game
