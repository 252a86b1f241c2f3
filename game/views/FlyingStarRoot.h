#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace game {

// After the second and later triples of a combo, three stars fly from the cleared shelf to
// the level's star counter along an S-shaped path; the combo's stars count when the last one
// lands. One flight at a time: stars sent meanwhile count at once.
class FlyingStarRoot : public engine::Component {
 public:
  static constexpr int PATH_HALF_POINTS = 10;
  static constexpr float ARC_HEIGHT = 100.0f;
  static constexpr float FLIGHT_SECONDS = 1.0f;
  static constexpr float STAGGER_SECONDS = 0.1f;
  static constexpr int PATH_RESOLUTION = 10;

  // Set when the scene is built: a hidden star picture copied three times at start-up, and
  // the end of the path (a child of this component's object).
  engine::Handle<engine::GameObject> starTemplate;
  engine::Handle<engine::RectTransform> targetRoot;

  void FlyStars(glm::vec3 worldPosition, int count);

  // A point t (0..1) of the way from start to end, bowed sideways by sin(pi t) * height.
  static glm::vec3 ArcPoint(glm::vec3 start, glm::vec3 end, float height, float t);

  // For tests and the state dump.
  bool InFlight() const { return star3_ && star3_->ActiveSelf(); }
  const std::vector<glm::vec3>& PathPoints() const { return pathPoints_; }

 protected:
  void Start() override;

 private:
  engine::GameObject* MakeStar(int index);

  engine::Handle<engine::GameObject> star1_;
  engine::Handle<engine::GameObject> star2_;
  engine::Handle<engine::GameObject> star3_;
  std::vector<glm::vec3> pathPoints_;
  glm::vec3 midPoint_{0.0f};
};

}  // namespace game
