#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// Shared by an object and every handle to it; cleared the moment the object is destroyed.
struct LifeToken {
  bool alive = true;
};

// Base of everything that handles can refer to (scene objects and components).
class Object {
 public:
  Object() : life_(std::make_shared<LifeToken>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<LifeToken>& Life() const { return life_; }
  // Every handle taken so far reads as empty from now on, as if the object had been destroyed,
  // while the object itself lives on: for an object reused in place of a new one.
  void ForgetHandles() {
    life_->alive = false;
    life_ = std::make_shared<LifeToken>();
  }

 protected:
  void MarkDestroyed() { life_->alive = false; }

 private:
  std::shared_ptr<LifeToken> life_;
};

// A non-owning reference to a scene object or component. Once the target is destroyed the
// handle reads as empty everywhere, so a shelf place that refers to a cleared item is empty.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target) {
    if (target) life_ = target->Life();
  }
  // Only upwards (a handle to a derived type where one to its base is wanted); downwards goes
  // through HandleCast, which checks the type.
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

  T* Get() const {
    auto life = life_.lock();
    return (life && life->alive) ? target_ : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { *this = Handle(); }

  // Two handles are equal when they refer to the same live target, or are both empty.
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<LifeToken> life_;
};

// The handle as one to a derived type: empty when the target is gone or is not a T.
template <class T, class U>
Handle<T> HandleCast(const Handle<U>& handle) {
  return Handle<T>(dynamic_cast<T*>(handle.Get()));
}

}  // namespace engine
