#pragma once

#include "engine/render/ArtLibrary.h"
#include "engine/render/MeshData.h"
#include "game/data/GoodsDefinition.h"

namespace game {

// The goods' meshes ("goods/<id>"): one solid per shape (can, bottle, box, ...), sized from
// the product, coloured in its body colour, with its label and printed mark in a shared label
// sheet. The mesh stands on y = 0 and faces +z, the way goods sit on a shelf.
class GoodsArt {
 public:
  static constexpr const char* LABEL_SHEET = "goods/labels";
  static constexpr int SHEET_SIZE = 1024;
  static constexpr int TILE_WIDTH = 256;
  static constexpr int TILE_HEIGHT = 64;

  // Registers a recipe per product; each mesh and its label tile are made on first use.
  static void Register(engine::ArtLibrary& art, const GoodsCatalog& catalog);
  // The mesh of one product, its label in tile `tile` of the sheet.
  static engine::MeshData BuildMesh(const GoodsDefinition& goods, int tile);
  // The label (and printed mark) for one product, as its mesh wraps it.
  static engine::ImageData PaintLabel(const GoodsDefinition& goods);
  // The colour the mark is printed in: the body colour, darkened where it would not stand out.
  static glm::vec3 MarkColor(const GoodsDefinition& goods);
};

}  // namespace game
