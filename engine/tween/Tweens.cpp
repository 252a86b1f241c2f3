/*
 * Builds tweens for transforms and plain floats and adds them to the scene's manager. Simple
 * values go through ValueTween with a getter and a setter; rotations and paths have their own
 * Tween classes. Start values are read in Begin, once the delay is over, not when the builder is
 * called. The transform builders make the owning object the target, so Step ends the tween before
 * touching a destroyed transform.
 */
#include "engine/tween/Tweens.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

template <class V>
V Lerp(const V& from, const V& change, float e) {
  // change is an offset, not the end value: from 2 with change 3, e = 0.5 gives 3.5, and e above 1
  // overshoots.
  return from + change * e;
}

template <class V>
TweenHandle Add(Transform& transform, std::function<V()> getter,
                std::function<void(const V&)> setter, V end, float duration) {
  Scene& scene = transform.Owner().GetScene();
  auto tween = std::make_shared<ValueTween<V>>(std::move(getter), std::move(setter), end, Lerp<V>);
  tween->duration = duration;
  TweenHandle handle = Tweens(scene).Add(tween, scene.FrameCount());
  handle.SetTarget(&transform.Owner());
  return handle;
}

class RotationTween : public Tween {
 public:
  RotationTween(Transform& transform, glm::vec3 eulerEnd, RotateMode mode, bool local)
      : transform_(transform), end_(eulerEnd), mode_(mode), local_(local) {}

 protected:
  void Begin() override {
    startQuat_ = local_ ? transform_.LocalRotation() : transform_.Rotation();
    // An orientation does not remember whole turns, so turns made earlier are not counted in the
    // start angles.
    startEuler_ = Transform::QuatToEuler(startQuat_);
    changeEuler_ = relative ? end_ : end_ - startEuler_;
    endQuat_ = Transform::EulerToQuat(startEuler_ + changeEuler_);
  }
  void Apply(float e, int loop) override {
    glm::quat q;
    // Whole turns need angles: from 0 to 720, e = 0.25 gives 180, while as orientations both ends
    // are the same and slerp would not move. Relative changes come this way in either mode, so an
    // offset of 360 is a full turn.
    if (mode_ == RotateMode::BEYOND_360 || relative) {
      glm::vec3 from = startEuler_;
      if (loopType == LoopType::INCREMENTAL) from += changeEuler_ * static_cast<float>(loop);
      q = Transform::EulerToQuat(from + changeEuler_ * e);
    } else {
      q = glm::slerp(startQuat_, endQuat_, e);
    }
    if (local_) {
      transform_.SetLocalRotation(q);
    } else {
      transform_.SetRotation(q);
    }
  }

 private:
  Transform& transform_;
  glm::vec3 end_;
  RotateMode mode_;
  bool local_;
  glm::quat startQuat_{1, 0, 0, 0};
  glm::quat endQuat_{1, 0, 0, 0};
  glm::vec3 startEuler_{0.0f};
  glm::vec3 changeEuler_{0.0f};
};

// Keeps the running length up to each point, so that eased progress measures distance and not
// points passed. From (0,0,0) through (3,0,0) and (3,1,0) the lengths are 0, 3, 4; e = 0.5 is
// distance 2, two thirds along the first segment.
class PathTween : public Tween {
 public:
  PathTween(Transform& transform, std::vector<glm::vec3> points)
      : transform_(transform), points_(std::move(points)) {}

 protected:
  void Begin() override {
    path_.clear();
    path_.push_back(transform_.LocalPosition());
    for (const auto& p : points_) path_.push_back(p);
    lengths_.assign(path_.size(), 0.0f);
    for (size_t i = 1; i < path_.size(); ++i) {
      lengths_[i] = lengths_[i - 1] + glm::length(path_[i] - path_[i - 1]);
    }
  }
  void Apply(float e, int /*loop*/) override {
    float total = lengths_.back();
    // The path has no length when there are no points or all equal the start. Returning here also
    // keeps path_[1] from being read when path_ holds one entry.
    if (total <= 0.0f) {
      transform_.SetLocalPosition(path_.back());
      return;
    }
    float distance = e * total;
    size_t i = 1;
    while (i + 1 < path_.size() && lengths_[i] < distance) ++i;
    float segment = lengths_[i] - lengths_[i - 1];
    // A repeated point makes an empty segment, which counts as passed. The clamp below holds an
    // overshooting easing at the last point.
    float f = segment > 0.0f ? (distance - lengths_[i - 1]) / segment : 1.0f;
    transform_.SetLocalPosition(path_[i - 1] +
                                (path_[i] - path_[i - 1]) * glm::clamp(f, 0.0f, 1.0f));
  }

