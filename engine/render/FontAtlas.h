#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/ImageData.h"

namespace engine {

// Glyphs of one or more font faces baked into one single-channel signed-distance picture:
// 128 is the outline, higher inside. One bake serves every text size, and the renderer can
// draw outlines and soft shadows from the same texels. Metrics are in em units (multiply by
// the font size). A bake can be written to bytes and read back, so a build step can ship it.
class FontAtlas {
 public:
  struct Glyph {
    float advance = 0.0f;
    float left = 0.0f;    // quad's left edge from the pen
    float bottom = 0.0f;  // quad's bottom edge from the baseline, y up
    float width = 0.0f;
    float height = 0.0f;
    // Texel rectangle in the picture.
    uint16_t x = 0, y = 0, w = 0, h = 0;
  };
  struct Face {
    std::string name;
    float ascent = 0.8f;
    float descent = -0.2f;
    float lineGap = 0.0f;
    std::map<uint32_t, Glyph> glyphs;
    std::map<uint64_t, float> kerning;  // (left << 32 | right) -> em units

    const Glyph* Find(uint32_t codepoint) const;
    float Kerning(uint32_t left, uint32_t right) const;
  };
  struct FaceSource {
    std::string name;
    std::vector<uint8_t> fontData;  // a TrueType file
  };

  // Code points baked when none are given: printable ASCII, Latin-1 and a few typographic signs.
  static std::vector<uint32_t> DefaultCodepoints();
  static constexpr int DEFAULT_EM_PIXELS = 48;
  static constexpr int DEFAULT_SPREAD = 6;
  // emPixels: texels per em; spread: texels of distance on each side of the outline.
  static Result<FontAtlas> Bake(const std::vector<FaceSource>& faces,
                                int emPixels = DEFAULT_EM_PIXELS, int spread = DEFAULT_SPREAD,
                                std::vector<uint32_t> codepoints = {});
  static Result<std::vector<uint8_t>> ReadFile(const std::string& path);

  std::vector<uint8_t> Serialize() const;
  static Result<FontAtlas> Deserialize(const std::vector<uint8_t>& bytes);

  const ImageData& Picture() const { return picture_; }
  const Face* FindFace(std::string_view name) const;
  // Distance in em units between the outline and the picture's 0 or 255.
  float SpreadEm() const { return spreadEm_; }

  // Width in em units of one line of UTF-8 text (kerning included).
  float MeasureLine(const Face& face, std::string_view utf8) const;
  static std::vector<uint32_t> DecodeUtf8(std::string_view text);

 private:
  ImageData picture_;
  std::vector<Face> faces_;
  float spreadEm_ = 0.125f;
};

}  // namespace engine
