#pragma once

#include "engine/render/ArtLibrary.h"
#include "engine/render/MeshData.h"

namespace game {

// The shelves ("shelf_triple", "shelf_single") and the wall behind them ("backdrop"), in warm
// light wood and striped wallpaper. A shelf's floor slopes with its container (18 degrees), so
// the rows behind rise and stay visible.
class FurnitureArt {
 public:
  static constexpr const char* WOOD = "furniture/wood";
  static constexpr float TILT_DEGREES = 18.0f;  // the containers' tilt in every layout

  static void Register(engine::ArtLibrary& art);
  // width: the front row's span (3 places or 1); depth: rows the floor reaches back.
  static engine::MeshData BuildShelf(float width, int rows);
  static engine::MeshData BuildBackdrop();
  static engine::ImageData PaintWood();
};

}  // namespace game
