/*
 * Keeps textures and sprites by name in CPU memory, with a range of changed rows and a version
 * number on each texture for whoever uploads it. Sprite paints a recipe the first time its name is
 * asked for, and Pack copies the picture into a shared atlas page, filled left to right in rows.
 * Changes widen the dirty range and raise the version; MarkUploaded empties the range again but
 * leaves the version alone.
 */
#include "engine/render/TextureLibrary.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr int PADDING = 2;

// Looks for one texel filling the picture inside its borders, one texel further out on every
// side too, since filtering at the centre's edge reaches that far.
bool FindPlainCenter(const ImageData& image, const TextureLibrary::SpriteRecipe& recipe,
                     glm::u8vec4& texel) {
  if (recipe.nativeSize.x <= 0.0f || recipe.nativeSize.y <= 0.0f || image.Empty()) return false;
  // Borders are in native units: 64 pixels for a native 32 make the factor 2, so a border of 8 on
  // both sides scans columns 15 to 48, one texel into each border.
  const glm::vec2 toPixels = glm::vec2(image.width, image.height) / recipe.nativeSize;
  const int x0 = std::max(0, static_cast<int>(recipe.border.x * toPixels.x) - 1);
  const int y0 = std::max(0, static_cast<int>(recipe.border.y * toPixels.y) - 1);
  const int x1 =
      std::min(image.width, image.width - static_cast<int>(recipe.border.z * toPixels.x) + 1);
  const int y1 =
      std::min(image.height, image.height - static_cast<int>(recipe.border.w * toPixels.y) + 1);
  if (x1 <= x0 || y1 <= y0) return false;
  // The area passes if all its texels equal this one byte for byte, alpha included.
  const uint8_t* first = image.At(x0, y0);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (!std::equal(first, first + 4, image.At(x, y))) return false;
    }
  }
  texel = glm::u8vec4(first[0], first[1], first[2], first[3]);
  return true;
}

}  // namespace

void TextureLibrary::AddTexture(std::string name, ImageData image, bool mipmaps) {
  // An existing entry is reused, so replacing a texture carries its version on instead of starting
  // over.
  Texture& t = textures_[std::move(name)];
  t.image = std::move(image);
  t.mipmaps = mipmaps;
  t.dirtyY0 = 0;
  t.dirtyY1 = t.image.height;
  ++t.version;
}

void TextureLibrary::UpdateRegion(std::string_view name, const ImageData& image, int x, int y) {
  auto it = textures_.find(name);
  if (it == textures_.end() || image.channels != it->second.image.channels) return;
  Texture& t = it->second;
  t.image.Blit(image, x, y);
  // Dirty rows run from dirtyY0 up to but not including dirtyY1, and equal values mean none.
  // Separate updates merge into one span: 10 to 20 and 40 to 50 leave 10 to 50.
  const int y0 = std::max(0, y), y1 = std::min(t.image.height, y + image.height);
  if (y1 <= y0) return;
  if (t.dirtyY1 <= t.dirtyY0) {
    t.dirtyY0 = y0;
    t.dirtyY1 = y1;
  } else {
    t.dirtyY0 = std::min(t.dirtyY0, y0);
    t.dirtyY1 = std::max(t.dirtyY1, y1);
  }
  ++t.version;
}

void TextureLibrary::MarkUploaded(std::string_view name) {
  auto it = textures_.find(name);
  if (it == textures_.end()) return;
  it->second.dirtyY0 = it->second.dirtyY1 = 0;
}

void TextureLibrary::Downsample(const ImageData& full, ImageData& half, int y0, int y1) {
  const int channels = std::min(full.channels, half.channels);
  y0 = std::max(0, y0);
  y1 = std::min(half.height, y1);
  for (int y = y0; y < y1; ++y) {
    // An odd or one-pixel side can repeat its last texel here instead of reading past the edge.
    const int sy0 = std::min(2 * y, full.height - 1), sy1 = std::min(2 * y + 1, full.height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int sx0 = std::min(2 * x, full.width - 1), sx1 = std::min(2 * x + 1, full.width - 1);
      const uint8_t *a = full.At(sx0, sy0), *b = full.At(sx1, sy0), *c = full.At(sx0, sy1),
                    *d = full.At(sx1, sy1);
      uint8_t* out = half.At(x, y);
      for (int k = 0; k < channels; ++k) {
        // The 2 rounds to nearest: 10, 10, 11 and 11 sum to 42 and give 11, not 10.
        out[k] = static_cast<uint8_t>((a[k] + b[k] + c[k] + d[k] + 2) / 4);
      }
    }
  }
}

const TextureLibrary::Texture* TextureLibrary::FindTexture(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : &it->second;
}

void TextureLibrary::AddSprite(std::string name, SpriteRecipe recipe) {
  // Forgets the packed frame so the next Sprite call paints the new recipe; done first because
  // name is moved from below.
  frames_.erase(name);
  recipes_[std::move(name)] = std::move(recipe);
}

