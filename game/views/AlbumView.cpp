#include "game/views/AlbumView.h"

#include "engine/core/Services.h"
#include "engine/platform/KeyValueStore.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"

namespace game {

void AlbumView::UnlockAlbumCard(int package, int card) {
  PlayButtonSound();
  GetServices().store->SetInt(GameManager::AlbumCardKey(package, card), 1);
}

}  // namespace game
