#pragma once

#include <string>

#include "engine/core/Result.h"
#include "engine/render/ImageData.h"

namespace engine {

// Writes a picture (rows bottom-up, as GL reads them back) as a PNG file, top row first.
Status WritePng(const std::string& path, const ImageData& image);

}  // namespace engine
