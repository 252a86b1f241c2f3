/*
 * Advances a scene's tweens by frame time and gives callers handles to them. A handle holds a weak
 * reference and writes settings straight into the tween. Step turns elapsed time into a loop
 * number and an eased progress and passes both to Apply. Ending a tween sets finished_; the list
 * itself is cleaned when Step ends or when KillAll runs outside it.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Scene.h"

namespace engine {
namespace {
// Frame times add up with rounding error; a tween of exactly N frames must end on frame N.
constexpr double TIME_EPSILON = 1e-6;
}  // namespace

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto t = tween_.lock()) t->delay = seconds;
  return *this;
}
TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto t = tween_.lock()) t->ease = ease;
  return *this;
}
// Zero loops become one; a negative count repeats until the tween is killed.
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (auto t = tween_.lock()) {
    t->loops = loops == 0 ? 1 : loops;
    t->loopType = type;
  }
  return *this;
}
TweenHandle& TweenHandle::SetRelative(bool relative) {
  if (auto t = tween_.lock()) t->relative = relative;
  return *this;
}
TweenHandle& TweenHandle::SetTarget(Object* target) {
  if (auto t = tween_.lock()) {
    t->target_ = Handle<Object>(target);
    // Tells a tween that never had a target from one whose target is gone, which Step ends.
    t->hasTarget_ = target != nullptr;
  }
  return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
  if (auto t = tween_.lock()) t->onUpdate = std::move(fn);
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  if (auto t = tween_.lock()) t->onComplete = std::move(fn);
  return *this;
}

void TweenHandle::Pause() {
  if (auto t = tween_.lock()) t->paused_ = true;
}
void TweenHandle::Resume() {
  if (auto t = tween_.lock()) t->paused_ = false;
}
void TweenHandle::Restart() {
  auto t = tween_.lock();
  if (!t || t->finished_) return;
  // Before Begin there is no start value to write back. begun_ stays set, so a restart reuses the
  // captured start instead of reading the current value.
  if (t->begun_) t->Apply(0.0f, 0);
  t->elapsed_ = 0.0;
  t->paused_ = false;
}
void TweenHandle::Kill() {
  if (auto t = tween_.lock()) t->finished_ = true;
}
bool TweenHandle::IsActive() const {
  auto t = tween_.lock();
  return t && !t->finished_;
}
bool TweenHandle::IsPlaying() const {
  auto t = tween_.lock();
  return t && t->IsPlaying();
}

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween, int frame) {
  tween->createdFrame_ = frame;
  TweenHandle handle(tween);
  tweens_.push_back(std::move(tween));
  return handle;
}

void TweenManager::Step(double deltaTime, int frame) {
  stepping_ = true;
  // Callbacks may add tweens and so grow the vector: the fixed count leaves those for a later
  // step, and the copied pointer below keeps the current one alive.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<Tween> t = tweens_[i];
    if (t->finished_ || t->paused_ || t->createdFrame_ >= frame) continue;
    if (t->hasTarget_ && !t->target_) {
      t->finished_ = true;
      continue;
    }
    t->elapsed_ += deltaTime;
    double active = t->elapsed_ - t->delay;
    if (active < -TIME_EPSILON) continue;
    if (!t->begun_) {
      t->begun_ = true;
      t->Begin();
    }
    active = std::max(0.0, active);
    const double duration = t->duration;
    int loop = 0;
    double local = active;
    bool done = false;
    if (duration <= 0.0) {
      // A tween without length jumps to the end of its last loop; an endless one is written every
      // frame and never completes.
      done = t->loops >= 0;
      local = 1.0;
      loop = std::max(0, t->loops - 1);
    } else {
      // With duration 0.5, three loops and active 1.2, this gives loop 2 and local 0.2, so
      // progress is 0.4.
      loop = static_cast<int>(std::floor((active + TIME_EPSILON) / duration));
      local = active - loop * duration;
      if (std::abs(local) < TIME_EPSILON) local = 0.0;
      if (t->loops >= 0 && loop >= t->loops) {
        done = true;
        loop = t->loops - 1;
        local = duration;
      } else if (loop > 0 && local == 0.0) {
        // Exactly on a loop boundary: show the end of the finished loop, not a jump back.
        loop -= 1;
        local = duration;
      }
    }
    float progress = duration <= 0.0 ? 1.0f : static_cast<float>(local / duration);
    // Odd loops run back, so two YOYO loops finish on the start value.
    bool backwards = t->loopType == LoopType::YOYO && (loop % 2 == 1);
    float e = backwards ? EaseValue(t->ease, 1.0f - progress) : EaseValue(t->ease, progress);
    t->Apply(e, t->loopType == LoopType::YOYO ? 0 : loop);
    if (t->onUpdate) t->onUpdate();
    // onUpdate may have killed the tween, and then onComplete is not called.
    if (done && !t->finished_) {
      t->finished_ = true;
      if (t->onComplete) t->onComplete();
    }
  }
  stepping_ = false;
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [](const std::shared_ptr<Tween>& t) { return t->finished_; }),
                tweens_.end());
}

void TweenManager::KillAll() {
  for (auto& t : tweens_) t->finished_ = true;
  // Clearing during Step would pull the list from under its loop, so there the marks are enough.
  if (!stepping_) tweens_.clear();
}

void TweenManager::KillTarget(const Object* target) {
  for (auto& t : tweens_) {
    if (t->hasTarget_ && t->target_.Get() == target) t->finished_ = true;
  }
}

int TweenManager::Count() const {
  int n = 0;
  for (const auto& t : tweens_) n += t->finished_ ? 0 : 1;
  return n;
}

TweenManager& Tweens(Scene& scene) { return scene.Part<TweenManager>(); }

}  // namespace engine
