#pragma once

#include <string>

#include "engine/core/Result.h"
#include "engine/render/ImageData.h"

namespace tools {

// Writes a picture (rows bottom-up) as a PNG made for download: the best of PNG's row filters
// for each row and zlib's strongest compression, RGB where every pixel is opaque. The web ships
// the icons so; the game's own screenshots keep the engine's quicker writer.
engine::Status WriteCompactPng(const std::string& path, const engine::ImageData& image);

}  // namespace tools
