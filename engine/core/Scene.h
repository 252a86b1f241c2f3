#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentIndex.h"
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

  // Live components of type T on objects active in the hierarchy, enabled or not, in creation
  // order: kept as a list, so asking costs nothing per frame. The view is valid until the scene
  // next changes (a component added or destroyed, an object (de)activated); copy it to loop over
  // code that may change the scene.
  template <class T>
  ComponentsOf<T> ActiveComponentsOf() const {
    if (index_.Track<T>(components_)) return ComponentsOf<T>(index_.Active(TrackedSlot<T>::slot));
    untracked_.clear();
    for (Component* c : components_) {
      if (c->IsAlive() && c->Owner().ActiveInHierarchy() && dynamic_cast<T*>(c)) {
        untracked_.push_back(c);
      }
    }
    return ComponentsOf<T>(untracked_);
  }
  // Lists T from now on, so its GetComponent finds it by a bit instead of a type test.
  template <class T>
  void Track() const {
    index_.Track<T>(components_);
  }
  bool Tracks(int slot) const { return index_.Tracks(slot); }

  // Changes whenever the tree's shape or what is active in it may have changed: an object or
  // component created or destroyed, a parent or sibling order changed, an object (de)activated.
  // Whatever is derived from the tree (the interface's draw order) is rebuilt only then.
  uint64_t HierarchyVersion() const { return hierarchyVersion_; }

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
  void OnActivationChanged(const GameObject& object);
  void OnHierarchyChanged() { ++hierarchyVersion_; }
  void MarkDestroyed(GameObject& object);
  void Sweep();

  Services& services_;
  std::vector<std::unique_ptr<FramePart>> parts_;
  Routines routines_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Component*> components_;  // creation order: the order of every lifecycle call
  std::vector<Component*> heldAwake_;
  // Subsets of components_ in the same order: those not started yet, and those that may have
  // a per-frame step. Those waiting on an inactive object are looked at again only once the
  // tree changes; one disabled on an active object, every frame.
  std::vector<Component*> unstarted_;
  std::vector<Component*> updating_;
  uint64_t startScanVersion_ = ~uint64_t{0};
  bool startPoll_ = false;
  std::vector<GameObject*> destroyedObjects_;
  std::vector<Component*> destroyedComponents_;
  mutable ComponentIndex index_;
  mutable std::vector<Component*> untracked_;
  uint64_t hierarchyVersion_ = 0;
  int buildDepth_ = 0;
  static inline Scene* active_ = nullptr;

  friend class GameObject;
  friend class Transform;
};

}  // namespace engine
