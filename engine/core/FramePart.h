#pragma once

namespace engine {

// A part of the frame that a folder above this one keeps for the scene (the tweens): the scene
// steps it after every component's Update and before the timed routines, and closes it with
// the scene, without knowing what it is.
class FramePart {
 public:
  virtual ~FramePart() = default;
  virtual void Step(double deltaTime, int frame) = 0;
  // The scene is closing: every component has heard OnDestroy.
  virtual void Close() = 0;
};

}  // namespace engine
