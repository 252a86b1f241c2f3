/*
 * Checks how a camera converts between world points, screen points and rays, and which camera a
 * scene treats as its main one. The projection tests place a camera through the fixture and
 * compare its answers with values worked out from its pose, its matrices or plain trigonometry.
 * Pixels count from the bottom left, and a screen point's z is the depth along the camera's
 * forward axis. Outside the field-of-view test the numbers count on a 720 by 1280 screen, which
 * the fixture leaves at its default.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/physics/Camera.h"

namespace engine {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
 protected:
  // The pose is set after parenting and in world terms, so a rotated or scaled parent does not
  // change where the camera is asked to stand.
  Camera* MakeCamera(const glm::vec3& position, const glm::vec3& euler,
                     Transform* parent = nullptr) {
    GameObject* object = scene.CreateObject("Camera", parent);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetEulerAngles(euler);
    return object->AddComponent<Camera>();
  }

  // Must be declared before the scene, whose initializer takes it; members are also destroyed in
  // reverse, so the scene goes first.
  Services services;
  Scene scene{services};
};

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripAndAgreeWithTheMatrices) {
  // Scaled parents must not stretch the view; the camera stays a rigid pose.
  GameObject* rig = scene.CreateObject("Rig");
  rig->GetTransform().SetLocalScale({2.0f, 0.5f, 3.0f});
  rig->GetTransform().SetLocalEulerAngles({0.0f, 20.0f, 0.0f});
  Camera* camera = MakeCamera({1.5f, 7.0f, 9.0f}, {-35.0f, 25.0f, 10.0f}, &rig->GetTransform());
  const Transform& pose = camera->GetTransform();
  const glm::mat4 viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();

  // The last pixel lies off the screen and the last depth behind the camera, so clamping either
  // one would break the round trip.
  const glm::vec2 pixels[] = {{360, 640}, {0, 0}, {720, 1280}, {100, 1100}, {-300, 2000}};
  const float depths[] = {0.3f, 1.0f, 7.5f, 120.0f, 900.0f, -4.0f};
  for (const glm::vec2& pixel : pixels) {
    for (float depth : depths) {
      SCOPED_TRACE(testing::Message()
                   << "pixel " << pixel.x << "," << pixel.y << " depth " << depth);
      const glm::vec3 screen(pixel, depth);
      const glm::vec3 world = camera->ScreenToWorldPoint(screen);
      // Depth is the projection onto the forward axis, not the straight-line distance, so all
      // pixels at one depth share a plane. The tolerance grows with depth: 0.0003 at 0.3, 0.9 at
      // 900.
      EXPECT_NEAR(glm::dot(world - pose.Position(), pose.Forward()), depth,
                  1e-3f * std::abs(depth));
      ExpectNear(camera->WorldToScreenPoint(world), screen, 1e-2f + 1e-5f * std::abs(depth));

      if (depth > 0) {
        // The renderer draws with the matrices; picking must land on the same pixel.
        const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        // Maps -1..1 to 0..720, so 0 lands on pixel 360.
        EXPECT_NEAR((ndc.x + 1) * 0.5f * 720, pixel.x, 1e-2f);
        EXPECT_NEAR((ndc.y + 1) * 0.5f * 1280, pixel.y, 1e-2f);
      }
    }
  }
}

TEST_F(CameraTest, ScreenCentreLooksAlongForward) {
  Camera* camera = MakeCamera({-2.0f, 4.0f, 6.0f}, {-50.0f, 140.0f, 0.0f});
  const Transform& pose = camera->GetTransform();
  const glm::vec2 centre(360, 640);

  const Ray ray = camera->ScreenPointToRay(centre);
  ExpectNear(ray.direction, pose.Forward(), 1e-5f);
  // The ray starts on the near plane, not at the camera's position.
  ExpectNear(ray.origin, pose.Position() + pose.Forward() * camera->nearClip, 1e-5f);
  ExpectNear(camera->ScreenToWorldPoint({centre, 25.0f}), pose.Position() + pose.Forward() * 25.0f,
             1e-4f);
  ExpectNear(camera->WorldToScreenPoint(pose.Position() + pose.Forward() * 3.0f), {centre, 3.0f},
             1e-3f);
}

TEST_F(CameraTest, FieldOfViewPinsTheViewEdgesOnAnyScreen) {
  struct Case {
    int width, height;
  };
  const Case screens[] = {{720, 1280}, {1280, 720}, {1000, 1000}, {1080, 2400}};
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
  const float depth = 12.0f;
  for (const Case& c : screens) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    // The same camera is kept while the screen changes, so a size or aspect cached at creation
    // would fail from the second case on.
    services.screen = {c.width, c.height};
    const float width = static_cast<float>(c.width);
    const float height = static_cast<float>(c.height);

    // Horizontal: the board's sides stay on the screen's sides whatever the aspect.
    camera->horizontalFieldOfView = 50.0f;
    // Half of 50 degrees at depth 12 gives about 5.6 units to each side.
    const float side = depth * std::tan(glm::radians(25.0f));
    EXPECT_NEAR(camera->WorldToScreenPoint({side, 0, -depth}).x, width, 1e-2f);
    EXPECT_NEAR(camera->WorldToScreenPoint({-side, 0, -depth}).x, 0.0f, 1e-2f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, -depth}).y, height * 0.5f, 1e-2f);
    const float vertical = glm::radians(camera->VerticalFieldOfView());
    // Half-angle tangents scale with the aspect: at 720 by 1280, 0.466 * 1280 / 720 is 0.829, a
    // vertical angle of about 79.3 degrees.
    EXPECT_NEAR(std::tan(vertical * 0.5f) * width / height, std::tan(glm::radians(25.0f)), 1e-5f);

    // Vertical: with no horizontal angle the top and bottom are pinned instead.
    camera->horizontalFieldOfView = 0.0f;
    camera->fieldOfView = 40.0f;
    const float top = depth * std::tan(glm::radians(20.0f));
    EXPECT_FLOAT_EQ(camera->VerticalFieldOfView(), 40.0f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, top, -depth}).y, height, 1e-2f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, -top, -depth}).y, 0.0f, 1e-2f);
  }
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledMainCamera) {
  EXPECT_EQ(Camera::Main(scene), nullptr);

  // Three ineligible cameras are made ahead of the expected one, each failing a single condition,
  // so ignoring that condition would pick the wrong camera.
  Camera* notMain = MakeCamera({0, 0, 0}, {0, 0, 0});
  notMain->isMain = false;
  Camera* inactive = MakeCamera({0, 0, 0}, {0, 0, 0});
  inactive->Owner().SetActive(false);
  Camera* disabled = MakeCamera({0, 0, 0}, {0, 0, 0});
  disabled->enabled = false;
  Camera* first = MakeCamera({0, 0, 0}, {0, 0, 0});
  MakeCamera({0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(Camera::Main(scene), first);

  // No frame runs after the destroy, so the lookup must skip a destroyed camera at once.
  scene.Destroy(first);
  EXPECT_NE(Camera::Main(scene), first);
  inactive->Owner().SetActive(true);
  // The reactivated camera beats the one still eligible because it was made earlier; when it
  // became active does not matter.
  EXPECT_EQ(Camera::Main(scene), inactive);
}

}  // namespace
}  // namespace engine
