#pragma once

namespace game {

// Physics layers of the board: shelves and goods are picked with separate ray casts.
namespace Layers {
inline constexpr int SHELF = 8;
inline constexpr int WARES = 9;
}  // namespace Layers

}  // namespace game
