#include "game/views/CellItemView.h"

#include "game/views/UnlockStampView.h"

namespace game {
namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void ShowStars(const std::vector<engine::Handle<engine::GameObject>>& stars, int rare) {
  for (size_t k = 0; k < stars.size(); ++k) SetActive(stars[k], static_cast<int>(k) < rare);
}

}  // namespace

void CellItemView::SetItem(const CellItem& item, int unlocked, int package) {
  currentItem = item;
  const bool open = unlocked != 0;
  SetActive(lockObj, !open);
  SetActive(unlockObj, open);
  ShowStars(open ? unlockStar : lockStar, item.rare);
  // A locked card keeps whatever picture it had: its look hides it anyway.
  if (open && stampIcon) stampIcon->sprite = UnlockStampView::CardPicture(package, item.cellID);
}

}  // namespace game
