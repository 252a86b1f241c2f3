#pragma once

#include "engine/core/Component.h"

namespace game {

// Keeps the board's design box in view on any screen shape: the camera's vertical field of
// view grows until both the box's width and its height fit (a fixed vertical angle would crop
// the sides of a portrait screen).
class BoardCamera : public engine::Component {
 public:
  // The box around the shelves and the interface bands, at the board's depth (z = 0).
  float halfWidth = 5.75f;
  float halfHeight = 10.2f;

  void Fit();

 protected:
  void Awake() override { Fit(); }
  void Update(float) override { Fit(); }
};

}  // namespace game
