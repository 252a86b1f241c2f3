#pragma once

#include "engine/render/ImageData.h"

namespace tools {

// The home-screen icon: three equal jars side by side on a wooden shelf, on the game's warm
// background. Everything that matters sits inside the middle 80 %, so a launcher may cut the
// picture to a circle or a rounded square.
engine::ImageData PaintAppIcon(int size);

}  // namespace tools
