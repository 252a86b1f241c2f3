#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/FramePart.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

namespace engine {

class Scene;

enum class LoopType {
  RESTART,      // each loop starts again from the start value
  YOYO,         // every other loop runs backwards: endless back-and-forth
  INCREMENTAL,  // each loop continues from where the last one ended
};

// One running animation. The value it drives is captured when it begins (after its delay).
// Completion callbacks run inside the frame that reaches the end.
class Tween {
 public:
  virtual ~Tween() = default;

  float duration = 0.0f;
  float delay = 0.0f;
  Ease ease = DEFAULT_EASE;
  int loops = 1;  // -1 loops without end
  LoopType loopType = LoopType::RESTART;
  bool relative = false;  // the end value is an offset from the start value
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  bool IsPlaying() const { return !finished_ && !paused_; }
  bool IsFinished() const { return finished_; }
  float Elapsed() const { return static_cast<float>(elapsed_); }

 protected:
  // Captures the start value (and the end value, when relative).
  virtual void Begin() = 0;
  // Writes the value for eased progress e in loop number loop (0-based).
  virtual void Apply(float e, int loop) = 0;

 private:
  Handle<Object> target_;
  bool hasTarget_ = false;
  bool begun_ = false;
  bool paused_ = false;
  bool finished_ = false;
  double elapsed_ = 0.0;
  int createdFrame_ = 0;

  friend class TweenManager;
  friend class TweenHandle;
};

// A caller's reference to a tween: settings chain, and pause, resume, restart or kill it later.
// A handle to a finished or killed tween does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(const std::shared_ptr<Tween>& tween) : tween_(tween) {}

  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::RESTART);
  TweenHandle& SetRelative(bool relative = true);
  // The tween dies with this object (it is killed, without completing, once it is destroyed).
  TweenHandle& SetTarget(Object* target);
  TweenHandle& OnUpdate(std::function<void()> fn);
  TweenHandle& OnComplete(std::function<void()> fn);

  void Pause();
  void Resume();
  // Back to the start value and playing from the beginning (the delay runs again).
  void Restart();
  void Kill();
  bool IsActive() const;
  bool IsPlaying() const;
  Tween* Get() const { return tween_.lock().get(); }

 private:
  std::weak_ptr<Tween> tween_;
};

// The tweens of one scene: a part of the scene's frame (Tweens(scene)).
class TweenManager : public FramePart {
 public:
  TweenHandle Add(std::shared_ptr<Tween> tween, int frame);
  // Tweens added during a frame first advance in the next one, so a 0.1 s tween started
  // at frame N completes when 0.1 s of further frame time has passed.
  void Step(double deltaTime, int frame) override;
  void Close() override { KillAll(); }
  void KillAll();
  // Kills every tween whose target is this object.
  void KillTarget(const Object* target);
  int Count() const;

 private:
  std::vector<std::shared_ptr<Tween>> tweens_;
  bool stepping_ = false;
};

// The scene's tweens, made with its first tween.
TweenManager& Tweens(Scene& scene);

// A tween over any value type with a getter and a setter.
template <class V>
class ValueTween : public Tween {
 public:
  using Getter = std::function<V()>;
  using Setter = std::function<void(const V&)>;
  using Mix = std::function<V(const V& from, const V& change, float e)>;

  ValueTween(Getter getter, Setter setter, V end, Mix mix)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), mix_(std::move(mix)) {}

 protected:
  void Begin() override {
    start_ = getter_();
    change_ = relative ? end_ : end_ - start_;
  }
  void Apply(float e, int loop) override {
    V from = start_;
    if (loopType == LoopType::INCREMENTAL) from = start_ + change_ * static_cast<float>(loop);
    setter_(mix_(from, change_, e));
  }

 private:
  Getter getter_;
  Setter setter_;
  V end_;
  V start_{};
  V change_{};
  Mix mix_;
};

}  // namespace engine
