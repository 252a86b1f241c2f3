/*
 * Bakes TrueType glyphs into one signed-distance picture, looks them up, measures text with them,
 * and writes the atlas to bytes and back. Bake goes face by face: stb_truetype rasterises a glyph
 * with an empty margin, CoverageToDistance turns the coverage into distances, and the tile waits
 * in a list, because packing sorts the tiles of all faces together. Texel rectangles are therefore
 * filled in last, through the face index and code point each tile carries. Serialize and
 * Deserialize walk the same fields in the same order, so a change to one needs its twin in the
 * other.
 */
#include "engine/render/FontAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <limits>

namespace engine {
namespace {

// Marks a texel that is not a source. It is far above any squared distance in a picture yet
// finite, so subtracting two of them in Transform1D gives 0 and not NaN.
constexpr float INF = 1e20f;
constexpr uint32_t MAGIC = 0x53574641;  // "SWFA"
// Must match exactly on reading. Raise it when the layout or Glyph changes, or bytes already
// written would be read under the wrong layout.
constexpr uint32_t FORMAT_VERSION = 1;

// One-dimensional squared distance transform (Felzenszwalb and Huttenlocher).
void Transform1D(const float* f, int n, float* d, int* v, float* z) {
  // Builds the lower envelope of the parabolas (x - q)^2 + f[q]: v[k] is the centre of the k-th
  // one kept, lowest between z[k] and z[k + 1]. That takes n entries in v and n + 1 in z.
  int k = 0;
  v[0] = 0;
  z[0] = -INF;
  z[1] = INF;
  for (int q = 1; q < n; ++q) {
    // Where the parabola at q crosses the last one kept. With f zero at both 0 and 4, s = 16 / 8 =
    // 2, halfway between them.
    float s = ((f[q] + static_cast<float>(q * q)) - (f[v[k]] + static_cast<float>(v[k] * v[k]))) /
              static_cast<float>(2 * q - 2 * v[k]);
    // A crossing at or before the start of the last parabola's stretch means that one is lowest
    // nowhere, so it is dropped. The divisor is at least 2, which keeps s above -INF and stops the
    // loop at k = 0.
    while (s <= z[k]) {
      --k;
      s = ((f[q] + static_cast<float>(q * q)) - (f[v[k]] + static_cast<float>(v[k] * v[k]))) /
          static_cast<float>(2 * q - 2 * v[k]);
    }
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = INF;
  }
  // q grows, so k moves forward and never back, and this pass stays linear.
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < static_cast<float>(q)) ++k;
    float dq = static_cast<float>(q - v[k]);
    d[q] = dq * dq + f[v[k]];
  }
}

// Squared distances split by axis: running the columns, then the rows over the column results,
// gives the exact two-dimensional answer. The grid is overwritten in place, and the scratch
// buffers fit the longer side so both passes share them.
void Transform2D(std::vector<float>& grid, int width, int height) {
  const int n = std::max(width, height);
  std::vector<float> f(static_cast<size_t>(n)), d(static_cast<size_t>(n)),
      z(static_cast<size_t>(n) + 1);
  std::vector<int> v(static_cast<size_t>(n));
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y)
      f[static_cast<size_t>(y)] = grid[static_cast<size_t>(y) * width + x];
    Transform1D(f.data(), height, d.data(), v.data(), z.data());
    for (int y = 0; y < height; ++y)
      grid[static_cast<size_t>(y) * width + x] = d[static_cast<size_t>(y)];
  }
  for (int y = 0; y < height; ++y) {
    float* row = &grid[static_cast<size_t>(y) * width];
    std::copy(row, row + width, f.begin());
    Transform1D(f.data(), width, d.data(), v.data(), z.data());
    std::copy(d.begin(), d.begin() + width, row);
  }
}

