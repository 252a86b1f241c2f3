#pragma once

namespace game {

// One card position of the album; the same eight serve every package.
struct CellItem {
  int packageID = 0;
  int cellID = 0;  // the card number within a package, 0 to 7
  int rare = 1;    // shown as that many stars
  int isUnlock = 0;
};

}  // namespace game
