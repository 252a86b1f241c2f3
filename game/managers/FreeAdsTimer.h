#pragma once

#include "engine/core/Component.h"

namespace game {

// The free-ad allowance of the store (contract; lands with the store work).
class FreeAdsTimer : public engine::Component {};

}  // namespace game
