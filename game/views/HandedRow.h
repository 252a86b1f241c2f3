#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A row laid out for the right hand that mirrors left to right for a left-handed player: each
// element's x about the row's centre flips, so the order reverses. It follows the setting as
// the player changes it.
class HandedRow : public engine::Component {
 public:
  // Records an element at its right-handed place.
  void Add(engine::RectTransform& element);

 protected:
  void Update(float deltaTime) override;

 private:
  struct Element {
    engine::Handle<engine::RectTransform> rect;
    float rightHandedX = 0.0f;
  };
  void Apply(bool leftHanded);

  std::vector<Element> elements_;
  bool leftHanded_ = false;
};

}  // namespace game
