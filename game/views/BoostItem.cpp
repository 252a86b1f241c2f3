#include "game/views/BoostItem.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace game {

void BoostItem::Show(bool count, bool lock, bool add) {
  if (countObj) countObj->SetActive(count);
  if (lockObj) lockObj->SetActive(lock);
  if (addObj) addObj->SetActive(add);
}

void BoostItem::SetLocked() {
  currentState = STATE::LOCK;
  Show(false, true, false);
}

void BoostItem::SetUnavailable() {
  currentState = STATE::UNAVAILABLE;
  Show(false, false, true);
}

void BoostItem::SetAvailable(int count) {
  currentState = STATE::AVAILABLE;
  Show(true, false, false);
  const std::string text = std::to_string(count);
  if (countText) countText->text = text;
  FitBadge(text);
}

void BoostItem::FitBadge(const std::string& count) {
  if (!countObj || countDigitWidth <= 0.0f) return;
  auto* rect = countObj->GetComponent<engine::RectTransform>();
  if (!rect) return;
  const float width = static_cast<float>(count.size()) * countDigitWidth + countPadding;
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::HORIZONTAL,
                                  std::max(countMinWidth, width));
}

void BoostItem::SetFromStock(int stock) {
  if (stock > 0) {
    SetAvailable(stock);
  } else {
    SetUnavailable();
  }
}

const char* BoostItem::StateName(STATE state) {
  switch (state) {
    case STATE::LOCK:
      return "LOCK";
    case STATE::AVAILABLE:
      return "AVAILABLE";
    case STATE::UNAVAILABLE:
      return "UNAVAILABLE";
  }
  return "?";
}

}  // namespace game
