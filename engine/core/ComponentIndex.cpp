/*
 * Keeps, for each tracked type, a list of its components and a cached list of those on active
 * objects. A type has one bit, used in the tracked and stale masks and in the masks on components
 * and their owners. Changes set stale bits, and Active rebuilds a list when it is next read.
 */
#include "engine/core/ComponentIndex.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

template <class Fn>
void ForEachBit(uint64_t mask, Fn fn) {
  for (int slot = 0; mask != 0; ++slot, mask >>= 1) {
    if (mask & 1) fn(slot);
  }
}

}  // namespace

// One counter serves every index, and slots are never given back.
int ComponentIndex::NextSlot() {
  static int next = 0;
  if (next >= MAX_TYPES) {
    Log::Error(
        "more component types asked for by type than the scene can list; looking the slow way");
    return -1;
  }
  return next++;
}

void ComponentIndex::AddList(int slot, Matcher matches, const std::vector<Component*>& existing) {
  // Other indexes may have taken the slots in between: a first request for slot 5 grows the vector
  // to 6, and the unused entries stay out of tracked_.
  if (lists_.size() <= static_cast<size_t>(slot)) lists_.resize(static_cast<size_t>(slot) + 1);
  List& list = lists_[static_cast<size_t>(slot)];
  list.matches = matches;
  const uint64_t bit = Bit(slot);
  tracked_ |= bit;
  stale_ |= bit;
  for (Component* c : existing) {
    if (c->destroyed_ || !c->IsAlive() || !matches(c)) continue;
    c->typeMask_ |= bit;
    c->Owner().typeMask_ |= bit;
    list.all.push_back(c);
  }
}

void ComponentIndex::Added(Component& component) {
  if (tracked_ == 0) return;
  TypeMask& type = types_[&typeid(component)];
  // Only slots this concrete type has not met are tested: with 0b111 tracked and 0b011 known, just
  // slot 2 runs its matcher.
  ForEachBit(tracked_ & ~type.known, [&](int slot) {
    if (lists_[static_cast<size_t>(slot)].matches(&component)) type.member |= Bit(slot);
  });
  type.known |= tracked_;
  const uint64_t member = type.member & tracked_;
  if (member == 0) return;
  component.typeMask_ = member;
  component.Owner().typeMask_ |= member;
  stale_ |= member;
  ForEachBit(member,
             [&](int slot) { lists_[static_cast<size_t>(slot)].all.push_back(&component); });
}

// destroyed_ must be set beforehand, as the filter goes by it alone. The survivors keep their
// order.
void ComponentIndex::Remove(uint64_t mask) {
  mask &= tracked_;
  stale_ |= mask;
  ForEachBit(mask, [&](int slot) {
    auto& all = lists_[static_cast<size_t>(slot)].all;
    all.erase(
        std::remove_if(all.begin(), all.end(), [](const Component* c) { return c->destroyed_; }),
        all.end());
  });
}

const std::vector<Component*>& ComponentIndex::Active(int slot) {
  List& list = lists_[static_cast<size_t>(slot)];
  const uint64_t bit = Bit(slot);
  if (stale_ & bit) {
    stale_ &= ~bit;
    list.active.clear();
    for (Component* c : list.all) {
      if (c->IsAlive() && c->Owner().ActiveInHierarchy()) list.active.push_back(c);
    }
  }
  return list.active;
}

}  // namespace engine
