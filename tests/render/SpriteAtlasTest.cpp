// What the texture library works out for the renderer: which part of a sprite is one flat
// texel, and the smaller mipmaps of a picture.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/TextureLibrary.h"

namespace {

using engine::ImageData;
using engine::TextureLibrary;

ImageData Filled(int w, int h, const std::function<glm::u8vec4(int, int)>& texel) {
  ImageData image(w, h, 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const glm::u8vec4 t = texel(x, y);
      uint8_t* p = image.At(x, y);
      p[0] = t.r;
      p[1] = t.g;
      p[2] = t.b;
      p[3] = t.a;
    }
  }
  return image;
}

// A 16-pixel sprite with 4-pixel borders: a dark frame round a lighter middle.
glm::u8vec4 Framed(int x, int y) {
  const bool middle = x >= 4 && x < 12 && y >= 4 && y < 12;
  return middle ? glm::u8vec4(200, 180, 160, 255) : glm::u8vec4(40, 30, 20, 255);
}

TEST(SpriteAtlasTest, AFlatMiddleIsFoundOnlyWhenFilteringNearItsEdgeStaysFlat) {
  struct Case {
    const char* name;
    glm::vec4 border;
    std::function<glm::u8vec4(int, int)> texel;
    bool plain;
  };
  const Case cases[] = {
      // Borders of 3 leave a middle reaching into the frame's first ring of texels.
      {"borders inside the frame", {3, 3, 3, 3}, Framed, false},
      {"borders one texel outside the middle", {5, 5, 5, 5}, Framed, true},
      {"a gradient in the middle",
       {5, 5, 5, 5},
       [](int x, int) { return glm::u8vec4(100 + x, 100, 100, 255); },
       false},
      {"no borders, one colour throughout",
       {0, 0, 0, 0},
       [](int, int) { return glm::u8vec4(10, 20, 30, 128); },
       true},
      {"no borders, a frame", {0, 0, 0, 0}, Framed, false},
  };
  for (const Case& c : cases) {
    TextureLibrary library;
    auto texel = c.texel;
    library.AddSprite(c.name, {{16, 16}, {16, 16}, c.border, [texel](int w, int h) {
                                 return Filled(w, h, texel);
                               }});
    const engine::SpriteFrame& frame = library.Sprite(c.name);
    EXPECT_EQ(frame.plainCenter, c.plain) << c.name;
    if (c.plain) {
      EXPECT_EQ(frame.centerTexel, c.texel(8, 8)) << c.name;
    }
  }
}

TEST(SpriteAtlasTest, DownsamplingAveragesEachTwoByTwoAndTouchesOnlyTheRowsAsked) {
  const ImageData full = Filled(4, 4, [](int x, int y) {
    return glm::u8vec4(static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60), 0, 255);
  });
  ImageData half(2, 2, 4);
  std::fill(half.pixels.begin(), half.pixels.end(), uint8_t{7});
  TextureLibrary::Downsample(full, half, 1, 2);
  EXPECT_EQ(half.At(0, 0)[0], 7) << "row 0 was not asked for";
  EXPECT_EQ(half.At(0, 1)[0], 20);   // (0 + 40) / 2
  EXPECT_EQ(half.At(1, 1)[0], 100);  // (80 + 120) / 2
  EXPECT_EQ(half.At(1, 1)[1], 150);  // (120 + 180) / 2
  EXPECT_EQ(half.At(1, 1)[3], 255);
}

}  // namespace
