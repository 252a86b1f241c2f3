#pragma once

#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// The slot of a component type that a scene keeps a list of; -1 until some scene first asks for
// that type. Slots are shared by every scene, so a type has one bit everywhere.
template <class T>
struct TrackedSlot {
  static inline int slot = -1;
};

// A typed view of one of the index's lists, valid until the next change to the scene.
template <class T>
class ComponentsOf {
 public:
  explicit ComponentsOf(const std::vector<Component*>& list) : list_(&list) {}

  class Iterator {
   public:
    explicit Iterator(std::vector<Component*>::const_iterator it) : it_(it) {}
    T* operator*() const { return static_cast<T*>(*it_); }
    Iterator& operator++() {
      ++it_;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return it_ != other.it_; }

   private:
    std::vector<Component*>::const_iterator it_;
  };

  Iterator begin() const { return Iterator(list_->begin()); }
  Iterator end() const { return Iterator(list_->end()); }
  size_t size() const { return list_->size(); }
  bool empty() const { return list_->empty(); }
  T* operator[](size_t i) const { return static_cast<T*>((*list_)[i]); }

 private:
  const std::vector<Component*>* list_;
};

// Per-type lists of a scene's components, so that what a frame looks for (canvases, cameras,
// renderers) is read from a list instead of a type test over every component. A type is tracked
// from the first time it is asked for; from then on each new component is matched once per
// concrete type, and the lists follow adds, destruction and (de)activation. Each list is in
// creation order.
class ComponentIndex {
 public:
  static constexpr int MAX_TYPES = 64;

  // Starts tracking T (matching the components that exist now, in order) if not yet; false when
  // every slot is taken, and the caller has to look the slow way.
  template <class T>
  bool Track(const std::vector<Component*>& existing) {
    int& slot = TrackedSlot<T>::slot;
    if (slot < 0) slot = NextSlot();
    if (slot < 0) return false;
    if (!Tracks(slot)) {
      AddList(
          slot, [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }, existing);
    }
    return true;
  }
  bool Tracks(int slot) const { return slot >= 0 && (tracked_ & Bit(slot)) != 0; }

  // Live components of the slot's type on objects active in the hierarchy (enabled or not).
  const std::vector<Component*>& Active(int slot);

  void Added(Component& component);
  // The component no longer counts (destroyed, or its object deactivated or reactivated).
  void Changed(uint64_t mask) { stale_ |= mask & tracked_; }
  // Drops destroyed components; before their memory is freed.
  void Remove(uint64_t mask);

  static uint64_t Bit(int slot) { return uint64_t{1} << slot; }

 private:
  using Matcher = bool (*)(const Component*);
  struct List {
    Matcher matches = nullptr;
    std::vector<Component*> all;     // live components of the type
    std::vector<Component*> active;  // those on active objects, rebuilt when stale
  };
  struct TypeMask {
    uint64_t known = 0;   // slots this concrete type was matched against
    uint64_t member = 0;  // the slots it belongs to
  };

  static int NextSlot();
  void AddList(int slot, Matcher matches, const std::vector<Component*>& existing);

  std::vector<List> lists_;
  std::unordered_map<const std::type_info*, TypeMask> types_;
  uint64_t tracked_ = 0;
  uint64_t stale_ = 0;
};

}  // namespace engine
