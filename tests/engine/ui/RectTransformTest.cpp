/*
 * Checks rect layout arithmetic on a 720 x 1280 canvas: how anchors, pivot, size delta and
 * anchored position turn into corner offsets, world corners and local positions. The cases place
 * elements under the fixture's canvas, change a property through a setter and read the others
 * back. They run no frame in between, so a result has to be right as soon as the setter returns.
 * Expected numbers are worked out from the canvas centre at (360, 640) and depend on the fixture's
 * screen size.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
namespace {

class RectTransformTest : public UiFixture {};

// World point of a rect's bottom-left anchor corner, on the 720 x 1280 canvas at scale 1.
glm::vec2 AnchorCornerMin(const RectTransform& rect) {
  // An anchor is a fraction of the parent: (0, 1) gives (360, 640) + (-0.5, 0.5) * (720, 1280) =
  // (0, 1280). The canvas size is built in, so this holds for rects placed directly under Root().
  return glm::vec2(360, 640) + (rect.AnchorMin() - 0.5f) * glm::vec2(720, 1280);
}
glm::vec2 AnchorCornerMax(const RectTransform& rect) {
  return glm::vec2(360, 640) + (rect.AnchorMax() - 0.5f) * glm::vec2(720, 1280);
}

TEST_F(RectTransformTest, OffsetsAreTheCornersFromTheAnchorsBothWays) {
  struct Case {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    glm::vec2 offsetMin, offsetMax;
  };
  // offsetMin is anchored - pivot * sizeDelta, and offsetMax is offsetMin + sizeDelta. For the
  // stretched case that is (0 + 0.25 * 40, 0 + 0.75 * 60) = (10, 45), then (10 - 40, 45 - 60) =
  // (-30, -15).
  const Case cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {200, 100},
       {10, 20},
       {-90, -30},
       {110, 70}},
      {"top-left pivot", {0, 1}, {0, 1}, {0, 1}, {200, 100}, {30, -40}, {30, -140}, {230, -40}},
      {"stretched", {0, 0}, {1, 1}, {0.25f, 0.75f}, {-40, -60}, {0, 0}, {10, 45}, {-30, -15}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& rect = UiRectOf(*CreateUiObject(scene, c.name, Root()));
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetSizeDelta(c.sizeDelta);
    rect.SetAnchoredPosition(c.anchored);
    ExpectNear(rect.OffsetMin(), c.offsetMin);
    ExpectNear(rect.OffsetMax(), c.offsetMax);
    auto corners = rect.WorldCorners();
    ExpectNear(glm::vec2(corners[0]), AnchorCornerMin(rect) + c.offsetMin);
    ExpectNear(glm::vec2(corners[2]), AnchorCornerMax(rect) + c.offsetMax);

    // Moving one corner leaves the other where it was.
    rect.SetOffsetMin(c.offsetMin + glm::vec2(-5, 7));
    ExpectNear(rect.OffsetMin(), c.offsetMin + glm::vec2(-5, 7));
    ExpectNear(rect.OffsetMax(), c.offsetMax);
    rect.SetOffsetMax(c.offsetMax + glm::vec2(12, -3));
    ExpectNear(rect.OffsetMin(), c.offsetMin + glm::vec2(-5, 7));
    ExpectNear(rect.OffsetMax(), c.offsetMax + glm::vec2(12, -3));
    corners = rect.WorldCorners();
    ExpectNear(glm::vec2(corners[0]), AnchorCornerMin(rect) + c.offsetMin + glm::vec2(-5, 7));
    ExpectNear(glm::vec2(corners[2]), AnchorCornerMax(rect) + c.offsetMax + glm::vec2(12, -3));
    // The size delta is the distance between the offsets, so it grows by (12 - -5, -3 - 7) = (17,
    // -10).
    ExpectNear(rect.SizeDelta(), c.sizeDelta + glm::vec2(17, -10));
  }
}

TEST_F(RectTransformTest, AnchoredPositionReadsTheTransformAndSettersKeepIt) {
  RectTransform& rect = Box("Box", Root(), {1, 0}, {100, 100}, {-60, 70});
  EXPECT_EQ(rect.GetTransform().LocalPosition(), glm::vec3(360 - 60, -640 + 70, 0));

  // Whatever moves the transform (a tween, game code) moves the anchored position with it.
  rect.GetTransform().SetLocalPosition({0, 0, 5});
  // The anchor corner (1, 0) lies at (360, -640) from the canvas centre, so a transform at the
  // centre reads as (-360, 640).
  ExpectNear(rect.AnchoredPosition(), {-360, 640});
  rect.SetAnchoredPosition({-60, 70});
  EXPECT_FLOAT_EQ(rect.GetTransform().LocalPosition().z, 5.0f);

  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 0});
  ExpectNear(rect.AnchoredPosition(), {-60, 70});
  // The new anchor corner is (0, 1280) in world space; adding the kept (-60, 70) gives the pivot's
  // position.
  ExpectNear(glm::vec2(rect.GetTransform().Position()), {-60, 1280 + 70});
}

TEST_F(RectTransformTest, StretchedChildrenFollowTheirParentDownTheTree) {
  // Panel grows from its bottom-left pivot; its stretched body keeps 10-unit margins, and a
  // close button pinned to the body's top-right corner follows it.
  RectTransform& panel = Box("Panel", Root(), {0.5f, 0.5f}, {400, 300}, {-200, -150}, {0, 0});
  RectTransform& body = UiRectOf(*CreateUiObject(scene, "Body", &panel.GetTransform()));
  Stretch(body, {0, 0}, {1, 1}, {10, 10}, {10, 10});
  RectTransform& close = Box("Close", &body.GetTransform(), {1, 1}, {40, 40}, {-20, -20});
  ExpectNear(body.Size(), {380, 280});

  panel.SetSizeDelta({600, 500});
  ExpectNear(body.Size(), {580, 480});
  // The panel's fixed corner is (360 - 200, 640 - 150) = (160, 490). Ten units of margin give
  // (170, 500), and the far corner is (160 + 600 - 10, 490 + 500 - 10) = (750, 980).
  ExpectNear(glm::vec2(body.WorldCorners()[0]), {170, 500});
  ExpectNear(glm::vec2(body.WorldCorners()[2]), {750, 980});
  ExpectNear(close.AnchoredPosition(), {-20, -20});
  ExpectNear(glm::vec2(close.WorldCorners()[2]), {750, 980});

  // Same when the panel's pivot moves: the rect moves, the children stay inside it.
  panel.SetPivot({1, 1});
  ExpectNear(glm::vec2(body.WorldCorners()[0]), glm::vec2(panel.WorldCorners()[0]) + 10.0f);
  ExpectNear(glm::vec2(close.WorldCorners()[2]), glm::vec2(panel.WorldCorners()[2]) - 10.0f);
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsGivesTheExactSize) {
  RectTransform& rect = UiRectOf(*CreateUiObject(scene, "Bar", Root()));
  rect.SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f});
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::HORIZONTAL, 100);
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::VERTICAL, 30);
  ExpectNear(rect.Size(), {100, 30});
  // The anchors span half the canvas width, 360, which the size delta has to cancel; vertically
  // they coincide, so the delta is the size itself.
  ExpectNear(rect.SizeDelta(), {100 - 360, 30});
}

TEST_F(RectTransformTest, ScreenPointsMapIntoTheRectThroughItsTransform) {
  RectTransform& rect = Box("Box", Root(), {0.5f, 0.5f}, {200, 100});
  rect.GetTransform().SetLocalEulerAngles({0, 0, 90});
  rect.GetTransform().SetLocalScale({2, 2, 1});
  glm::vec2 local;
  ASSERT_TRUE(
      RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {360, 640 + 150}, local));
  // The point is 150 above the centre. Undoing the 90 degree turn gives (150, 0), and undoing the
  // scale of 2 gives (75, 0).
  ExpectNear(local, {75, 0});

  rect.GetTransform().SetLocalScale({0, 0, 0});  // a popup before it pops
  // A zero scale cannot be inverted, so the call has to fail and leave the output alone; (-1, -1)
  // would reveal a write.
  local = {-1, -1};
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {360, 640}, local));
  ExpectNear(local, {-1, -1});
}

}  // namespace
}  // namespace engine
