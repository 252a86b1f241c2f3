/*
 * Sends three copies of a star picture along one S-shaped path and adds the earned stars to the
 * level when the third arrives. Start makes the copies and hides them; FlyStars places them over a
 * world position, builds the path from ArcPoint samples and launches them in turn. The active
 * state of the third star doubles as the busy flag, so it has to be the last to land and has to be
 * hidden again at the end.
 */
#include "game/views/FlyingStarRoot.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerSettings.h"
#include "game/managers/UIManager.h"
#include "game/views/GameView.h"

namespace game {
namespace {

constexpr float PI = 3.14159265358979f;

}  // namespace

// The bow is zero at both ends and equals height at t = 0.5. A positive height bends the path
// toward +y and a negative one toward -y, whichever way it travels.
glm::vec3 FlyingStarRoot::ArcPoint(glm::vec3 start, glm::vec3 end, float height, float t) {
  const glm::vec3 travel = end - start;
  const glm::vec3 p = start + travel * t;
  const float bow = std::sin(PI * t) * height;
  // Between points at nearly the same y the bow goes straight along y, since the cross products
  // below shrink to nothing there.
  if (std::abs(start.y - end.y) < 0.1f) return p + glm::vec3(0.0f, bow, 0.0f);
  const glm::vec3 level{travel.x, 0.0f, travel.z};
  const glm::vec3 right = glm::cross(travel, level);
  glm::vec3 up = glm::cross(right, travel);
  // Keeps the side vector pointing toward +y. For a travel of (3, 4, 0) the products give (48,
  // -36, 0), which is flipped and scaled to (-0.8, 0.6, 0).
  if (end.y > start.y) up = -up;
  const float length = glm::length(up);
  // A purely vertical travel has no level part, so the side vector is zero; the point then stays
  // on the straight line instead of being divided by zero.
  if (length > 0.00001f) return p + (up / length) * bow;
  return p;
}

engine::GameObject* FlyingStarRoot::MakeStar(int index) {
  // A copy of the template: same picture, colour and size, as a child of this object.
  engine::GameObject* star =
      engine::CreateUiObject(GetScene(), "Star" + std::to_string(index), &GetTransform());
  if (starTemplate) {
    auto* sourceRect = starTemplate->GetComponent<engine::RectTransform>();
    auto* sourceImage = starTemplate->GetComponent<engine::Image>();
    if (sourceRect)
      engine::PlaceAt(engine::UiRectOf(*star), {0.5f, 0.5f}, {0.5f, 0.5f}, sourceRect->SizeDelta());
    if (sourceImage) {
      auto* image = star->AddComponent<engine::Image>();
      image->sprite = sourceImage->sprite;
      image->color = sourceImage->color;
      image->preserveAspect = sourceImage->preserveAspect;
      // A star in flight must not catch taps meant for what lies beneath it.
      image->raycastTarget = false;
    }
  }
  star->SetActive(true);
  star->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  return star;
}

void FlyingStarRoot::Start() {
  star1_ = MakeStar(1);
  star2_ = MakeStar(2);
  star3_ = MakeStar(3);
  // An active third star would read as a flight under way, and FlyStars would then count at once
  // without launching.
  for (const auto& star : {star1_, star2_, star3_}) star->SetActive(false);
}

void FlyingStarRoot::FlyStars(glm::vec3 worldPosition, int count) {
  GameView* view = GameManager::Instance()->uiManager->gameView.Get();
  // The stars are still credited when no flight can start, so the total never depends on the
  // animation.
  if (!star1_ || !star2_ || !star3_ || InFlight()) {
    if (view) view->AddLevelStars(count);
    return;
  }
  for (const auto& star : {star1_, star2_, star3_}) star->SetActive(true);

  if (engine::Camera* camera = engine::Camera::Main(GetScene())) {
    const glm::vec3 towardCamera = worldPosition - camera->GetTransform().Forward();
    const glm::vec3 screen = camera->WorldToScreenPoint(towardCamera);
    // The interface is a screen overlay: its world points are screen pixels.
    for (const auto& star : {star1_, star2_, star3_}) {
      star->GetTransform().SetPosition({screen.x, screen.y, 0.0f});
    }
  }

  pathPoints_.clear();
  // Read only after the stars are placed, as the path is in local positions. Stars and target
  // share this object as parent, so their local positions can be compared.
  const glm::vec3 start = star1_->GetTransform().LocalPosition();
  // Without a target the path ends where it starts: the stars dip by up to 100, rise by as much
  // and come back.
  const glm::vec3 end = targetRoot ? targetRoot->GetTransform().LocalPosition() : start;
  midPoint_ = start + (end - start) * 0.5f;
  const float last = static_cast<float>(PATH_HALF_POINTS - 1);
  for (int i = 0; i < PATH_HALF_POINTS; ++i) {
    // Ten samples put t at 0, 1/9 and so on up to 1. The negative height bends this half down and
    // the next one up, which makes the S; the midpoint appears twice among the 20 points.
    pathPoints_.push_back(ArcPoint(start, midPoint_, -ARC_HEIGHT, static_cast<float>(i) / last));
  }
  for (int i = 0; i < PATH_HALF_POINTS; ++i) {
    pathPoints_.push_back(ArcPoint(midPoint_, end, ARC_HEIGHT, static_cast<float>(i) / last));
  }

  const float flight = PlayerSettings::CurrentMotion().Flight(FLIGHT_SECONDS);
  engine::GameObject* s1 = star1_.Get();
  engine::GameObject* s2 = star2_.Get();
  engine::GameObject* s3 = star3_.Get();
  engine::TweenLocalPath(s1->GetTransform(), pathPoints_, flight, PATH_RESOLUTION)
      .SetEase(engine::Ease::LINEAR)
      .OnComplete([s1] { s1->SetActive(false); });
  engine::TweenLocalPath(s2->GetTransform(), pathPoints_, flight, PATH_RESOLUTION)
      .SetEase(engine::Ease::LINEAR)
      .SetDelay(STAGGER_SECONDS)
      .OnComplete([s2] { s2->SetActive(false); });
  // Starts 0.2 seconds after the first star with the same flight time, so the other two have
  // landed when this one credits the count.
  engine::TweenLocalPath(s3->GetTransform(), pathPoints_, flight, PATH_RESOLUTION)
      .SetEase(engine::Ease::LINEAR)
      .SetDelay(2.0f * STAGGER_SECONDS)
      .OnComplete([s3, count] {
        AudioManager* audio = AudioManager::instance.Get();
        if (audio && audio->fireworkSound) audio->fireworkSound->Play();
        s3->SetActive(false);
        GameView* gameView = GameManager::Instance()->uiManager->gameView.Get();
        if (gameView) gameView->AddLevelStars(count);
      });
}

}  // namespace game
