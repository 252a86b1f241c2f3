#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

// One booster button of the in-game view: locked below its level, the stock badge while there
// is stock, or the get-more picture when the stock is empty.
class BoostItem : public engine::Component {
 public:
  enum class STATE { LOCK = 0, AVAILABLE = 1, UNAVAILABLE = 2 };

  engine::Handle<engine::GameObject> countObj;
  engine::Handle<engine::GameObject> lockObj;
  engine::Handle<engine::GameObject> addObj;
  engine::Handle<engine::Text> countText;
  // The badge widens from countMinWidth to hold the count's digits; no widening when zero.
  float countMinWidth = 0.0f;
  float countDigitWidth = 0.0f;
  float countPadding = 0.0f;
  STATE currentState = STATE::LOCK;

  void SetLocked();
  void SetUnavailable();
  void SetAvailable(int count);
  // Available with the stock when there is some, else offering more.
  void SetFromStock(int stock);

  static const char* StateName(STATE state);

 private:
  // The one badge over the button: the stock, the lock, or the offer of more.
  enum class Badge { COUNT, LOCK, ADD };
  void Show(Badge badge);
  void FitBadge(const std::string& count);
};

}  // namespace game
