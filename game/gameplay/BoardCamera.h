#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class BoardGenerator;

// Frames the board: the level's shelves, back rows included, as large as they fit in the free
// area between the interface bars, centred in it, on any screen shape. The camera keeps its
// distance and turns its field of view (a zoom, so the perspective is the same on every
// screen) and slides across to centre the shelves. Without a board it shows the design box.
class BoardCamera : public engine::Component {
 public:
  // The share of the free area's width a board may take: it never touches the screen's sides.
  static constexpr float WIDTH_SHARE = 0.9f;

  // The box around the shelves and the interface bands, at the board's depth (z = 0), shown
  // while no level is on the board.
  float halfWidth = 5.75f;
  float halfHeight = 10.2f;

  engine::Handle<BoardGenerator> board;
  // The space between the bars, in screen pixels; the whole screen without it.
  engine::Handle<engine::RectTransform> freeArea;

  // Where the camera stands and how wide it looks.
  struct Framing {
    glm::vec2 position{0.0f};   // x, y; the camera keeps its z
    float fieldOfView = 60.0f;  // vertical, degrees
  };
  // The corners of every shelf under `root` as drawn, in the world: the frame with its back
  // rows, as tall as its back wall (which is taller than any goods).
  static std::vector<glm::vec3> ShelfCorners(const engine::Transform& root);
  // The framing that shows `points` as large as fits in `rect` (screen pixels: x, y, width,
  // height, origin bottom left) centred in it, for a camera at depth `cameraZ` looking down -z
  // at a `screen` of that size.
  static Framing FitPoints(const std::vector<glm::vec3>& points, glm::vec2 screen, glm::vec4 rect,
                           float cameraZ);
  // The screen rectangle the board is fitted to: the free area, narrowed to WIDTH_SHARE.
  glm::vec4 TargetRect() const;

  void Fit();

 protected:
  void Awake() override { Fit(); }
  void Update(float) override { Fit(); }

 private:
  void FitDesignBox(engine::Camera& camera);
  glm::vec3 restPosition_{0.0f};
  bool restKnown_ = false;
};

}  // namespace game
