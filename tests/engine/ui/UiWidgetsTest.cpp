/*
 * Covers widget behaviour that needs no input or frames: image fill and native size, button
 * listeners, canvas groups and raycast defaults. Elements are built under the fixture's canvas and
 * read back directly. Sprite sizes live in a static registry shared by the tests, so the fixture
 * empties it on teardown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSizes.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class UiWidgetsTest : public UiFixture {
 protected:
  // Without this, the "coin" size registered by one test would still be there for the next.
  ~UiWidgetsTest() override { SpriteSizes::Clear(); }
};

TEST_F(UiWidgetsTest, FillAmountStaysInRange) {
  struct Case {
    float set, read;
  };
  // NaN needs its own row because comparisons with it are false, so an ordinary clamp can let it
  // through; here it must read as empty.
  const Case cases[] = {
      {0.3f, 0.3f},
      {-0.5f, 0.0f},
      {1.7f, 1.0f},
      {std::numeric_limits<float>::infinity(), 1.0f},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f},
  };
  Image& image = ImageBox("Bar", Root(), {0.5f, 0.5f}, {100, 10});
  EXPECT_EQ(image.FillAmount(), 1.0f);
  for (const Case& c : cases) {
    image.SetFillAmount(c.set);
    EXPECT_EQ(image.FillAmount(), c.read) << c.set;
  }
}

TEST_F(UiWidgetsTest, NativeSizeComesFromTheRegistryAndKeepsTheAnchors) {
  SpriteSizes::Register("coin", {64, 48});
  Image& fixed = ImageBox("Coin", Root(), {0.5f, 0.5f}, {10, 10});
  fixed.sprite = "coin";
  fixed.SetNativeSize();
  ExpectNear(fixed.GetRectTransform()->Size(), {64, 48});

  Image& stretched = *CreateUiObject(scene, "Wide", Root())->AddComponent<Image>();
  Stretch(*stretched.GetRectTransform(), {0.25f, 0.25f}, {0.75f, 0.75f});
  stretched.sprite = "coin";
  // The anchors span 360 x 640 of the canvas, so reaching 64 x 48 takes a size delta of (-296,
  // -592), not the sprite size itself.
  stretched.SetNativeSize();
  ExpectNear(stretched.GetRectTransform()->Size(), {64, 48});
  EXPECT_EQ(stretched.GetRectTransform()->AnchorMax(), glm::vec2(0.75f));

  // With no registered size the call must leave the rect as it was.
  fixed.sprite = "unknown";
  fixed.GetRectTransform()->SetSizeDelta({5, 6});
  fixed.SetNativeSize();
  ExpectNear(fixed.GetRectTransform()->Size(), {5, 6});
}

TEST_F(UiWidgetsTest, ButtonListenersRunInOrderAndRewiringWaitsForTheNextClick) {
  auto* button = CreateUiObject(scene, "Button", Root())->AddComponent<Button>();
  std::vector<int> calls;
  button->AddListener([&] { calls.push_back(1); });
  button->AddListener([&] {
    calls.push_back(2);
    // The list changes while it is being run. The first click still finishes with the listeners it
    // began with, giving 1, 2, 4; the second sees just the new one, giving 3.
    button->RemoveAllListeners();
    button->AddListener([&] { calls.push_back(3); });
  });
  button->AddListener([&] { calls.push_back(4); });
  button->Click();
  button->Click();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 4, 3}));
}

TEST_F(UiWidgetsTest, GroupsCombineOverAncestors) {
  GameObject* outer = CreateUiObject(scene, "Outer", Root());
  GameObject* inner = CreateUiObject(scene, "Inner", &outer->GetTransform());
  Image& image = ImageBox("Image", &inner->GetTransform(), {0.5f, 0.5f}, {10, 10});
  auto* button = image.Owner().AddComponent<Button>();
  auto* outerGroup = outer->AddComponent<CanvasGroup>();
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  outerGroup->alpha = 0.5f;
  innerGroup->alpha = 0.4f;
  image.color.a = 0.5f;
  // The image's own alpha times both groups: 0.5 * 0.5 * 0.4 = 0.1. With the outer group disabled
  // below, 0.5 * 0.4 = 0.2 remains.
  EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.1f);
  EXPECT_TRUE(button->IsInteractable());

  outerGroup->interactable = false;
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(image.Owner()));
  outerGroup->enabled = false;  // a disabled group has no say
  EXPECT_TRUE(button->IsInteractable());
  EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.2f);

  // Raycasts and interaction are separate switches: blocking one must not change the other.
  innerGroup->blocksRaycasts = false;
  EXPECT_FALSE(CanvasGroup::AllowsRaycasts(image.Owner()));
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(image.Owner()));
  button->enabled = false;
  EXPECT_FALSE(button->IsInteractable());
}

TEST_F(UiWidgetsTest, TextsLetTapsThroughByDefault) {
  Text text;
  EXPECT_FALSE(text.raycastTarget);
  EXPECT_EQ(text.fontSize, 36.0f);
  EXPECT_TRUE(Image().raycastTarget);
}

}  // namespace
}  // namespace engine
