/*
 * Checks that a picture has pixels and a supported channel count, then writes it through
 * stb_image_write and reports failure as an Error.
 */
#include "engine/render/PngFile.h"

#include <stb_image_write.h>

namespace engine {

Status WritePng(const std::string& path, const ImageData& image) {
  if (image.Empty() || (image.channels != 1 && image.channels != 3 && image.channels != 4)) {
    return Error{"png: nothing to write to " + path};
  }
  // Rows are bottom-up; PNG wants the top row first.
  stbi_flip_vertically_on_write(1);
  const int ok = stbi_write_png(path.c_str(), image.width, image.height, image.channels,
                                image.pixels.data(), image.width * image.channels);
  // The flip flag is global to the library, so it is cleared before either return.
  stbi_flip_vertically_on_write(0);
  if (!ok) {
    return Error{"png: cannot write " + path};
  }
  return Status::Ok();
}

}  // namespace engine
