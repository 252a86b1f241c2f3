#include "game/scene/UiKit.h"

#include "engine/ui/UiBuilder.h"
#include "game/data/Sprites.h"

namespace game {

engine::GameObject* UiKit::Node(const std::string& name, engine::Transform& parent,
                                glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
  engine::GameObject* object = engine::CreateUiObject(scene_, name, &parent);
  engine::PlaceAt(engine::UiRectOf(*object), anchor, anchor, size, position);
  return object;
}

engine::GameObject* UiKit::Fill(const std::string& name, engine::Transform& parent) {
  engine::GameObject* object = engine::CreateUiObject(scene_, name, &parent);
  engine::Stretch(engine::UiRectOf(*object));
  return object;
}

engine::CanvasGroup* UiKit::ViewRoot(const std::string& name, engine::Transform& parent,
                                     bool shown) {
  engine::GameObject* object = Fill(name, parent);
  auto* group = object->AddComponent<engine::CanvasGroup>();
  group->alpha = shown ? 1.0f : 0.0f;
  group->interactable = shown;
  group->blocksRaycasts = shown;
  return group;
}

engine::Image* UiKit::Picture(const std::string& name, engine::Transform& parent,
                              const std::string& sprite, glm::vec4 color, glm::vec2 anchor,
                              glm::vec2 size, glm::vec2 position) {
  engine::GameObject* object = Node(name, parent, anchor, size, position);
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->color = color;
  image->preserveAspect = true;
  return image;
}

engine::Image* UiKit::Panel(const std::string& name, engine::Transform& parent, glm::vec4 color,
                            glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
  engine::Image* image = Picture(name, parent, Sprites::PANEL, color, anchor, size, position);
  image->type = engine::Image::Type::SLICED;
  image->preserveAspect = false;
  return image;
}

engine::Image* UiKit::Dim(engine::Transform& parent) {
  engine::GameObject* object = Fill("Dim", parent);
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = Sprites::WHITE;
  image->color = Palette::SHADE;
  image->bleedToScreenEdge = true;
  return image;
}

engine::Text* UiKit::Label(const std::string& name, engine::Transform& parent,
                           const std::string& text, float fontSize, glm::vec4 color,
                           glm::vec2 anchor, glm::vec2 size, glm::vec2 position, bool bold) {
  engine::GameObject* object = Node(name, parent, anchor, size, position);
  auto* label = object->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->bold = bold;
  return label;
}

engine::Button* UiKit::Button(const std::string& name, engine::Transform& parent, glm::vec4 color,
                              glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                              const std::string& label, std::function<void()> onClick,
                              const std::string& icon) {
  engine::GameObject* object = Node(name, parent, anchor, size, position);
  auto* background = object->AddComponent<engine::Image>();
  background->sprite = Sprites::BUTTON;
  background->type = engine::Image::Type::SLICED;
  background->color = color;
  auto* button = object->AddComponent<engine::Button>();
  if (onClick) button->AddListener(std::move(onClick));
  float textLeft = 0.0f;
  if (!icon.empty()) {
    float side = size.y * 0.7f;
    float x = label.empty() ? 0.0f : -size.x * 0.5f + side * 0.5f + 18.0f;
    Picture("Icon", object->GetTransform(), icon, Palette::WHITE, Anchor::CENTER, {side, side},
            {x, 2.0f});
    if (!label.empty()) textLeft = side * 0.5f + 9.0f;
  }
  if (!label.empty()) {
    Label("Label", object->GetTransform(), label, size.y * 0.42f, Palette::WHITE, Anchor::CENTER,
          {size.x - 20.0f - textLeft * 2.0f, size.y}, {textLeft, 2.0f}, true);
  }
  return button;
}

engine::Button* UiKit::IconButton(const std::string& name, engine::Transform& parent,
                                  const std::string& icon, glm::vec4 color, glm::vec2 anchor,
                                  float size, glm::vec2 position, std::function<void()> onClick) {
  engine::GameObject* object = Node(name, parent, anchor, {size, size}, position);
  auto* background = object->AddComponent<engine::Image>();
  background->sprite = Sprites::CIRCLE;
  background->color = color;
  auto* button = object->AddComponent<engine::Button>();
  if (onClick) button->AddListener(std::move(onClick));
  Picture("Icon", object->GetTransform(), icon, Palette::WHITE, Anchor::CENTER,
          {size * 0.6f, size * 0.6f});
  return button;
}

UiKit::Popup UiKit::PopupFrame(const std::string& name, engine::Transform& parent,
                               const std::string& title, glm::vec2 size) {
  engine::CanvasGroup* root = ViewRoot(name, parent, false);
  engine::Transform& rootTransform = root->Owner().GetTransform();
  Dim(rootTransform);
  engine::Image* panel = Panel("Panel", rootTransform, Palette::CREAM, Anchor::CENTER, size);
  engine::Transform& body = panel->Owner().GetTransform();
  engine::Image* ribbon = Picture("Ribbon", body, Sprites::BANNER, Palette::ORANGE, Anchor::TOP,
                                  {size.x * 0.8f, 110.0f}, {0.0f, 10.0f});
  ribbon->preserveAspect = false;
  engine::Text* heading =
      Label("Title", ribbon->Owner().GetTransform(), title, 48.0f, Palette::WHITE, Anchor::CENTER,
            {size.x * 0.7f, 90.0f}, {0.0f, 6.0f}, true);
  return {root, &body, heading};
}

engine::Image* UiKit::Bar(const std::string& name, engine::Transform& parent, glm::vec4 fillColor,
                          glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
  engine::Image* background =
      Picture(name, parent, Sprites::BAR_BG, glm::vec4(0, 0, 0, 0.35f), anchor, size, position);
  background->type = engine::Image::Type::SLICED;
  background->preserveAspect = false;
  background->raycastTarget = false;
  engine::GameObject* fillObject = Fill("Fill", background->Owner().GetTransform());
  auto* fill = fillObject->AddComponent<engine::Image>();
  fill->sprite = Sprites::BAR_FILL;
  fill->color = fillColor;
  fill->type = engine::Image::Type::FILLED;
  fill->fillMethod = engine::Image::FillMethod::HORIZONTAL;
  fill->raycastTarget = false;
  return fill;
}

}  // namespace game
