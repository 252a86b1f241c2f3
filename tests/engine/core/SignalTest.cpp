/*
 * Checks who hears a Signal: listeners run in connection order until they are disconnected or
 * their owner is destroyed. Changes made while a signal is being raised are covered too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {
namespace {

class Listener : public Object {};

TEST(SignalTest, CallsListenersInOrderUntilTheyDisconnectOrTheirOwnerDies) {
  Signal<int> signal;
  std::vector<int> heard;
  auto owner = std::make_unique<Listener>();
  Connection first = signal.Connect([&](int v) { heard.push_back(v); });
  // The returned Connection is dropped, yet the listener stays connected; here its life is tied to
  // `owner`.
  signal.Connect(*owner, [&](int v) { heard.push_back(10 * v); });

  signal.Emit(1);
  EXPECT_EQ(heard, (std::vector<int>{1, 10}));

  owner.reset();
  signal.Emit(2);
  EXPECT_EQ(heard, (std::vector<int>{1, 10, 2})) << "a dead owner's listener is not called";

  first.Disconnect();
  EXPECT_FALSE(first.IsConnected());
  signal.Emit(3);
  EXPECT_EQ(heard.size(), 3U);
  EXPECT_EQ(signal.ListenerCount(), 0U);
}

TEST(SignalTest, ListenersChangedWhileRaisedTakeEffectFromTheNextRaise) {
  Signal<> signal;
  int added = 0;
  int second = 0;
  // Declared first because the first listener captures it by reference; it is assigned further
  // down, before the first Emit.
  Connection secondLink;
  signal.Connect([&] {
    secondLink.Disconnect();  // the later listener must not run in this raise
    signal.Connect([&] { ++added; });
  });
  secondLink = signal.Connect([&] { ++second; });

  signal.Emit();
  EXPECT_EQ(second, 0);
  EXPECT_EQ(added, 0) << "a listener added during a raise waits for the next one";
  signal.Emit();
  // The second raise runs the first listener again, which adds another one. That one waits in
  // turn, so the count is 1, not 2.
  EXPECT_EQ(added, 1);
}

TEST(SignalTest, AnOwnerDestroyedByAnEarlierListenerIsNotCalled) {
  Signal<> signal;
  auto owner = std::make_unique<Listener>();
  bool called = false;
  signal.Connect([&] { owner.reset(); });
  signal.Connect(*owner, [&] { called = true; });
  signal.Emit();
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
