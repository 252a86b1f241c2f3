#pragma once

#include <string_view>

#include "engine/input/Input.h"

namespace engine {

// The game's key for a browser KeyboardEvent.code ("KeyA", "Space", "Escape", "Enter"); false
// for every other key, which the page then leaves to the browser.
bool KeyFromCode(std::string_view code, Key& key);

}  // namespace engine
