#include "game/views/CellItemView.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "game/views/UnlockStampView.h"

namespace game {
namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// As many stars as the rarity, side by side and centred under the card, at the pitch they
// were laid out at.
void ShowStars(const std::vector<engine::Handle<engine::GameObject>>& stars, int rare) {
  float pitch = 0.0f;
  if (stars.size() >= 2 && stars[0] && stars[1]) {
    const auto* first = stars[0]->GetComponent<engine::RectTransform>();
    const auto* second = stars[1]->GetComponent<engine::RectTransform>();
    if (first && second) pitch = second->AnchoredPosition().x - first->AnchoredPosition().x;
  }
  const float shown = static_cast<float>(std::max(rare, 1));
  for (size_t k = 0; k < stars.size(); ++k) {
    SetActive(stars[k], static_cast<int>(k) < rare);
    auto* rect = stars[k] ? stars[k]->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || pitch == 0.0f) continue;
    rect->SetAnchoredPosition(
        {(static_cast<float>(k) - (shown - 1.0f) * 0.5f) * pitch, rect->AnchoredPosition().y});
  }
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