// Signed distance texels from anti-aliased coverage, with sub-texel edges from the coverage
// values themselves.
std::vector<uint8_t> CoverageToDistance(const std::vector<uint8_t>& coverage, int width, int height,
                                        int spread) {
  const size_t count = static_cast<size_t>(width) * height;
  // outer becomes the squared distance to the nearest covered texel, inner the one to the nearest
  // uncovered texel.
  std::vector<float> outer(count), inner(count);
  for (size_t i = 0; i < count; ++i) {
    float a = static_cast<float>(coverage[i]) / 255.0f;
    if (a >= 1.0f) {
      outer[i] = 0.0f;
      inner[i] = INF;
    } else if (a <= 0.0f) {
      outer[i] = INF;
      inner[i] = 0.0f;
    } else {
      // An edge texel seeds both grids with its offset from half coverage. For a = 0.25, outer is
      // 0.0625 and inner 0, which comes out below as a quarter texel outside.
      float o = std::max(0.0f, 0.5f - a), in = std::max(0.0f, a - 0.5f);
      outer[i] = o * o;
      inner[i] = in * in;
    }
  }
  Transform2D(outer, width, height);
  Transform2D(inner, width, height);
  std::vector<uint8_t> out(count);
  for (size_t i = 0; i < count; ++i) {
    float d = std::sqrt(outer[i]) - std::sqrt(inner[i]);  // positive outside
    // With a spread of 6 a texel of distance is worth about 21 steps: 3 texels outside gives 128 -
    // 63.5 = 64.5, stored as 65. The clamp has to precede the cast, since a float beyond the
    // byte's range has no defined conversion.
    float value = 128.0f - d * (127.0f / static_cast<float>(spread));
    out[i] = static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
  }
  return out;
}

// Appends values as they lie in memory, so the bytes carry the writing machine's byte order. A
// string is its 32-bit length, then its characters with no terminator.
class Writer {
 public:
  void U32(uint32_t v) { Raw(&v, sizeof v); }
  void F32(float v) { Raw(&v, sizeof v); }
  void Str(const std::string& s) {
    U32(static_cast<uint32_t>(s.size()));
    Raw(s.data(), s.size());
  }
  void Raw(const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + n);
  }
  std::vector<uint8_t> bytes;
};

// Reads what Writer wrote, checking the bytes left before each copy. It holds a reference, so the
// vector must outlive it.
class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& b) : bytes_(b) {}
  bool U32(uint32_t& v) { return Raw(&v, sizeof v); }
  bool F32(float& v) { return Raw(&v, sizeof v); }
  bool Str(std::string& s) {
    uint32_t n = 0;
    if (!U32(n) || n > bytes_.size() - pos_) return false;
    s.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return true;
  }
  bool Raw(void* out, size_t n) {
    // pos_ never passes the end, so this subtraction cannot wrap, while pos_ + n could.
    if (n > bytes_.size() - pos_) return false;
    std::memcpy(out, bytes_.data() + pos_, n);
    pos_ += n;
    return true;
  }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t pos_ = 0;
};

}  // namespace

const FontAtlas::Glyph* FontAtlas::Face::Find(uint32_t codepoint) const {
  auto it = glyphs.find(codepoint);
  return it == glyphs.end() ? nullptr : &it->second;
}

float FontAtlas::Face::Kerning(uint32_t left, uint32_t right) const {
  // The order of the pair counts: the left code point sits in the high 32 bits, as Bake stores it.
  // A pair not stored has no kerning.
  auto it = kerning.find((static_cast<uint64_t>(left) << 32) | right);
  return it == kerning.end() ? 0.0f : it->second;
}

std::vector<uint32_t> FontAtlas::DefaultCodepoints() {
  std::vector<uint32_t> cps;
  for (uint32_t c = 32; c < 127; ++c) cps.push_back(c);
  for (uint32_t c = 160; c < 256; ++c) cps.push_back(c);
  for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u,
                     0x20ACu, 0x2190u, 0x2192u, 0x2605u, 0x2665u, 0x2713u, 0x221Eu}) {
    cps.push_back(c);
  }
  return cps;
}

Result<std::vector<uint8_t>> FontAtlas::ReadFile(const std::string& path) {
  // Opening at the end lets tellg report the size.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return Error{"cannot read the font file " + path};
  // One read of the whole file: byte by byte costs a call per byte wherever the stream is not
  // inlined, and the web build reads a megabyte of baked atlas here at start-up.
  const std::streamoff size = in.tellg();
  // tellg gives -1 on failure, which would turn into a huge vector size.
  if (size < 0) return Error{"cannot read the font file " + path};
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
    return Error{"cannot read the font file " + path};
  }
  return bytes;
}

