#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks the lucky-wheel display of the home page in the layout; it has no behaviour.
class WheelView : public engine::Component {};

}  // namespace game