 private:
  Transform& transform_;
  std::vector<glm::vec3> points_;
  std::vector<glm::vec3> path_;
  std::vector<float> lengths_;
};

TweenHandle AddToTransform(Transform& transform, std::shared_ptr<Tween> tween, float duration) {
  Scene& scene = transform.Owner().GetScene();
  tween->duration = duration;
  TweenHandle handle = Tweens(scene).Add(std::move(tween), scene.FrameCount());
  handle.SetTarget(&transform.Owner());
  return handle;
}

}  // namespace

// No target is set here, so what the callbacks capture must live until the tween ends, or the
// caller must chain SetTarget.
TweenHandle TweenFloat(Scene& scene, std::function<float()> getter,
                       std::function<void(float)> setter, float end, float duration) {
  auto tween = std::make_shared<ValueTween<float>>(
      std::move(getter), [setter = std::move(setter)](const float& v) { setter(v); }, end,
      Lerp<float>);
  tween->duration = duration;
  return Tweens(scene).Add(tween, scene.FrameCount());
}

TweenHandle TweenMove(Transform& t, const glm::vec3& worldEnd, float duration) {
  return Add<glm::vec3>(
      t, [&t] { return t.Position(); }, [&t](const glm::vec3& v) { t.SetPosition(v); }, worldEnd,
      duration);
}

TweenHandle TweenLocalMove(Transform& t, const glm::vec3& localEnd, float duration) {
  return Add<glm::vec3>(
      t, [&t] { return t.LocalPosition(); }, [&t](const glm::vec3& v) { t.SetLocalPosition(v); },
      localEnd, duration);
}

TweenHandle TweenLocalMoveAxis(Transform& t, Axis axis, float end, float duration) {
  const int a = static_cast<int>(axis);
  return Add<float>(
      t, [&t, a] { return t.LocalPosition()[a]; },
      [&t, a](const float& v) {
        // Reading the whole vector again on each write keeps changes made meanwhile to the other
        // axes, so X and Y tweens can run together.
        glm::vec3 p = t.LocalPosition();
        p[a] = v;
        t.SetLocalPosition(p);
      },
      end, duration);
}

TweenHandle TweenScale(Transform& t, const glm::vec3& end, float duration) {
  return Add<glm::vec3>(
      t, [&t] { return t.LocalScale(); }, [&t](const glm::vec3& v) { t.SetLocalScale(v); }, end,
      duration);
}

TweenHandle TweenScaleAxis(Transform& t, Axis axis, float end, float duration) {
  const int a = static_cast<int>(axis);
  return Add<float>(
      t, [&t, a] { return t.LocalScale()[a]; },
      [&t, a](const float& v) {
        glm::vec3 s = t.LocalScale();
        s[a] = v;
        t.SetLocalScale(s);
      },
      end, duration);
}

TweenHandle TweenRotate(Transform& t, const glm::vec3& eulerEnd, float duration, RotateMode mode) {
  return AddToTransform(t, std::make_shared<RotationTween>(t, eulerEnd, mode, false), duration);
}

TweenHandle TweenLocalRotate(Transform& t, const glm::vec3& eulerEnd, float duration,
                             RotateMode mode) {
  // The last argument picks the space: true reads and writes the local rotation, while TweenRotate
  // passes false for world rotation.
  return AddToTransform(t, std::make_shared<RotationTween>(t, eulerEnd, mode, true), duration);
}

TweenHandle TweenLocalPath(Transform& t, std::vector<glm::vec3> points, float duration,
                           int /*resolution*/) {
  return AddToTransform(t, std::make_shared<PathTween>(t, std::move(points)), duration);
}

}  // namespace engine
