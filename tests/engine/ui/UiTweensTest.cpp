/*
 * Runs UI tweens through the fixture's frames of 1/60 s, checking that they land exactly on their
 * end values and vanish from the tween manager's count when finished or when their target is
 * destroyed.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace engine {
namespace {

class UiTweensTest : public UiFixture {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
};

TEST_F(UiTweensTest, TweensReachTheirEndValues) {
  Image& image = ImageBox("Panel", Root(), {0, 0.5f}, {100, 100}, {-50, 0});
  auto* group = image.Owner().AddComponent<CanvasGroup>();
  group->alpha = 0.0f;
  TweenFade(*group, 1.0f, 0.5f);
  TweenGraphicAlpha(image, 0.25f, 0.5f);
  TweenAnchoredX(*image.GetRectTransform(), 50.0f, 0.5f);

  // 15 frames are 0.25 s, half of the 0.5 s tween, so alpha must be strictly between its ends.
  Frames(15);
  EXPECT_GT(group->alpha, 0.0f);
  EXPECT_LT(group->alpha, 1.0f);
  // 31 frames in total pass the 0.5 s mark by one frame.
  Frames(16);
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(image.color.a, 0.25f);
  ExpectNear(image.GetRectTransform()->AnchoredPosition(), {50, 0});
  EXPECT_EQ(engine::Tweens(scene).Count(), 0);
}

TEST_F(UiTweensTest, TweensDieWithTheirComponent) {
  Image& image = ImageBox("Panel", Root(), {0.5f, 0.5f}, {100, 100});
  auto* group = image.Owner().AddComponent<CanvasGroup>();
  TweenFade(*group, 0.0f, 1.0f);
  TweenGraphicAlpha(image, 0.0f, 1.0f);
  Frames(2);
  scene.Destroy(group);  // only the group: the object and the other tween live on
  Frames(70);
  EXPECT_EQ(image.color.a, 0.0f);

  TweenGraphicAlpha(image, 1.0f, 1.0f);
  // Destroyed before the new one-second tween has run a frame, so the count can reach zero in time
  // just by dropping it.
  scene.Destroy(&image.Owner());
  Frames(2);
  EXPECT_EQ(engine::Tweens(scene).Count(), 0);
}

}  // namespace
}  // namespace engine
