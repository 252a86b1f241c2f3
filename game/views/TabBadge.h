#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class SliderNode;

// The dot on a home tab whose page holds something to take. It looks a few times a second
// rather than every frame: a claim elsewhere shows within a blink.
class TabBadge : public engine::Component {
 public:
  static constexpr float CHECK_INTERVAL = 0.25f;

  engine::Handle<SliderNode> page;
  engine::Handle<engine::GameObject> badge;

  // Looks now (the home view calls it when it shows).
  void Refresh();

 protected:
  void Start() override { Refresh(); }
  void Update(float deltaTime) override;

 private:
  float sinceCheck_ = 0.0f;
};

}  // namespace game