const SpriteFrame& TextureLibrary::Sprite(std::string_view name) {
  if (auto it = frames_.find(name); it != frames_.end()) return it->second;
  if (auto it = recipes_.find(name); it != recipes_.end()) {
    const SpriteRecipe& recipe = it->second;
    ImageData image = recipe.paint ? recipe.paint(recipe.pixels.x, recipe.pixels.y) : ImageData();
    // Pack copies four bytes per texel, so any other format or size is swapped for a fresh image
    // as requested. The frame is stored either way, so the warning does not repeat on each call.
    if (image.channels != 4 || image.width != recipe.pixels.x || image.height != recipe.pixels.y) {
      Log::Warning(
          Concat("render: sprite '", name, "' painted the wrong size; using a placeholder"));
      image = ImageData(recipe.pixels.x, recipe.pixels.y, 4);
    }
    return frames_[std::string(name)] = Pack(image, recipe);
  }
  if (reportedMissing_.insert(std::string(name)).second) {
    Log::Warning(Concat("render: no sprite named '", name, "'; drawing a placeholder"));
  }
  if (!placeholder_) {
    // A soft grey tile with a cross: plainly missing art, never mistaken for a real icon.
    Painter p(64, 64);
    Shape tile = Shape::Box({0, 0}, {0.9f, 0.9f}, 0.25f);
    p.Fill(tile, glm::vec4(0.62f, 0.6f, 0.64f, 1));
    p.Fill(Shape::Segment({-0.45f, -0.45f}, {0.45f, 0.45f}, 0.09f), glm::vec4(1, 1, 1, 0.9f));
    p.Fill(Shape::Segment({-0.45f, 0.45f}, {0.45f, -0.45f}, 0.09f), glm::vec4(1, 1, 1, 0.9f));
    SpriteRecipe recipe;
    recipe.pixels = {64, 64};
    recipe.nativeSize = {64.0f, 64.0f};
    placeholder_ = std::make_unique<SpriteFrame>(Pack(p.ToImage(), recipe));
  }
  return *placeholder_;
}

SpriteFrame TextureLibrary::Pack(const ImageData& image, const SpriteRecipe& recipe) {
  const int w = image.width + 2 * PADDING;
  const int h = image.height + 2 * PADDING;
  Page* page = nullptr;
  for (Page& candidate : pages_) {
    // When the picture does not fit in the current row, the cursor returns to the left edge and
    // moves on by the tallest cell of that row.
    if (candidate.x + w > ATLAS_PAGE_SIZE) {
      candidate.x = 0;
      candidate.y += candidate.rowHeight;
      candidate.rowHeight = 0;
    }
    if (candidate.y + h <= ATLAS_PAGE_SIZE) {
      page = &candidate;
      break;
    }
  }
  if (!page) {
    pages_.push_back({Concat("sprites/", pages_.size())});
    page = &pages_.back();
    AddTexture(page->texture, ImageData(ATLAS_PAGE_SIZE, ATLAS_PAGE_SIZE, 4), false);
  }
  // Looked up after AddTexture, which creates the entry for a new page.
  Texture& texture = textures_[page->texture];
  ImageData& atlas = texture.image;
  // The edge texels are repeated into the padding, so filtering never pulls in a neighbour.
  for (int y = -PADDING; y < image.height + PADDING; ++y) {
    for (int x = -PADDING; x < image.width + PADDING; ++x) {
      const int sx = std::clamp(x, 0, image.width - 1), sy = std::clamp(y, 0, image.height - 1);
      const int tx = page->x + PADDING + x, ty = page->y + PADDING + y;
      if (tx < 0 || ty < 0 || tx >= atlas.width || ty >= atlas.height) continue;
      std::copy_n(image.At(sx, sy), 4, atlas.At(tx, ty));
    }
  }
  const int rowsEnd = std::min(atlas.height, page->y + h);
  if (texture.dirtyY1 <= texture.dirtyY0) {
    texture.dirtyY0 = page->y;
    texture.dirtyY1 = rowsEnd;
  } else {
    texture.dirtyY0 = std::min(texture.dirtyY0, page->y);
    texture.dirtyY1 = std::max(texture.dirtyY1, rowsEnd);
  }
  ++texture.version;
  SpriteFrame frame;
  frame.texture = page->texture;
  const float size = static_cast<float>(ATLAS_PAGE_SIZE);
  // The padding is left out: a 64-pixel picture placed first on a page spans texels 2 to 66, and
  // the next cell begins at 68.
  frame.uvMin = glm::vec2(page->x + PADDING, page->y + PADDING) / size;
  frame.uvMax = glm::vec2(page->x + PADDING + image.width, page->y + PADDING + image.height) / size;
  frame.nativeSize = recipe.nativeSize;
  frame.border = recipe.border;
  // A share of the sprite, not of the atlas: a border of 8 on a native 32 is 0.25.
  frame.borderUv = recipe.border / glm::vec4(recipe.nativeSize, recipe.nativeSize);
  frame.plainCenter = FindPlainCenter(image, recipe, frame.centerTexel);
  page->x += w;
  page->rowHeight = std::max(page->rowHeight, h);
  return frame;
}

}  // namespace engine
