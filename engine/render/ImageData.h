#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// A picture in memory: rows bottom-up or top-down as its maker chose (the renderer uploads
// row 0 first, which GL reads as the bottom row). `channels` is 4 (RGBA) or 1 (a mask).
struct ImageData {
  int width = 0;
  int height = 0;
  int channels = 4;
  std::vector<uint8_t> pixels;

  ImageData() = default;
  ImageData(int w, int h, int c = 4)
      : width(w), height(h), channels(c), pixels(static_cast<size_t>(w) * h * c, 0) {}

  bool Empty() const { return width <= 0 || height <= 0; }
  uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * channels]; }
  const uint8_t* At(int x, int y) const {
    return &pixels[(static_cast<size_t>(y) * width + x) * channels];
  }
  // Copies `source` (same channel count) with its bottom-left corner at (x, y).
  void Blit(const ImageData& source, int x, int y);
};

}  // namespace engine
