/*
 * Builds pictures, labels and buttons with UiKit under the canvas of the started game and reads
 * back the objects and components that result. The tests fill in only some fields of each
 * description, so they pin both the defaults and the rule that optional children exist only when
 * asked for. Widgets are inspected directly after they are built, without advancing a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/Sprites.h"
#include "game/scene/UiKit.h"
#include "tests/support/GameFixture.h"

namespace {

namespace Anchor = game::Anchor;
namespace Palette = game::Palette;
using game::UiKit;

class UiKitTest : public testsupport::GameFixture {
 protected:
  // The widgets need a real canvas as parent, so the game is started first; looking up the UI
  // object before that would find no scene to search.
  void SetUp() override {
    Start();
    canvas = &runtime->GetScene().Find("UI")->GetTransform();
  }
  static engine::RectTransform& Rect(engine::Component& part) {
    return engine::UiRectOf(part.Owner());
  }
  // Looks at direct children only and returns null when none has the name, which lets a test check
  // that a part was not built.
  static engine::GameObject* Child(engine::Component& part, const char* name) {
    for (engine::Transform* child : part.Owner().GetTransform().Children()) {
      if (child->Owner().name == name) return &child->Owner();
    }
    return nullptr;
  }
  // Points into the scene and does not own it; it is set again for each test by SetUp.
  engine::Transform* canvas = nullptr;
};

// The layouts leave out every field they do not change, so the defaults are part of the look:
// centred on the parent, no offset, untinted pictures, plain ink text.
TEST_F(UiKitTest, LeftOutFieldsCentreTheWidgetUntintedAndPlain) {
  UiKit ui(runtime->GetScene());
  engine::Image* picture = ui.Picture(
      {.name = "Coin", .parent = *canvas, .sprite = game::Sprites::COIN, .size = {40, 30}});
  engine::Text* label = ui.Label({.name = "Note", .parent = *canvas, .text = "hi"});
  for (engine::Component* part :
       {static_cast<engine::Component*>(picture), static_cast<engine::Component*>(label)}) {
    engine::RectTransform& rect = Rect(*part);
    EXPECT_EQ(rect.AnchorMin(), Anchor::CENTER);
    EXPECT_EQ(rect.AnchorMax(), Anchor::CENTER);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0.0f));
  }
  EXPECT_EQ(Rect(*picture).SizeDelta(), glm::vec2(40, 30));
  EXPECT_EQ(picture->color, Palette::WHITE);
  EXPECT_TRUE(picture->preserveAspect);
  EXPECT_EQ(label->color, Palette::INK);
  EXPECT_FALSE(label->bold);
}

// A button grows an icon and a label only for the fields it is given; with both, the icon sits
// at the left end and the label moves right of it.
TEST_F(UiKitTest, AButtonHasTheIconAndLabelItIsGiven) {
  UiKit ui(runtime->GetScene());
  const glm::vec2 size{300, 100};
  // With neither an icon nor a label given, the button must have no such children at all, not
  // merely empty ones.
  engine::Button* bare = ui.Button({.name = "Bare", .parent = *canvas, .size = size});
  EXPECT_EQ(Child(*bare, "Icon"), nullptr);
  EXPECT_EQ(Child(*bare, "Label"), nullptr);

  engine::Button* iconOnly =
      ui.Button({.name = "IconOnly", .parent = *canvas, .icon = game::Sprites::COIN, .size = size});
  ASSERT_NE(Child(*iconOnly, "Icon"), nullptr);
  EXPECT_EQ(Child(*iconOnly, "Label"), nullptr);
  // An icon without a label stays in the middle of the button; it moves left only to make room for
  // text.
  EXPECT_EQ(engine::UiRectOf(*Child(*iconOnly, "Icon")).AnchoredPosition().x, 0.0f);

  // The callback holds this counter by reference, so it must stay alive as long as the button can
  // be clicked.
  int clicks = 0;
  engine::Button* both = ui.Button({.name = "Both",
                                    .parent = *canvas,
                                    .label = "Play",
                                    .icon = game::Sprites::COIN,
                                    .size = size,
                                    .onClick = [&clicks] { ++clicks; }});
  engine::GameObject* icon = Child(*both, "Icon");
  engine::GameObject* text = Child(*both, "Label");
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_LT(engine::UiRectOf(*icon).AnchoredPosition().x, 0.0f);
  EXPECT_GT(engine::UiRectOf(*text).AnchoredPosition().x, 0.0f);
  EXPECT_TRUE(text->GetComponent<engine::Text>()->bold);
  EXPECT_EQ(text->GetComponent<engine::Text>()->text, "Play");
  both->Click();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
