#pragma once

#include "game/views/BaseView.h"

namespace game {

// The album of collected cards. For now it records a newly unlocked card.
class AlbumView : public BaseView {
 public:
  void InitView() override {}
  void UnlockAlbumCard(int package, int card);
};

}  // namespace game
