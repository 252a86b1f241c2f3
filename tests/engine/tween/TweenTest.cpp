/*
 * Drives tweens by stepping a real scene in fixed frames of 1/60 s and checks where the target
 * stands, in which frame callbacks fire and when a tween leaves the manager. Starting a tween only
 * registers it; the scene's frames advance it, so expected values follow from frames run divided
 * by the duration in frames. Exact comparisons are used where a tween must land on its end value,
 * and tolerances for points on the way.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

constexpr float DT = 1.0f / 60.0f;

class TweenTest : public ::testing::Test {
 protected:
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) scene.Frame(DT);
  }
  // The order of these members matters: the scene takes the services, the object comes from the
  // scene, and t refers to the object's transform.
  Services services;
  Scene scene{services};
  GameObject* object = scene.CreateObject("o");
  Transform& t = object->GetTransform();
};

TEST_F(TweenTest, EasingsMapEndsExactlyAndShapeTheMiddle) {
  for (Ease e :
       {Ease::LINEAR, Ease::IN_QUAD, Ease::OUT_QUAD, Ease::IN_OUT_QUAD, Ease::IN_QUART,
        Ease::OUT_QUART, Ease::IN_EXPO, Ease::OUT_EXPO, Ease::IN_OUT_EXPO, Ease::OUT_BACK}) {
    // Compared exactly, because a curve that ended a little off 1 would leave its target beside
    // the end value.
    EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
  }
  EXPECT_FLOAT_EQ(EaseValue(Ease::IN_QUAD, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::OUT_QUART, 0.5f), 0.9375f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::IN_OUT_EXPO, 0.5f), 0.5f);
  EXPECT_GT(EaseValue(DEFAULT_EASE, 0.5f), 0.5f) << "the default eases out";
}

TEST_F(TweenTest, CompletesInTheFrameThatReachesTheEnd) {
  int completedAt = 0, otherAt = 0;
  // 0.1 s is six frames. Six float steps of 1/60 need not add up to exactly 0.1, yet the sixth
  // frame must complete the tween, not a seventh.
  TweenLocalMove(t, {6, 0, 0}, 0.1f).SetEase(Ease::LINEAR).OnComplete([&] {
    completedAt = scene.FrameCount();
  });
  TweenScale(t, {2, 2, 2}, 0.1f).OnComplete([&] { otherAt = scene.FrameCount(); });
  Run(3);
  EXPECT_NEAR(t.LocalPosition().x, 3.0f, 1e-4);
  Run(3);
  EXPECT_EQ(completedAt, 6);
  EXPECT_EQ(otherAt, 6) << "two tweens ending in one frame both complete in it";
  EXPECT_EQ(t.LocalPosition().x, 6.0f);
  EXPECT_EQ(t.LocalScale().x, 2.0f);
}

TEST_F(TweenTest, DelayAndChainedTweensKeepExactTiming) {
  // 0.25 s wait then 0.15 s slide: the end lands 0.4 s (24 frames) after the start.
  int endFrame = 0, chainedEnd = 0;
  TweenLocalMoveAxis(t, Axis::X, 1.0f, 0.15f)
      .SetRelative()
      .SetDelay(0.25f)
      .SetEase(Ease::LINEAR)
      .OnComplete([&] {
        endFrame = scene.FrameCount();
        // Started inside the callback in frame 24, the second slide takes its six frames from
        // there and ends in frame 30. Being relative, it begins at 1 and ends at 2.
        TweenLocalMoveAxis(t, Axis::X, 1.0f, 0.1f).SetRelative().OnComplete([&] {
          chainedEnd = scene.FrameCount();
        });
      });
  Run(15);
  EXPECT_EQ(t.LocalPosition().x, 0.0f) << "nothing moves during the delay";
  Run(40);
  EXPECT_EQ(endFrame, 24);
  EXPECT_EQ(chainedEnd, 30);
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 2.0f);
}

TEST_F(TweenTest, RelativeMovesStartFromWhereTheObjectIsWhenTheyBegin) {
  t.SetLocalPosition({0, 0, -3});
  TweenLocalMoveAxis(t, Axis::Z, 1.5f, 0.15f).SetRelative().SetDelay(0.1f);
  Run(3);
  t.SetLocalPosition({0, 0, -2});  // moved during the delay: the tween starts from here
  // The end is -2 + 1.5 = -0.5; a start read when the tween was created would give -3 + 1.5 =
  // -1.5.
  Run(30);
  EXPECT_FLOAT_EQ(t.LocalPosition().z, -0.5f);
}

TEST_F(TweenTest, YoyoLoopsSweepBackAndForthWithoutEnd) {
  t.SetLocalPosition({-200, 0, 0});
  std::vector<float> xs;
  TweenLocalMoveAxis(t, Axis::X, 400.0f, 1.5f)
      .SetRelative()
      .SetEase(Ease::LINEAR)
      .SetLoops(-1, LoopType::YOYO)
      .OnUpdate([&] { xs.push_back(t.LocalPosition().x); });
  Run(90);  // 1.5 s: at the far end
  EXPECT_NEAR(t.LocalPosition().x, 200.0f, 1e-3);
  Run(45);
  EXPECT_NEAR(t.LocalPosition().x, 0.0f, 1e-2);
  Run(45);
  EXPECT_NEAR(t.LocalPosition().x, -200.0f, 1e-3);
  // Ten more seconds, or six and two thirds sweeps: the tween must still be registered, and no
  // recorded position may overshoot either end at a turn.
  Run(600);
  EXPECT_EQ(engine::Tweens(scene).Count(), 1);
  for (float x : xs) {
    EXPECT_GE(x, -200.001f);
    EXPECT_LE(x, 200.001f);
  }
}

TEST_F(TweenTest, IncrementalRotationKeepsTurning) {
  // Each loop goes on from where the last one ended. After 30 frames the angle is -90, read back
  // as 270; after 180 frames it is -540, read back as 180.
  TweenLocalRotate(t, {0, 0, -360}, 2.0f)
      .SetRelative()
      .SetEase(Ease::LINEAR)
      .SetLoops(-1, LoopType::INCREMENTAL);
  Run(30);  // a quarter turn
  EXPECT_NEAR(t.LocalEulerAngles().z, 270.0f, 0.01f);
  Run(150);  // 1.5 turns in
  EXPECT_NEAR(t.LocalEulerAngles().z, 180.0f, 0.01f);
}

TEST_F(TweenTest, RotationTakesTheShortestWayOrBeyond360) {
  t.SetLocalEulerAngles({0, 0, 5});
  TweenLocalRotate(t, {0, 0, -20}, 0.35f).SetEase(Ease::LINEAR);
  // Ten of 21 frames turn 5 to about -7, read as 353. The long way up to 340 would be near 165 by
  // now, which fails both halves of the check.
  Run(10);
  float z = t.LocalEulerAngles().z;
  EXPECT_TRUE(z < 5.0f || z > 340.0f) << "shortest way from 5 to -20 passes 0, got " << z;
  Run(20);
  EXPECT_NEAR(t.LocalEulerAngles().z, 340.0f, 0.01f);

  GameObject* wheel = scene.CreateObject("wheel");
  Transform& w = wheel->GetTransform();
  w.SetLocalEulerAngles({0, 0, 300});
  int turnsPast = 0;
  float last = 300.0f;
  TweenLocalRotate(w, {0, 0, 2160 + 180}, 5.0f, RotateMode::BEYOND_360)
      .SetEase(Ease::LINEAR)
      .OnUpdate([&] {
        float now = w.LocalEulerAngles().z;
        // The wheel turns 2040 degrees in 300 frames, about 6.8 a frame, so a drop of more than
        // 180 between two updates can only be the wrap from 360 to 0.
        if (now < last - 180.0f) ++turnsPast;
        last = now;
      });
  Run(300);
  EXPECT_NEAR(w.LocalEulerAngles().z, 180.0f, 0.05f);
  EXPECT_EQ(turnsPast, 6) << "300 → 2340 degrees passes six multiples of 360";
}

TEST_F(TweenTest, PathFollowsPointsAtConstantSpeed) {
  std::vector<glm::vec3> points{{10, 0, 0}, {10, 10, 0}};
  // The path begins at the object's own position, the origin, so it is 20 long: half the time
  // reaches the corner at (10, 0) and three quarters reach (10, 5).
  TweenLocalPath(t, points, 1.0f).SetEase(Ease::LINEAR);
  Run(30);
  EXPECT_NEAR(t.LocalPosition().x, 10.0f, 1e-3);
  EXPECT_NEAR(t.LocalPosition().y, 0.0f, 1e-3);
  Run(15);
  EXPECT_NEAR(t.LocalPosition().y, 5.0f, 1e-3);
  Run(15);
  EXPECT_NEAR(t.LocalPosition().y, 10.0f, 1e-3);
}

TEST_F(TweenTest, PauseResumeRestartKill) {
  float value = 0.0f;
  bool completed = false;
  TweenHandle h = TweenFloat(
                      scene, [&] { return value; }, [&](float v) { value = v; }, 100.0f, 1.0f)
                      .SetEase(Ease::LINEAR)
                      .OnComplete([&] { completed = true; });
  Run(30);
  EXPECT_NEAR(value, 50.0f, 1e-3);
  h.Pause();
  Run(30);
  EXPECT_NEAR(value, 50.0f, 1e-3);
  h.Resume();
  Run(15);
  EXPECT_NEAR(value, 75.0f, 1e-3);
  h.Restart();
  // Checked before another frame runs: the restart itself writes the first start value, rather
  // than taking the current 75 as a new start.
  EXPECT_EQ(value, 0.0f);
  Run(30);
  EXPECT_NEAR(value, 50.0f, 1e-3);
  h.Kill();
  Run(60);
  EXPECT_FALSE(completed) << "a killed tween never completes";
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, DiesWithItsTarget) {
  bool completed = false;
  TweenLocalMove(t, {1, 1, 1}, 0.5f).OnComplete([&] { completed = true; });
  Run(5);
  scene.Destroy(object);
  // Runs well past the tween's 30 frames, so a completion that was merely late would show too.
  Run(60);
  EXPECT_FALSE(completed);
  EXPECT_EQ(engine::Tweens(scene).Count(), 0);
}

}  // namespace
}  // namespace engine
