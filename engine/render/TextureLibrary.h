#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ImageData.h"

namespace engine {

// Where a sprite ended up: a page of the sprite atlas and its uv rectangle, plus what the
// interface needs to draw it (native size and nine-slice borders, both in canvas units).
struct SpriteFrame {
  std::string texture;
  glm::vec2 uvMin{0.0f};
  glm::vec2 uvMax{1.0f};
  glm::vec2 nativeSize{64.0f};
  // Left, bottom, right, top borders for nine-slicing; zero for none.
  glm::vec4 border{0.0f};
  // The borders as fractions of the sprite's width and height.
  glm::vec4 borderUv{0.0f};
  // Whether every texel inside the borders (the whole picture when it has none) is the same,
  // and which (premultiplied): such a part can be drawn in a flat colour, with no texel fetched.
  bool plainCenter = false;
  glm::u8vec4 centerTexel{0};
};

// Pictures by name: whole textures (a goods label sheet, the font) and sprites, which are
// painted on first use and packed into shared atlas pages. Every change bumps the texture's
// version so the renderer knows to upload it again.
class TextureLibrary {
 public:
  using PaintFn = std::function<ImageData(int width, int height)>;
  struct SpriteRecipe {
    glm::ivec2 pixels{64};
    glm::vec2 nativeSize{64.0f};
    glm::vec4 border{0.0f};
    PaintFn paint;
  };
  struct Texture {
    ImageData image;
    int version = 0;
    bool mipmaps = true;
    // Rows [dirtyY0, dirtyY1) changed since the renderer last uploaded; empty when y1 <= y0.
    int dirtyY0 = 0;
    int dirtyY1 = 0;
  };

  static constexpr int ATLAS_PAGE_SIZE = 1024;

  void AddTexture(std::string name, ImageData image, bool mipmaps = true);
  const Texture* FindTexture(std::string_view name) const;
  // Copies `image` into a texture at (x, y); the renderer uploads just the changed rows.
  void UpdateRegion(std::string_view name, const ImageData& image, int x, int y);
  const std::map<std::string, Texture, std::less<>>& Textures() const { return textures_; }
  // The renderer calls this once it has uploaded the changed rows.
  void MarkUploaded(std::string_view name);
  // Rows [y0, y1) of `half`, the next smaller mipmap of `full` (a 2x2 box filter).
  static void Downsample(const ImageData& full, ImageData& half, int y0, int y1);

  void AddSprite(std::string name, SpriteRecipe recipe);
  bool HasSprite(std::string_view name) const { return recipes_.count(name) > 0; }
  const std::map<std::string, SpriteRecipe, std::less<>>& SpriteRecipes() const { return recipes_; }
  // Paints and packs the sprite on first use. An unknown name logs once and answers the
  // placeholder frame.
  const SpriteFrame& Sprite(std::string_view name);
  bool IsPainted(std::string_view name) const { return frames_.find(name) != frames_.end(); }
  int PackedSpriteCount() const { return static_cast<int>(frames_.size()); }

 private:
  struct Page {
    std::string texture;
    int x = 0, y = 0, rowHeight = 0;
  };
  SpriteFrame Pack(const ImageData& image, const SpriteRecipe& recipe);

  std::map<std::string, Texture, std::less<>> textures_;
  std::map<std::string, SpriteRecipe, std::less<>> recipes_;
  std::map<std::string, SpriteFrame, std::less<>> frames_;
  std::set<std::string, std::less<>> reportedMissing_;
  std::vector<Page> pages_;
  std::unique_ptr<SpriteFrame> placeholder_;
};

}  // namespace engine
