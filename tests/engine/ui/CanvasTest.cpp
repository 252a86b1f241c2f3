/*
 * Checks how a canvas fits itself to the screen and how the rects below it follow. Each test
 * builds elements in canvas units, changes the screen size or insets, and compares the resulting
 * world corners with screen pixels counted from the bottom left. The scale factor links the two:
 * it is the smaller of usable width / 720 and usable height / 1280, so the canvas never has fewer
 * units than the reference in either direction.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
namespace {

class CanvasTest : public UiFixture {};

TEST_F(CanvasTest, ExpandsOverTheReferenceResolutionAndCoversTheScreen) {
  struct Case {
    int width, height;
    float scale;
    glm::vec2 units;
  };
  // For 1280x720 the ratios are 1.78 and 0.5625; the smaller wins, which keeps the height at 1280
  // units and widens the canvas to about 2276.
  const Case cases[] = {
      {720, 1280, 1.0f, {720.0f, 1280.0f}},
      {1440, 2560, 2.0f, {720.0f, 1280.0f}},
      {1280, 720, 0.5625f, {1280.0f / 0.5625f, 1280.0f}},
      {1080, 2400, 1.5f, {720.0f, 1600.0f}},  // a tall phone gets extra height
  };
  // Created once, before the resizes, so its corners also show that a stretched child is laid out
  // again each time the canvas changes.
  RectTransform& full = UiRectOf(*CreateUiObject(scene, "Full", Root()));
  Stretch(full);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    Resize(c.width, c.height);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale);
    // The canvas sits at the middle of the screen and scales only x and y, so its children's world
    // positions come out in pixels.
    EXPECT_EQ(canvas->GetTransform().LocalPosition(),
              glm::vec3(c.width / 2.0f, c.height / 2.0f, 0));
    EXPECT_EQ(canvas->GetTransform().LocalScale(), glm::vec3(c.scale, c.scale, 1.0f));
    ExpectNear(canvas->GetRectTransform()->Size(), c.units);
    EXPECT_GE(canvas->GetRectTransform()->Size().x, 720.0f - 1e-3f);
    EXPECT_GE(canvas->GetRectTransform()->Size().y, 1280.0f - 1e-3f);
    auto corners = full.WorldCorners();
    ExpectNear(glm::vec2(corners[0]), {0.0f, 0.0f});
    ExpectNear(glm::vec2(corners[2]), {float(c.width), float(c.height)});
  }
}

TEST_F(CanvasTest, ElementsKeepTheirAnchorsThroughResizes) {
  // A title bar pinned to the top, a badge in the bottom-left corner, and a label under a plain
  // grouping object (no RectTransform), which falls back to the canvas rect.
  RectTransform& title = Box("Title", Root(), {0.5f, 1.0f}, {400, 80}, {0, -40}, {0.5f, 1.0f});
  RectTransform& badge = Box("Badge", Root(), {0.0f, 0.0f}, {60, 60}, {30, 30});
  GameObject* group = scene.CreateObject("Group", Root());
  // The offset is half the size, so the label's top-right corner touches that of the screen
  // whatever the scale.
  RectTransform& label = Box("Label", &group->GetTransform(), {1.0f, 1.0f}, {100, 50}, {-50, -25});

  const glm::ivec2 screens[] = {{1280, 720}, {1440, 2560}, {720, 1280}};
  for (glm::ivec2 screen : screens) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    Resize(screen.x, screen.y);
    const float s = canvas->ScaleFactor();
    const glm::vec2 size(screen);
    // A resize moves the element on the screen but must leave its stored offset alone.
    ExpectNear(title.AnchoredPosition(), {0, -40});
    ExpectNear(glm::vec2(title.WorldCorners()[1]), {size.x / 2 - 200 * s, size.y - 40 * s});
    ExpectNear(glm::vec2(badge.GetTransform().Position()), {30 * s, 30 * s});
    ExpectNear(glm::vec2(label.WorldCorners()[2]), size);
  }
}

TEST_F(CanvasTest, ChildrenLaidOutBeforeTheCanvasWakesMoveWithIt) {
  // While building, Awake (and so the canvas's first fit) waits; layout done meanwhile was
  // against an empty canvas and must land in place once the canvas sizes itself.
  services.screen = {1440, 2560};
  scene.BeginBuild();
  GameObject* root = scene.CreateObject("Late");
  auto* late = root->AddComponent<Canvas>();
  RectTransform& top = Box("Top", &root->GetTransform(), {0.5f, 1.0f}, {100, 100}, {0, -50});
  RectTransform& fill = UiRectOf(*CreateUiObject(scene, "Fill", &root->GetTransform()));
  Stretch(fill, {0, 0}, {1, 1}, {10, 10}, {10, 10});
  scene.EndBuild();

  // No frame runs after EndBuild, so the fit and the layout of the children must both be done by
  // the time it returns.
  EXPECT_FLOAT_EQ(late->ScaleFactor(), 2.0f);
  // At scale 2 the offset of 50 units is 100 pixels below the top, and the inset of 10 units below
  // puts the fill's corner at 20 pixels.
  ExpectNear(glm::vec2(top.GetTransform().Position()), {720, 2560 - 100});
  ExpectNear(fill.Size(), {700, 1260});
  ExpectNear(glm::vec2(fill.WorldCorners()[0]), {20, 20});
}

// The screen's rect of a laid-out element, or of the rect an image is drawn in.
UiRect ScreenRect(const Transform& t, const UiRect& local) {
  // Two opposite corners are enough because the elements measured here are not rotated; a rotated
  // one would need all four.
  const glm::vec2 low(t.LocalToWorld() * glm::vec4(local.Min(), 0.0f, 1.0f));
  const glm::vec2 high(t.LocalToWorld() * glm::vec4(local.Max(), 0.0f, 1.0f));
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST_F(CanvasTest, TheCanvasKeepsClearOfTheInsetsWhileBleedingBackgroundsReachTheScreensEdges) {
  services.metrics.safeArea = {20.0f, 30.0f, 100.0f, 140.0f};  // left, right, bottom, top
  Image& background = *CreateUiObject(scene, "Background", Root())->AddComponent<Image>();
  Stretch(*background.GetRectTransform());
  background.bleedToScreenEdge = true;
  Image& band = *CreateUiObject(scene, "Band", Root())->AddComponent<Image>();
  // Spans the canvas's width and its top 200 units. It touches the left, right and top edges but
  // not the bottom one, so it should grow on three sides only.
  Stretch(*band.GetRectTransform(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -200.0f}, {0.0f, 0.0f});
  band.bleedToScreenEdge = true;
  // Touches no edge of the canvas, so asking for the bleed must change nothing.
  Image& card = ImageBox("Card", Root(), {0.5f, 0.5f}, {100.0f, 100.0f});
  card.bleedToScreenEdge = true;
  Image& plain = *CreateUiObject(scene, "Plain", Root())->AddComponent<Image>();
  Stretch(*plain.GetRectTransform());
  RectTransform& corner = Box("Corner", Root(), {0.0f, 1.0f}, {50.0f, 50.0f}, {}, {0.0f, 1.0f});
  Resize(1000, 2000);
  const float s = canvas->ScaleFactor();
  // The insets leave 950 x 1760 of the 1000 x 2000 pixels; the width is the tighter fit, giving
  // about 1.319.
  EXPECT_FLOAT_EQ(s, std::min(950.0f / 720.0f, 1760.0f / 1280.0f));

  struct Case {
    const char* what;
    UiRect seen;
    UiRect expected;
  };
  // The canvas's top edge is at 2000 - 140 = 1860. The band starts 200 units below that and runs
  // on to 2000, hence the extra 140 in its height. The card is centred in the usable area at (495,
  // 980), not in the screen at (500, 1000).
  const Case cases[] = {
      {"the canvas",
       ScreenRect(canvas->GetTransform(), canvas->GetRectTransform()->Rect()),
       {20.0f, 100.0f, 950.0f, 1760.0f}},
      {"a plain filling image",
       ScreenRect(plain.GetTransform(), plain.DrawnRect()),
       {20.0f, 100.0f, 950.0f, 1760.0f}},
      {"a bleeding background",
       ScreenRect(background.GetTransform(), background.DrawnRect()),
       {0.0f, 0.0f, 1000.0f, 2000.0f}},
      {"a bleeding top band",
       ScreenRect(band.GetTransform(), band.DrawnRect()),
       {0.0f, 1860.0f - 200.0f * s, 1000.0f, 140.0f + 200.0f * s}},
      {"a bleeding card off the edges",
       ScreenRect(card.GetTransform(), card.DrawnRect()),
       {500.0f - 5.0f - 50.0f * s, 980.0f - 50.0f * s, 100.0f * s, 100.0f * s}},
      {"an element in the top left corner",
       ScreenRect(corner.GetTransform(), corner.Rect()),
       {20.0f, 1860.0f - 50.0f * s, 50.0f * s, 50.0f * s}},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.seen.x, c.expected.x, 0.01f) << c.what;
    EXPECT_NEAR(c.seen.y, c.expected.y, 0.01f) << c.what;
    EXPECT_NEAR(c.seen.width, c.expected.width, 0.01f) << c.what;
    EXPECT_NEAR(c.seen.height, c.expected.height, 0.01f) << c.what;
  }
}

}  // namespace
}  // namespace engine