Result<FontAtlas> FontAtlas::Bake(const std::vector<FaceSource>& faces, int emPixels, int spread,
                                  std::vector<uint32_t> codepoints) {
  if (codepoints.empty()) codepoints = DefaultCodepoints();
  if (emPixels < 8 || spread < 1) return Error{"font bake: em size or spread too small"};
  // A glyph's tile waiting for its place. It names the face by index because faces_ still grows
  // and would invalidate a pointer.
  struct Pending {
    size_t face;
    uint32_t codepoint;
    int width, height;
    std::vector<uint8_t> distance;
  };
  FontAtlas atlas;
  // With the defaults, 6 / 48 = 0.125 em.
  atlas.spreadEm_ = static_cast<float>(spread) / static_cast<float>(emPixels);
  std::vector<Pending> pending;
  for (const FaceSource& source : faces) {
    stbtt_fontinfo info;
    if (source.fontData.empty() ||
        !stbtt_InitFont(&info, source.fontData.data(),
                        stbtt_GetFontOffsetForIndex(source.fontData.data(), 0))) {
      return Error{"font bake: '" + source.name + "' is not a TrueType font"};
    }
    // scale takes font units to texels and toEm takes texels to em units. In a font of 2048 units
    // per em baked at 48, an advance of 1024 is 24 texels, so 0.5 em.
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(emPixels));
    const float toEm = 1.0f / static_cast<float>(emPixels);
    Face face;
    face.name = source.name;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    face.ascent = static_cast<float>(ascent) * scale * toEm;
    face.descent = static_cast<float>(descent) * scale * toEm;
    face.lineGap = static_cast<float>(gap) * scale * toEm;
    std::vector<uint32_t> present;
    for (uint32_t cp : codepoints) {
      // Glyph 0 is the font's missing-character shape. Leaving it out makes Find return null, so
      // MeasureLine can substitute '?'. A space is kept regardless, for its advance.
      if (cp != ' ' && stbtt_FindGlyphIndex(&info, static_cast<int>(cp)) == 0) continue;
      present.push_back(cp);
      int advance = 0, bearing = 0;
      stbtt_GetCodepointHMetrics(&info, static_cast<int>(cp), &advance, &bearing);
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      stbtt_GetCodepointBitmapBox(&info, static_cast<int>(cp), scale, scale, &x0, &y0, &x1, &y1);
      Glyph glyph;
      glyph.advance = static_cast<float>(advance) * scale * toEm;
      const int w = x1 - x0, h = y1 - y0;
      // A glyph without ink, such as a space, keeps its advance but takes no room in the picture.
      if (w > 0 && h > 0) {
        // The distance needs spread texels beyond the box to fade out; without the margin,
        // outlines and shadows would be cut off at the tile's edge.
        const int pw = w + 2 * spread, ph = h + 2 * spread;
        std::vector<uint8_t> coverage(static_cast<size_t>(pw) * ph, 0);
        // stb writes rows top-down; the pad stays empty.
        stbtt_MakeCodepointBitmap(&info, &coverage[static_cast<size_t>(spread) * pw + spread], w, h,
                                  pw, scale, scale, static_cast<int>(cp));
        // Flip to bottom-up rows, the picture's convention.
        const auto rowStart = [&coverage, pw](int row) {
          return coverage.begin() + static_cast<std::ptrdiff_t>(row) * pw;
        };
        for (int row = 0; row < ph / 2; ++row) {
          std::swap_ranges(rowStart(row), rowStart(row + 1), rowStart(ph - 1 - row));
        }
        glyph.left = static_cast<float>(x0 - spread) * toEm;
        // stb's y grows downwards, so y1 is the lower edge. A tail 10 texels below the baseline,
        // with spread 6 and 48 texels per em, gives -16 / 48 = -0.33 em.
        glyph.bottom = static_cast<float>(-y1 - spread) * toEm;
        glyph.width = static_cast<float>(pw) * toEm;
        glyph.height = static_cast<float>(ph) * toEm;
        // faces_.size() is the index this face will have, as it is pushed once its glyphs are
        // done.
        pending.push_back(
            {atlas.faces_.size(), cp, pw, ph, CoverageToDistance(coverage, pw, ph, spread)});
      }
      face.glyphs[cp] = glyph;
    }
    // Asks for each ordered pair, 95 * 95 = 9025 lookups for a face holding all printable ASCII,
    // and stores just the non-zero ones.
    for (uint32_t a : present) {
      if (a > 0x7E) continue;  // kerning matters for Latin letters and digits
      for (uint32_t b : present) {
        if (b > 0x7E) continue;
        int k = stbtt_GetCodepointKernAdvance(&info, static_cast<int>(a), static_cast<int>(b));
        if (k != 0)
          face.kerning[(static_cast<uint64_t>(a) << 32) | b] = static_cast<float>(k) * scale * toEm;
      }
    }
    atlas.faces_.push_back(std::move(face));
  }

  // Shelf packing, tallest first, into a picture 1024 wide.
  std::sort(pending.begin(), pending.end(),
            [](const Pending& a, const Pending& b) { return a.height > b.height; });
  const int width = 1024;
  // Tiles start one texel in and stay one texel apart, so filtered sampling at a tile's edge meets
  // empty texels, not a neighbour.
  int x = 1, y = 1, rowHeight = 0;
  struct Place {
    int x, y;
  };
  std::vector<Place> places;
  for (const Pending& p : pending) {
    // At x = 1000 a tile 30 wide needs 1031 texels, so it opens a new shelf.
    if (x + p.width + 1 > width) {
      x = 1;
      y += rowHeight + 1;
      rowHeight = 0;
    }
    // Pushed in the sorted order, so places[i] belongs to pending[i] below.
    places.push_back({x, y});
    x += p.width + 1;
    rowHeight = std::max(rowHeight, p.height);
  }
  // Doubles until the last shelf fits: 261 rows needed gives 512.
  int height = 64;
  while (height < y + rowHeight + 1) height *= 2;
  atlas.picture_ = ImageData(width, height, 1);
  for (size_t i = 0; i < pending.size(); ++i) {
    const Pending& p = pending[i];
    ImageData tile(p.width, p.height, 1);
    tile.pixels = p.distance;
    atlas.picture_.Blit(tile, places[i].x, places[i].y);
    // The glyph already holds its metrics; this finds that entry and adds the texel rectangle.
    Glyph& glyph = atlas.faces_[p.face].glyphs[p.codepoint];
    glyph.x = static_cast<uint16_t>(places[i].x);
    glyph.y = static_cast<uint16_t>(places[i].y);
    glyph.w = static_cast<uint16_t>(p.width);
    glyph.h = static_cast<uint16_t>(p.height);
  }
  return atlas;
}

