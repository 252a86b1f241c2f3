#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks the object under which a shelf's place points and goods live.
class ShelfContainer : public engine::Component {};

}  // namespace game
