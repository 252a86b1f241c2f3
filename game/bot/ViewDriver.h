#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Harness;
}  // namespace engine

namespace bot {

// The bot's finger and eyes on the interface: it taps a button only when a player could (the
// button is drawn in full, takes taps and nothing covers it), reads the numbers on labels, and
// lets frames pass until something shows.
class ViewDriver {
 public:
  static constexpr const char* AD_PANEL = "AdCanvas/AdPanel";

  explicit ViewDriver(engine::Harness& harness) : harness_(harness) {}

  // Frames pass one by one until `done` holds or `seconds` of frame time are over; `done` is
  // looked at every `every` frames. Whether it holds.
  bool WaitFor(const std::function<bool()>& done, double seconds, int every = 1);
  // The button at `path` is on the screen, fully drawn, interactable and the topmost thing
  // under its centre.
  bool CanTap(std::string_view path);
  // Taps the button if a player could; false (and nothing tapped) otherwise.
  bool Tap(std::string_view path);
  // Waits up to `seconds` for the button to become tappable, then taps it.
  bool TapWhenReady(std::string_view path, double seconds);
  // The first whole number on the label at `path` or on any label under it ("x50" reads 50).
  std::optional<int> NumberOn(std::string_view path);

  // The built-in provider's advertisement is on the screen.
  bool AdShowing();
  // Lets the advertisement that is up run to its end; false if it was still up after
  // `seconds`.
  bool WatchAd(double seconds);
  // Skips the advertisement that is up.
  bool SkipAd();

  // The first whole number in a text, or none.
  static std::optional<int> FirstNumber(std::string_view text);

 private:
  engine::Harness& harness_;
};

}  // namespace bot
