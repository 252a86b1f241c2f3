#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

// One listener's link to a signal. Disconnecting is optional: a listener tied to an object
// stops hearing the signal the moment that object is destroyed.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<bool> connected) : connected_(std::move(connected)) {}

  void Disconnect() {
    if (auto flag = connected_.lock()) *flag = false;
  }
  bool IsConnected() const {
    auto flag = connected_.lock();
    return flag && *flag;
  }

 private:
  std::weak_ptr<bool> connected_;
};

// A list of listeners called in the order they connected. Gameplay raises what happened; the
// scene's composition root decides who reacts, so the board never needs to know the views.
// Listeners may connect or disconnect while the signal is being raised: a new listener hears
// the next raise, a disconnected one is not called again.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // Lives until disconnected or until the signal goes.
  Connection Connect(Listener listener) { return Add(nullptr, std::move(listener)); }

  // Ends by itself when `owner` (a scene object or component) is destroyed.
  Connection Connect(const Object& owner, Listener listener) {
    return Add(&owner, std::move(listener));
  }

  void Emit(Args... args) {
    ++depth_;
    const std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
      const std::shared_ptr<Slot> slot = slots_[i];
      if (slot->Live()) slot->listener(args...);
    }
    if (--depth_ == 0) Prune();
  }

  // Listeners still connected and whose owner is alive.
  std::size_t ListenerCount() const {
    std::size_t live = 0;
    for (const auto& slot : slots_) live += slot->Live() ? 1 : 0;
    return live;
  }

 private:
  struct Slot {
    Listener listener;
    std::shared_ptr<bool> connected = std::make_shared<bool>(true);
    std::weak_ptr<LifeToken> owner;
    bool owned = false;

    bool Live() const {
      if (!*connected) return false;
      if (!owned) return true;
      auto life = owner.lock();
      return life && life->alive;
    }
  };

  Connection Add(const Object* owner, Listener listener) {
    auto slot = std::make_shared<Slot>();
    slot->listener = std::move(listener);
    if (owner) {
      slot->owner = owner->Life();
      slot->owned = true;
    }
    Connection connection(slot->connected);
    if (depth_ == 0) Prune();
    slots_.push_back(std::move(slot));
    return connection;
  }

  void Prune() {
    std::erase_if(slots_, [](const std::shared_ptr<Slot>& slot) { return !slot->Live(); });
  }

  std::vector<std::shared_ptr<Slot>> slots_;
  int depth_ = 0;
};

}  // namespace engine
