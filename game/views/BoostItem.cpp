/*
 * Keeps a booster button's state and its picture in step: each setter stores currentState and then
 * has Show light one badge and put out the other two. SetFromStock chooses between the stocked and
 * empty states, while locking is a separate call.
 */
#include "game/views/BoostItem.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace game {

void BoostItem::Show(Badge badge) {
  if (countObj) countObj->SetActive(badge == Badge::COUNT);
  if (lockObj) lockObj->SetActive(badge == Badge::LOCK);
  if (addObj) addObj->SetActive(badge == Badge::ADD);
}

void BoostItem::SetLocked() {
  currentState = STATE::LOCK;
  Show(Badge::LOCK);
}

void BoostItem::SetUnavailable() {
  currentState = STATE::UNAVAILABLE;
  Show(Badge::ADD);
}

void BoostItem::SetAvailable(int count) {
  currentState = STATE::AVAILABLE;
  Show(Badge::COUNT);
  const std::string text = std::to_string(count);
  if (countText) countText->text = text;
  FitBadge(text);
}

void BoostItem::FitBadge(const std::string& count) {
  if (!countObj || countDigitWidth <= 0.0f) return;
  auto* rect = countObj->GetComponent<engine::RectTransform>();
  if (!rect) return;
  // With a digit width of 12, padding 20 and minimum 40, "7" needs 32 and gets 40, while "125"
  // gets 56.
  const float width = static_cast<float>(count.size()) * countDigitWidth + countPadding;
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::HORIZONTAL,
                                  std::max(countMinWidth, width));
}

void BoostItem::SetFromStock(int stock) {
  // Zero and negative stock both lead to the offer of more.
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
