/*
 * Encodes an image as a PNG in memory and writes it to disk in one go. Alpha is dropped when every
 * pixel is opaque, each row gets the filter that looks cheapest, and zlib packs the filtered rows
 * into a single IDAT chunk. The helpers append to byte vectors, so the order of calls is the order
 * of bytes in the file.
 */
#include "tools/fontbake/CompactPng.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace tools {
namespace {

// PNG stores integers high byte first: 258 becomes 0, 0, 1, 2.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The CRC covers the type and the data but not the length, hence `start` is taken after the length
// is written.
void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  PutU32(out, static_cast<uint32_t>(crc));
}

// Picks the neighbour closest to a + b - c. With a = 10, b = 20, c = 12 the estimate is 18, the
// distances are 8, 2 and 6, and b wins. Ties must go to a, then b, as a decoder repeats the same
// choice.
uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// One row filtered by `type` (0 none, 1 sub, 2 up, 3 average, 4 Paeth), `bpp` bytes a pixel.
std::vector<uint8_t> Filtered(const uint8_t* row, const uint8_t* above, size_t length, int bpp,
                              int type) {
  std::vector<uint8_t> out(length);
  for (size_t i = 0; i < length; ++i) {
    // Neighbours left of the row or above the picture count as 0.
    const int a = i >= static_cast<size_t>(bpp) ? row[i - bpp] : 0;
    const int b = above ? above[i] : 0;
    const int c = above && i >= static_cast<size_t>(bpp) ? above[i - bpp] : 0;
    const int predicted = type == 1   ? a
                          : type == 2 ? b
                          : type == 3 ? (a + b) / 2
                          : type == 4 ? Paeth(a, b, c)
                                      : 0;
    // The difference wraps modulo 256: 5 - 250 is stored as 11, and a decoder gets 5 back from 250
    // + 11.
    out[i] = static_cast<uint8_t>(row[i] - predicted);
  }
  return out;
}

}  // namespace

engine::Status WriteCompactPng(const std::string& path, const engine::ImageData& image) {
  if (image.Empty() || (image.channels != 3 && image.channels != 4)) {
    return engine::Error{"png: nothing to write to " + path};
  }
  bool opaque = image.channels == 3;
  if (!opaque) {
    opaque = true;
    for (size_t i = 3; i < image.pixels.size(); i += 4) opaque = opaque && image.pixels[i] == 255;
  }
  const int bpp = opaque ? 3 : 4;
  const size_t length = static_cast<size_t>(image.width) * bpp;
  // Top row first, as PNG wants; the picture's rows are bottom-up.
  std::vector<std::vector<uint8_t>> rows(image.height, std::vector<uint8_t>(length));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Copying only `bpp` bytes is what leaves the alpha out of an opaque picture.
      const uint8_t* p = image.At(x, image.height - 1 - y);
      for (int c = 0; c < bpp; ++c) rows[y][static_cast<size_t>(x) * bpp + c] = p[c];
    }
  }
  // Each row takes the filter whose bytes, read as signed, are smallest in sum: the usual guess
  // at what deflates best.
  std::vector<uint8_t> raw;
  raw.reserve((length + 1) * image.height);
  for (int y = 0; y < image.height; ++y) {
    // Filters predict from the unfiltered row above, so `rows` stays unchanged and results go to
    // `raw`.
    const uint8_t* above = y > 0 ? rows[y - 1].data() : nullptr;
    int best = 0;
    long bestCost = -1;
    std::vector<uint8_t> chosen;
    for (int type = 0; type <= 4; ++type) {
      std::vector<uint8_t> f = Filtered(rows[y].data(), above, length, bpp, type);
      long cost = 0;
      for (uint8_t v : f) cost += std::abs(static_cast<int>(static_cast<int8_t>(v)));
      // A strict comparison keeps the lowest filter type on a tie; -1 means none has been tried
      // yet.
      if (bestCost < 0 || cost < bestCost) {
        bestCost = cost;
        best = type;
        chosen = std::move(f);
      }
    }
    // The filter type leads its row, which makes each row `length` + 1 bytes.
    raw.push_back(static_cast<uint8_t>(best));
    raw.insert(raw.end(), chosen.begin(), chosen.end());
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    return engine::Error{"png: cannot compress " + path};
  }
  // `compress2` has replaced the upper bound in `packedSize` with the real size.
  packed.resize(packedSize);

  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(image.width));
  PutU32(header, static_cast<uint32_t>(image.height));
  // Bit depth 8, colour type 2 (RGB) or 6 (RGBA), then default compression, default filtering and
  // no interlacing.
  header.insert(header.end(), {8, static_cast<uint8_t>(opaque ? 2 : 6), 0, 0, 0});
  Chunk(file, "IHDR", header);
  Chunk(file, "IDAT", packed);
  Chunk(file, "IEND", {});
  std::ofstream out(path, std::ios::binary);
  // A stream that could not be opened fails here as well.
  if (!out.write(reinterpret_cast<const char*>(file.data()),
                 static_cast<std::streamsize>(file.size()))) {
    return engine::Error{"png: cannot write " + path};
  }
  return engine::Status::Ok();
}

}  // namespace tools
