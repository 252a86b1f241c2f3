#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"

namespace game {

// A component that exists once and is reachable from anywhere through Instance().
template <class T>
class Singleton : public engine::Component {
 public:
  static constexpr const char* CREATED_OBJECT_NAME = "Singleton (created)";

  // The scene's T, found on first use (also before it has started); created when there is none.
  static T* Instance() {
    if (!instance_) {
      engine::Scene* scene = engine::Scene::Active();
      if (!scene) return nullptr;
      instance_ = scene->FindObjectOfType<T>();
      if (!instance_) instance_ = scene->CreateObject(CREATED_OBJECT_NAME)->AddComponent<T>();
    }
    return instance_.Get();
  }

 protected:
  // The base creation hook: the first T becomes the instance, a later one removes its object.
  // A T with a creation hook of its own replaces this one.
  void Awake() override {
    if (!instance_) {
      instance_ = static_cast<T*>(this);
    } else if (instance_.Get() != this) {
      GetScene().Destroy(&Owner());
    }
  }

 private:
  static inline engine::Handle<T> instance_;
};

}  // namespace game
