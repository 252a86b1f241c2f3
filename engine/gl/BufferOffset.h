#pragma once

#include <cstddef>

namespace engine {

// GL takes an offset into the bound buffer where its signature wants a pointer.
inline const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace engine
