#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FramePart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routines.h"
#include "engine/core/Services.h"

namespace engine {

// Owns every scene object and runs the frame: start pending components, update, advance tweens
// and routines, then free what was destroyed. Destruction takes effect at once for handles and
// the hierarchy (the object reads as empty and leaves its parent); memory is freed at the end
// of the frame so code still running on the stack stays valid.
class Scene {
 public:
  explicit Scene(Services& services);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Services& GetServices() const { return services_; }
  // The scene's part of type T (a FramePart), made on first use; parts step in the order
  // they were made.
  template <class T>
  T& Part() {
    for (const auto& part : parts_) {
      if (auto* found = dynamic_cast<T*>(part.get())) return *found;
    }
    auto made = std::make_unique<T>();
    T& part = *made;
    parts_.push_back(std::move(made));
    return part;
  }
  Routines& GetRoutines() { return routines_; }
  int FrameCount() const { return services_.time.frameCount; }

  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  void Destroy(GameObject* object);
  void Destroy(Component* component);

  // While building, Awake is held back until EndBuild so a builder can wire references first;
  // the held Awake calls then run in creation order.
  void BeginBuild();
  void EndBuild();
  bool Building() const { return buildDepth_ > 0; }

  const std::vector<Transform*>& Roots() const { return roots_; }
  // Slash-separated path from a root object ("UI/GameView/PauseButton").
  GameObject* Find(std::string_view path) const;

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : components_) {
      if (!c->IsAlive()) continue;
      if (!includeInactive && !c->Owner().ActiveInHierarchy()) continue;
      if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (Component* c : components_) {
      if (!c->IsAlive()) continue;
      if (!includeInactive && !c->Owner().ActiveInHierarchy()) continue;
      if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
    }
    return found;
  }

  // One frame of game time (the front end polls input before and draws after).
  void Frame(float deltaTime);
  // The app going to the background (true) and back (false).
  void SetPaused(bool paused);

  int ObjectCount() const { return static_cast<int>(objects_.size()); }

  // The scene of the running app, for the few lookups that have no reference to start from
  // (a single instance found on first use). The runtime sets it.
  static Scene* Active() { return active_; }
  static void SetActive(Scene* scene) { active_ = scene; }

 private:
  void Register(Component* component);
  void Awaken(Component* component);
  void OnRootChanged(GameObject& object);
  void MarkDestroyed(GameObject& object);
  void Sweep();

  Services& services_;
  std::vector<std::unique_ptr<FramePart>> parts_;
  Routines routines_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Component*> components_;  // creation order: the order of every lifecycle call
  std::vector<Component*> heldAwake_;
  std::vector<GameObject*> destroyedObjects_;
  std::vector<Component*> destroyedComponents_;
  int buildDepth_ = 0;
  static inline Scene* active_ = nullptr;

  friend class GameObject;
};

}  // namespace engine
