/*
 * Runs the life of objects and components: Register lists a component and awakens it, Frame starts
 * and updates it, and Sweep calls OnDestroy and frees it. The Destroy calls just mark and queue,
 * so pointers held by running code last until the Sweep at the end of Frame. Objects are owned by
 * objects_ and components by their object; the other lists hold plain pointers and must be purged
 * before the owners let go. Changes to the tree raise hierarchyVersion_, which tells Frame when
 * waiting components deserve another look.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <iterator>

namespace engine {

Scene::Scene(Services& services) : services_(services) {}

Scene::~Scene() {
  if (active_ == this) active_ = nullptr;
  // The app is closing: every live component hears OnDestroy (savers write their state).
  for (Component* c : components_) {
    if (c->IsAlive() && c->awoken_ && !c->destroyed_) {
      c->destroyed_ = true;
      c->OnDestroy();
    }
  }
  for (auto& part : parts_) part->Close();
  for (auto& object : objects_) {
    object->MarkDestroyed();
    for (auto& c : object->components_) c->MarkDestroyed();
  }
  components_.clear();
  roots_.clear();
  objects_.clear();
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* object = objects_.back().get();
  roots_.push_back(&object->GetTransform());
  OnHierarchyChanged();
  // The new object's local pose is kept, so it is placed relative to the parent.
  if (parent) object->GetTransform().SetParent(parent, false);
  return object;
}

void Scene::Register(Component* component) {
  components_.push_back(component);
  unstarted_.push_back(component);
  updating_.push_back(component);
  index_.Added(*component);
  OnHierarchyChanged();
  if (buildDepth_ > 0) {
    heldAwake_.push_back(component);
  } else {
    Awaken(component);
  }
}

void Scene::Awaken(Component* component) {
  if (!component->IsAlive() || component->awoken_) return;
  component->awoken_ = true;
  component->Awake();
}

void Scene::BeginBuild() { ++buildDepth_; }

void Scene::EndBuild() {
  // Builds nest: after two BeginBuild calls the first EndBuild takes the depth from 2 to 1 and
  // returns, and the second releases the held components. A call with no open build does nothing.
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  // Awake may add components of its own; those run too, after the ones held before them.
  for (size_t i = 0; i < heldAwake_.size(); ++i) Awaken(heldAwake_[i]);
  heldAwake_.clear();
  OnHierarchyChanged();  // what was held can start now
}

void Scene::OnActivationChanged(const GameObject& object) {
  for (const auto& c : object.components_) index_.Changed(c->typeMask_);
  OnHierarchyChanged();
}

void Scene::OnRootChanged(GameObject& object) {
  OnHierarchyChanged();
  Transform* t = &object.GetTransform();
  // From the back: an object made under a parent leaves the roots right after joining them.
  auto found = std::find(roots_.rbegin(), roots_.rend(), t);
  bool isRoot = t->Parent() == nullptr && !object.destroyed_;
  if (isRoot && found == roots_.rend()) roots_.push_back(t);
  // A reverse iterator's base() is one past its element, so stepping on once first gives the
  // forward iterator to the element itself.
  if (!isRoot && found != roots_.rend()) roots_.erase(std::next(found).base());
}

GameObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  // For "UI/GameView" the slash is at 2, giving the root name "UI" and the rest "GameView".
  // Without a slash, substr with npos takes the whole path.
  std::string_view rootName = path.substr(0, slash);
  for (Transform* root : roots_) {
    if (root->Owner().name == rootName) {
      if (slash == std::string_view::npos) return &root->Owner();
      // Roots may share a name, so a miss under one goes on to the next.
      if (GameObject* found = root->Owner().Find(path.substr(slash + 1))) return found;
    }
  }
  return nullptr;
}

void Scene::MarkDestroyed(GameObject& object) {
  object.destroyed_ = true;
  object.MarkDestroyed();
  for (auto& c : object.components_) {
    c->MarkDestroyed();
    index_.Changed(c->typeMask_);
  }
  // Children stay linked to their destroyed parent; Sweep later walks these links to collect the
  // subtree.
  for (Transform* child : object.GetTransform().Children()) MarkDestroyed(child->Owner());
}

void Scene::Destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  MarkDestroyed(*object);
  OnHierarchyChanged();
  // Leave the hierarchy now, so a parent's children no longer list it in this frame.
  Transform& t = object->GetTransform();
  t.Detach();
  auto it = std::find(roots_.begin(), roots_.end(), &t);
  if (it != roots_.end()) roots_.erase(it);
  // The top of the subtree is queued alone. Descendants are already marked, so a later Destroy on
  // one returns early and nothing is queued twice.
  destroyedObjects_.push_back(object);
}

void Scene::Destroy(Component* component) {
  if (!component || !component->IsAlive()) return;
  component->MarkDestroyed();
  index_.Changed(component->typeMask_);
  OnHierarchyChanged();
  destroyedComponents_.push_back(component);
}

void Scene::Frame(float deltaTime) {
  services_.time.deltaTime = deltaTime;
  services_.time.time += deltaTime;
  // The count rises before any callback runs, so a routine scheduled with the current FrameCount
  // is left by Routines::Step until the next frame.
  const int frame = ++services_.time.frameCount;

  // Components created during this frame start and update from the next one.
  const size_t toStart = unstarted_.size();
  const size_t toUpdate = updating_.size();
  if (toStart > 0 && (startScanVersion_ != hierarchyVersion_ || startPoll_)) {
    // Recorded before the Start calls: if one of them changes the tree, the versions differ and
    // the next frame scans again.
    startScanVersion_ = hierarchyVersion_;
    startPoll_ = false;
    bool started = false;
    for (size_t i = 0; i < toStart; ++i) {
      Component* c = unstarted_[i];
      if (c->started_ || !c->IsAlive()) continue;
      if (!c->awoken_ || !c->IsActiveAndEnabled()) {
        // Only a flag on the component can start it now; the tree is watched by its version.
        if (c->Owner().ActiveInHierarchy()) startPoll_ = true;
        continue;
      }
      c->started_ = true;
      c->Start();
      started = true;
    }
    if (started) {
      unstarted_.erase(std::remove_if(unstarted_.begin(), unstarted_.end(),
                                      [](const Component* c) { return c->started_; }),
                       unstarted_.end());
    }
  }
  bool stepless = false;
  for (size_t i = 0; i < toUpdate; ++i) {
    Component* c = updating_[i];
    if (c->started_ && c->IsActiveAndEnabled()) {
      c->Update(deltaTime);
      // Flagged components leave the list after the loop, because erasing inside it would shift
      // the indices that toUpdate counts.
      stepless = stepless || c->noUpdate_;
    }
  }
  if (stepless) {
    updating_.erase(std::remove_if(updating_.begin(), updating_.end(),
                                   [](const Component* c) { return c->noUpdate_; }),
                    updating_.end());
  }
  // By index: a part made while the parts step starts with the next frame.
  const size_t parts = parts_.size();
  for (size_t i = 0; i < parts; ++i) parts_[i]->Step(deltaTime, frame);
  routines_.Step(deltaTime, frame);
  Sweep();
}

void Scene::SetPaused(bool paused) {
  // Components added by a callback lie past this count and are not told.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c->IsAlive() && c->awoken_) c->OnApplicationPause(paused);
  }
}

void Scene::Sweep() {
  if (destroyedObjects_.empty() && destroyedComponents_.empty()) return;
  // OnDestroy may destroy more; keep going until nothing new is queued.
  while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
    // The queues are swapped out, so whatever OnDestroy destroys lands in the emptied members and
    // is handled by the next pass of the outer loop.
    std::vector<GameObject*> objects;
    objects.swap(destroyedObjects_);
    std::vector<Component*> components;
    components.swap(destroyedComponents_);

    std::vector<GameObject*> subtree;
    for (GameObject* root : objects) {
      subtree.push_back(root);
      // Starts at the root just pushed and runs on while the list grows, parents before children:
      // A with children B and C, and D under B, gives A, B, C, D.
      for (size_t i = subtree.size() - 1; i < subtree.size(); ++i) {
        for (Transform* child : subtree[i]->GetTransform().Children()) {
          subtree.push_back(&child->Owner());
        }
      }
    }
    for (GameObject* o : subtree) {
      for (auto& c : o->components_) components.push_back(c.get());
    }
    for (Component* c : components) {
      // A component destroyed by itself and then with its object is listed twice here; the flag
      // keeps OnDestroy to one call. One that was not awoken gets none.
      if (c->awoken_ && !c->destroyed_) {
        c->destroyed_ = true;
        c->OnDestroy();
      }
      c->destroyed_ = true;
    }
    uint64_t listed = 0;
    // The masks are joined so that one call covers the batch: 0b001 and 0b100 give 0b101.
    for (const Component* c : components) listed |= c->typeMask_;
    if (listed != 0) index_.Remove(listed);
    // The plain pointer lists are purged first, since the predicates read destroyed_ from
    // components that are freed further down.
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [](Component* c) { return c->destroyed_; }),
                      components_.end());
    for (auto* list : {&heldAwake_, &unstarted_, &updating_}) {
      list->erase(std::remove_if(list->begin(), list->end(),
                                 [](const Component* c) { return c->destroyed_; }),
                  list->end());
    }
    for (GameObject* o : subtree) {
      if (o->destroyed_) continue;
      o->destroyed_ = true;
    }
    // Components destroyed on their own leave their object's list.
    for (Component* c : components) {
      GameObject& owner = c->Owner();
      // A dying object takes its component list with it when objects_ is cleaned below.
      if (owner.destroyed_) continue;
      auto& list = owner.components_;
      list.erase(std::remove_if(list.begin(), list.end(),
                                [c](const std::unique_ptr<Component>& p) { return p.get() == c; }),
                 list.end());
    }
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(),
                       [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; }),
        objects_.end());
  }
}

}  // namespace engine
