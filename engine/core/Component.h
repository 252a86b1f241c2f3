#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Handle.h"

namespace engine {

class GameObject;
class Scene;
class Transform;
struct Services;

// A behaviour attached to a scene object. Lifecycle, in order: Awake when created, Start before
// its first frame (only once its object is active), Update every frame while active and enabled,
// OnApplicationPause when the app goes to the background and returns, OnDestroy when destroyed.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& Owner() const { return *owner_; }
  Transform& GetTransform() const;
  Scene& GetScene() const;
  Services& GetServices() const;

  bool enabled = true;
  bool IsActiveAndEnabled() const;

  // Runs fn after `seconds` of frame time, unless this component is destroyed first.
  void StartRoutine(double seconds, std::function<void()> fn);
  void StopAllRoutines();

 protected:
  virtual void Awake() {}
  virtual void Start() {}
  // Left as it is, the scene stops calling it: a type without a per-frame step costs nothing.
  virtual void Update(float /*deltaTime*/) { noUpdate_ = true; }
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnDestroy() {}

 private:
  GameObject* owner_ = nullptr;
  uint64_t typeMask_ = 0;  // the scene's listed types this component is one of
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool noUpdate_ = false;

  friend class GameObject;
  friend class Scene;
  friend class ComponentIndex;
};

}  // namespace engine
