#include "game/views/BoostItem.h"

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
  if (countText) countText->text = std::to_string(count);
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
