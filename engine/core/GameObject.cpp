/*
 * Keeps each object's effective active flag in step with its own flag and its ancestors', tells
 * the scene of changes, hands it new components, and translates between objects and name paths.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.Parent();
  const bool active = activeSelf_ && (!parent || parent->Owner().activeInHierarchy_);
  // The children depend only on this object's state: if it holds, so does theirs.
  if (active == activeInHierarchy_) return;
  // Must be stored before the recursion, because each child reads it from its parent.
  activeInHierarchy_ = active;
  scene_.OnActivationChanged(*this);
  for (Transform* child : transform_.Children()) child->Owner().RefreshActiveInHierarchy();
}

bool GameObject::SceneTracks(int slot) const { return scene_.Tracks(slot); }

void GameObject::OnParentChanged() {
  RefreshActiveInHierarchy();
  scene_.OnRootChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component* raw = component.get();
  // Owned by this object before the destroyed check, so a late component is still freed with it,
  // though it is never registered with the scene.
  components_.push_back(std::move(component));
  if (destroyed_) {
    // Adding to an object already destroyed this frame: the component dies with it.
    raw->MarkDestroyed();
    return;
  }
  scene_.Register(raw);
}

// Matches one name per level and takes the first child that fits, without backtracking: of two
// children named Panel, only the first is searched for Button. Inactive children count too, and an
// empty path gives this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (Transform* child : current->transform_.Children()) {
      if (child->Owner().name == part) {
        next = &child->Owner();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

// Starts with the root's own name, which Find called on that root does not expect.
std::string GameObject::Path() const {
  std::string path = name;
  for (const Transform* t = transform_.Parent(); t; t = t->Parent()) {
    path.insert(0, t->Owner().name + "/");
  }
  return path;
}

}  // namespace engine
