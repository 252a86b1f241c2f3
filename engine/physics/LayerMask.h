#pragma once

namespace engine {

// Bit sets of object layers (0..31) for filtering ray casts.
struct LayerMask {
  static constexpr int ALL = ~0;
  static constexpr int NONE = 0;

  // A layer outside 0..31 belongs to no mask, rather than shifting out of range.
  static constexpr int Of(int layer) {
    return layer >= 0 && layer < 32 ? static_cast<int>(1u << static_cast<unsigned>(layer)) : 0;
  }
  static constexpr bool Contains(int mask, int layer) { return (Of(layer) & mask) != 0; }
};

}  // namespace engine
