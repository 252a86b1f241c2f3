#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentIndex.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A node of the scene tree: a name, a layer, an active flag, a transform and its components.
// Objects are owned by their scene; everything else refers to them through handles.
class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  std::string name;
  int layer = 0;

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Scene& GetScene() const { return scene_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    // A type the scene lists is found by its bit, with no type test on the others.
    const int slot = TrackedSlot<T>::slot;
    if (slot >= 0 && SceneTracks(slot)) {
      const uint64_t bit = ComponentIndex::Bit(slot);
      if ((typeMask_ & bit) == 0) return nullptr;
      for (const auto& c : components_) {
        if ((c->typeMask_ & bit) != 0 && c->IsAlive()) return static_cast<T*>(c.get());
      }
      return nullptr;
    }
    for (const auto& c : components_) {
      if (c->IsAlive()) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
      }
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    const int slot = TrackedSlot<T>::slot;
    if (slot >= 0 && SceneTracks(slot)) {
      const uint64_t bit = ComponentIndex::Bit(slot);
      if ((typeMask_ & bit) == 0) return found;
      for (const auto& c : components_) {
        if ((c->typeMask_ & bit) != 0 && c->IsAlive()) found.push_back(static_cast<T*>(c.get()));
      }
      return found;
    }
    for (const auto& c : components_) {
      if (c->IsAlive()) {
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
      }
    }
    return found;
  }

  // Depth-first, this object first; includeInactive false skips inactive subtrees.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.Children()) {
      if (T* t = child->Owner().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }

  // Finds a descendant by a slash-separated path of names ("Panel/Button").
  GameObject* Find(std::string_view path) const;
  // The slash-separated path of names from the root to this object.
  std::string Path() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  void Attach(std::unique_ptr<Component> component);
  bool SceneTracks(int slot) const;
  void OnParentChanged();
  void RefreshActiveInHierarchy();

  Scene& scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  uint64_t typeMask_ = 0;  // every listed type any of its components has been
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;

  friend class Scene;
  friend class Transform;
  friend class ComponentIndex;
};

}  // namespace engine
