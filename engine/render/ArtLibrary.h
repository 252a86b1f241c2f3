#pragma once

#include <memory>

#include "engine/render/FontAtlas.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/ParticleLibrary.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

// Everything the renderer draws with, made on the CPU and looked up by name.
struct ArtLibrary {
  MeshLibrary meshes;
  TextureLibrary textures;
  ParticleLibrary particles;
  std::unique_ptr<FontAtlas> font;  // faces "regular" and "bold"
};

}  // namespace engine
