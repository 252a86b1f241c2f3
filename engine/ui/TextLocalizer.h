#pragma once

#include <string>

namespace engine {

// Turns a text as the game writes it into the text the player reads, in the player's language.
// The game keeps writing one language everywhere (its logic, saves and tests read that); only
// what is laid out and drawn goes through here.
class TextLocalizer {
 public:
  virtual ~TextLocalizer() = default;
  // The text to show for `text`; `text` itself where the table has nothing for it.
  virtual std::string Localize(const std::string& text) const = 0;
  // Changes whenever Localize may answer differently (another language was picked).
  virtual int Version() const = 0;
};

}  // namespace engine
