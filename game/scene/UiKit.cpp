/*
 * Makes the basic pieces from which the screens are put together. Node and Fill create the bare
 * objects, placed by size or stretched over the parent; pictures, labels and buttons add
 * components to these, and panels, popups and bars are combined from those in turn. A change to a
 * lower piece therefore reaches all that is built on it. The kit keeps no list of what it makes: a
 * caller that needs an object later must keep the returned pointer. Parts made later under the
 * same parent are drawn over earlier ones.
 */
#include "game/scene/UiKit.h"

#include "engine/ui/UiBuilder.h"
#include "game/data/Sprites.h"

namespace game {

// The base of the pieces with a fixed size. The one anchor goes into both anchor arguments of
// PlaceAt, so a caller can't set the two apart.
engine::GameObject* UiKit::Node(const NodeFields& fields) {
  engine::GameObject* object = engine::CreateUiObject(scene_, fields.name, &fields.parent);
  engine::PlaceAt(engine::UiRectOf(*object), fields.anchor, fields.anchor, fields.size,
                  fields.position);
  return object;
}

// Takes no size: the rectangle is stretched over the parent and follows it when the parent's size
// changes.
engine::GameObject* UiKit::Fill(const std::string& name, engine::Transform& parent) {
  engine::GameObject* object = engine::CreateUiObject(scene_, name, &parent);
  engine::Stretch(engine::UiRectOf(*object));
  return object;
}

// A hidden view stays active and is hidden by its CanvasGroup alone, so its components are still
// there to be found and called.
engine::CanvasGroup* UiKit::ViewRoot(const std::string& name, engine::Transform& parent,
                                     Shown shown) {
  engine::GameObject* object = Fill(name, parent);
  auto* group = object->AddComponent<engine::CanvasGroup>();
  bool visible = shown == Shown::YES;
  // The three settings go together. With the alpha alone at 0, an invisible view would still catch
  // the taps meant for what lies under it.
  group->alpha = visible ? 1.0f : 0.0f;
  group->interactable = visible;
  group->blocksRaycasts = visible;
  return group;
}

engine::Image* UiKit::Picture(const PictureFields& fields) {
  engine::GameObject* object = Node({.name = fields.name,
                                     .parent = fields.parent,
                                     .anchor = fields.anchor,
                                     .size = fields.size,
                                     .position = fields.position});
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = fields.sprite;
  image->color = fields.color;
  // Icons keep their proportions inside the given box. Callers that want the sprite stretched over
  // the whole box, such as Panel and the ribbons, turn this off afterwards.
  image->preserveAspect = true;
  return image;
}

engine::Image* UiKit::Panel(const PanelFields& fields) {
  engine::Image* image = Picture({.name = fields.name,
                                  .parent = fields.parent,
                                  .sprite = Sprites::PANEL,
                                  .color = fields.color,
                                  .anchor = fields.anchor,
                                  .size = fields.size,
                                  .position = fields.position});
  // Sliced drawing keeps the corners at their own size while the middle stretches, so one sprite
  // serves panels of any size. That needs the full rectangle, hence no preserved proportions.
  image->type = engine::Image::Type::SLICED;
  image->preserveAspect = false;
  return image;
}

// A plain white sprite tinted with the shade colour and stretched over the parent. It must be
// added before the content it is to lie behind.
engine::Image* UiKit::Dim(engine::Transform& parent) {
  engine::GameObject* object = Fill("Dim", parent);
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = Sprites::WHITE;
  image->color = Palette::SHADE;
  image->bleedToScreenEdge = true;
  return image;
}

// Leaves the alignment at the component's default; callers that need left or right set it on the
// returned text.
engine::Text* UiKit::Label(const LabelFields& fields) {
  engine::GameObject* object = Node({.name = fields.name,
                                     .parent = fields.parent,
                                     .anchor = fields.anchor,
                                     .size = fields.size,
                                     .position = fields.position});
  auto* label = object->AddComponent<engine::Text>();
  label->text = fields.text;
  label->fontSize = fields.fontSize;
  label->color = fields.color;
  label->bold = fields.bold;
  return label;
}

// Background and Button sit on one object; icon and label are optional children. An empty icon or
// label string means that child isn't made at all, so code that looks for "Label" must expect to
// find nothing.
engine::Button* UiKit::Button(const ButtonFields& fields) {
  const glm::vec2 size = fields.size;
  engine::GameObject* object = Node({.name = fields.name,
                                     .parent = fields.parent,
                                     .anchor = fields.anchor,
                                     .size = size,
                                     .position = fields.position});
  auto* background = object->AddComponent<engine::Image>();
  background->sprite = Sprites::BUTTON;
  background->type = engine::Image::Type::SLICED;
  background->color = fields.color;
  auto* button = object->AddComponent<engine::Button>();
  // An empty callback is not added, since calling an empty std::function throws.
  if (fields.onClick) button->AddListener(fields.onClick);
  // How far the label's centre moves right to make room for an icon; stays 0 without one.
  float textLeft = 0.0f;
  if (!fields.icon.empty()) {
    float side = size.y * 0.7f;
    // With a label the icon goes to the left end, 18 in from the edge; without one it is centred.
    // For a button of 500 by 100 the side is 70 and x = -250 + 35 + 18 = -197, so the icon spans
    // -232 to -162.
    float x = fields.label.empty() ? 0.0f : -size.x * 0.5f + side * 0.5f + 18.0f;
    Picture({.name = "Icon",
             .parent = object->GetTransform(),
             .sprite = fields.icon,
             .size = {side, side},
             .position = {x, 2.0f}});
    // Half the icon plus 9: 44 in the same example.
    if (!fields.label.empty()) textLeft = side * 0.5f + 9.0f;
  }
  // Twice the shift comes off the width, because the box is centred on the shifted point. In the
  // example it is 500 - 20 - 88 = 392 wide around 44, from -152 to 240: 10 clear of the icon and
  // 10 of the right edge. A button too narrow for its icon would make this width negative.
  if (!fields.label.empty()) {
    Label({.name = "Label",
           .parent = object->GetTransform(),
           .text = fields.label,
           .fontSize = size.y * 0.42f,
           .color = Palette::WHITE,
           .size = {size.x - 20.0f - textLeft * 2.0f, size.y},
           .position = {textLeft, 2.0f},
           .bold = true});
  }
  return button;
}

// A round button with one size for both sides and no label. The icon takes 0.6 of it, about 50 for
// a button of 84, so that it stays inside the circle.
engine::Button* UiKit::IconButton(const IconButtonFields& fields) {
  const float size = fields.size;
  engine::GameObject* object = Node({.name = fields.name,
                                     .parent = fields.parent,
                                     .anchor = fields.anchor,
                                     .size = {size, size},
                                     .position = fields.position});
  auto* background = object->AddComponent<engine::Image>();
  background->sprite = Sprites::CIRCLE;
  background->color = fields.color;
  auto* button = object->AddComponent<engine::Button>();
  if (fields.onClick) button->AddListener(fields.onClick);
  Picture({.name = "Icon",
           .parent = object->GetTransform(),
           .sprite = fields.icon,
           .size = {size * 0.6f, size * 0.6f}});
  return button;
}

// Builds a hidden popup: the dimmed ground first, then the panel over it, then the ribbon with the
// title. The result gives the root for showing and hiding, the panel's transform as the parent for
// content, and the title text.
UiKit::Popup UiKit::PopupFrame(const std::string& name, engine::Transform& parent,
                               const std::string& title, glm::vec2 size) {
  engine::CanvasGroup* root = ViewRoot(name, parent, Shown::NO);
  engine::Transform& rootTransform = root->Owner().GetTransform();
  Dim(rootTransform);
  engine::Image* panel = Panel({.name = "Panel", .parent = rootTransform, .size = size});
  engine::Transform& body = panel->Owner().GetTransform();
  // Ribbon and title scale with the popup: a width of 620 gives a ribbon of 496 and a title box of
  // 434, which keeps the text within the ribbon.
  engine::Image* ribbon = Picture({.name = "Ribbon",
                                   .parent = body,
                                   .sprite = Sprites::BANNER,
                                   .color = Palette::ORANGE,
                                   .anchor = Anchor::TOP,
                                   .size = {size.x * 0.8f, 110.0f},
                                   .position = {0.0f, 10.0f}});
  ribbon->preserveAspect = false;
  engine::Text* heading = Label({.name = "Title",
                                 .parent = ribbon->Owner().GetTransform(),
                                 .text = title,
                                 .fontSize = 48.0f,
                                 .color = Palette::WHITE,
                                 .size = {size.x * 0.7f, 90.0f},
                                 .position = {0.0f, 6.0f},
                                 .bold = true});
  // Filled by position, so the order must match the fields of Popup.
  return {root, &body, heading};
}

// Returns the fill and not the background, because the fill is what the caller changes as the
// value moves. To move or hide the whole bar, go to the fill's parent.
engine::Image* UiKit::Bar(const BarFields& fields) {
  engine::Image* background = Picture({.name = fields.name,
                                       .parent = fields.parent,
                                       .sprite = Sprites::BAR_BG,
                                       .color = glm::vec4(0, 0, 0, 0.35f),
                                       .anchor = fields.anchor,
                                       .size = fields.size,
                                       .position = fields.position});
  background->type = engine::Image::Type::SLICED;
  background->preserveAspect = false;
  // Neither part takes hits, so a bar laid over a button doesn't block it.
  background->raycastTarget = false;
  engine::GameObject* fillObject = Fill("Fill", background->Owner().GetTransform());
  auto* fill = fillObject->AddComponent<engine::Image>();
  fill->sprite = Sprites::BAR_FILL;
  fill->color = fields.fillColor;
  // Filled drawing shows a share of the sprite along the horizontal instead of squeezing it, so
  // its rectangle can stay stretched over the background. The share itself is not set here and is
  // left to the caller.
  fill->type = engine::Image::Type::FILLED;
  fill->fillMethod = engine::Image::FillMethod::HORIZONTAL;
  fill->raycastTarget = false;
  return fill;
}

}  // namespace game
