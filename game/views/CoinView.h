#pragma once

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/views/BaseView.h"

namespace game {

// The coin counter the reward views show around a payment: three coins fly to it, and it
// shows the new total when the last one lands.
class CoinView : public BaseView {
 public:
  static constexpr float FLIGHT_SECONDS = 0.5f;
  static constexpr float STAGGER_SECONDS = 0.25f;

  engine::Handle<engine::RectTransform> coinVfx1;
  engine::Handle<engine::RectTransform> coinVfx2;
  engine::Handle<engine::RectTransform> coinVfx3;
  engine::Handle<engine::RectTransform> targetTrs;
  engine::Handle<engine::Text> coinTxt;

  void InitView() override { RefreshCoinText(); }
  void RefreshCoinText();
  void PlayCoinFly();

 protected:
  void Start() override;
  void Update(float deltaTime) override;

 private:
  // Whether a coin's landing brings the shown count up to date (the last one does).
  enum class Landing { SILENT, UPDATES_COUNT };
  void FlyCoin(const engine::Handle<engine::RectTransform>& coin, glm::vec3 start, float delay,
               Landing landing);

  glm::vec3 coinStart1_{0.0f};
  glm::vec3 coinStart2_{0.0f};
  glm::vec3 coinStart3_{0.0f};
};

}  // namespace game