const FontAtlas::Face* FontAtlas::FindFace(std::string_view name) const {
  for (const Face& f : faces_) {
    if (f.name == name) return &f;
  }
  // An unknown name gets the first face, so null means an atlas with no faces.
  return faces_.empty() ? nullptr : &faces_.front();
}

float FontAtlas::MeasureLine(const Face& face, std::string_view utf8) const {
  float width = 0.0f;
  uint32_t previous = 0;
  for (uint32_t cp : DecodeUtf8(utf8)) {
    const Glyph* g = face.Find(cp);
    if (!g) g = face.Find('?');
    if (!g) continue;
    // A character shown as '?' keeps its own code point here. Bake stores no pairs for glyphs a
    // face lacks, so it adds no kerning.
    if (previous) width += face.Kerning(previous, cp);
    width += g->advance;
    previous = cp;
  }
  return width;
}

std::vector<uint32_t> FontAtlas::DecodeUtf8(std::string_view text) {
  std::vector<uint32_t> out;
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    uint32_t cp = c;
    if (c >= 0x80) {
      if ((c >> 5) == 0x6) {
        extra = 1;
        cp = c & 0x1Fu;
      } else if ((c >> 4) == 0xE) {
        extra = 2;
        cp = c & 0x0Fu;
      } else if ((c >> 3) == 0x1E) {
        extra = 3;
        cp = c & 0x07u;
      } else {
        // Makes the length test below fail.
        extra = text.size();  // a stray continuation byte: never valid
      }
    }
    bool valid = i + extra < text.size();
    for (size_t k = 1; valid && k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      valid = (cc & 0xC0) == 0x80;
      // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC, the euro sign.
      cp = (cp << 6) | (cc & 0x3Fu);
    }
    if (!valid) {
      out.push_back(0xFFFD);
      // Skips one byte, not the whole sequence, so a broken lead byte followed by 'A' yields
      // U+FFFD and then 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

std::vector<uint8_t> FontAtlas::Serialize() const {
  Writer w;
  w.U32(MAGIC);
  w.U32(FORMAT_VERSION);
  w.F32(spreadEm_);
  w.U32(static_cast<uint32_t>(picture_.width));
  w.U32(static_cast<uint32_t>(picture_.height));
  w.Raw(picture_.pixels.data(), picture_.pixels.size());
  w.U32(static_cast<uint32_t>(faces_.size()));
  for (const Face& f : faces_) {
    w.Str(f.name);
    w.F32(f.ascent);
    w.F32(f.descent);
    w.F32(f.lineGap);
    w.U32(static_cast<uint32_t>(f.glyphs.size()));
    for (const auto& [cp, g] : f.glyphs) {
      w.U32(cp);
      // The struct is copied whole, so its field order and sizes are part of the format.
      w.Raw(&g, sizeof g);
    }
    w.U32(static_cast<uint32_t>(f.kerning.size()));
    for (const auto& [pair, k] : f.kerning) {
      w.Raw(&pair, sizeof pair);
      w.F32(k);
    }
  }
  // A member is not moved implicitly on return; without std::move the whole buffer would be
  // copied.
  return std::move(w.bytes);
}

Result<FontAtlas> FontAtlas::Deserialize(const std::vector<uint8_t>& bytes) {
  Reader r(bytes);
  const Error bad{"font atlas: the data is truncated or not a baked atlas"};
  uint32_t magic = 0, version = 0, width = 0, height = 0, faceCount = 0;
  FontAtlas atlas;
  if (!r.U32(magic) || magic != MAGIC || !r.U32(version) || version != FORMAT_VERSION) return bad;
  // The limits come before the picture is allocated, so a damaged header can ask for 64 MiB at
  // most.
  if (!r.F32(atlas.spreadEm_) || !r.U32(width) || !r.U32(height) || width > 8192 || height > 8192) {
    return bad;
  }
  atlas.picture_ = ImageData(static_cast<int>(width), static_cast<int>(height), 1);
  if (!r.Raw(atlas.picture_.pixels.data(), atlas.picture_.pixels.size()) || !r.U32(faceCount)) {
    return bad;
  }
  // Nothing is reserved from the counts, so one too large for the data ends at the first failed
  // read.
  for (uint32_t i = 0; i < faceCount; ++i) {
    Face f;
    uint32_t glyphCount = 0, kernCount = 0;
    if (!r.Str(f.name) || !r.F32(f.ascent) || !r.F32(f.descent) || !r.F32(f.lineGap) ||
        !r.U32(glyphCount)) {
      return bad;
    }
    for (uint32_t g = 0; g < glyphCount; ++g) {
      uint32_t cp = 0;
      Glyph glyph;
      if (!r.U32(cp) || !r.Raw(&glyph, sizeof glyph)) return bad;
      f.glyphs[cp] = glyph;
    }
    if (!r.U32(kernCount)) return bad;
    for (uint32_t k = 0; k < kernCount; ++k) {
      uint64_t pair = 0;
      float value = 0;
      if (!r.Raw(&pair, sizeof pair) || !r.F32(value)) return bad;
      f.kerning[pair] = value;
    }
    atlas.faces_.push_back(std::move(f));
  }
  return atlas;
}

}  // namespace engine
