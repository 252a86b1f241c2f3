/*
 * Checks which box collider a ray reports and what the hit says about it. Most tests line boxes up
 * on the negative z axis and cast from the origin through Cast, so the expected distances can be
 * read off the positions. Filters are tested by giving a nearer box a reason to be skipped and
 * expecting the farther one. The last test joins camera and physics: a box's centre is projected
 * to a pixel, a ray goes back through that pixel, and it must strike the same box.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

const Ray DOWN_THE_AXIS{{0, 0, 0}, {0, 0, -1}};

class PhysicsTest : public ::testing::Test {
 protected:
  // The position is local, so with a parent it is relative to that parent's pose.
  BoxCollider* MakeBox(const char* name, const glm::vec3& position, Transform* parent = nullptr) {
    GameObject* object = scene.CreateObject(name, parent);
    object->GetTransform().SetLocalPosition(position);
    return object->AddComponent<BoxCollider>();
  }

  // On a miss the returned hit has a null collider. The check inside ties the return value of
  // Raycast to that pointer, so callers need only look at the collider.
  RaycastHit Cast(const Ray& ray = DOWN_THE_AXIS, int mask = LayerMask::ALL,
                  float maxDistance = Physics::INFINITE_DISTANCE) {
    RaycastHit hit;
    const bool found = Physics::Raycast(scene, ray, maxDistance, mask, hit);
    EXPECT_EQ(found, hit.collider != nullptr);
    return hit;
  }

  Services services;
  Scene scene{services};
};

TEST_F(PhysicsTest, NearestBoxWinsAndEqualDistancesGoToTheFirstMade) {
  BoxCollider* far = MakeBox("Far", {0, 0, -10});
  BoxCollider* near = MakeBox("Near", {0, 0, -5});
  RaycastHit hit = Cast();
  EXPECT_EQ(hit.collider, near);
  EXPECT_EQ(hit.object, &near->Owner());
  // The box is one unit deep by default, so its front face is at 5 - 0.5 = 4.5.
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);
  ExpectNear(hit.point, {0, 0, -4.5f}, 1e-5f);

  // A twin of Near made later must not take the hit, even once the tree walk meets it first.
  BoxCollider* twin = MakeBox("Twin", {0, 0, -5});
  near->Owner().GetTransform().SetParent(&twin->Owner().GetTransform(), true);
  EXPECT_EQ(Cast().collider, near);

  // Destroys only the collider component; the object stays in the scene as a child of Twin.
  scene.Destroy(near);
  EXPECT_EQ(Cast().collider, twin);
  (void)far;
}

TEST_F(PhysicsTest, LayerMaskPicksWhichObjectsCount) {
  BoxCollider* near = MakeBox("Near", {0, 0, -5});
  near->Owner().layer = 5;
  // Far keeps the default layer, which the cases below select as layer 0.
  BoxCollider* far = MakeBox("Far", {0, 0, -10});
  struct Case {
    int mask;
    BoxCollider* expected;
  };
  // With only layer 0 in the mask the ray must pass through Near and report Far, so the mask has
  // to be applied before the nearest hit is chosen, not to the winner afterwards.
  const Case cases[] = {
      {LayerMask::ALL, near},      {LayerMask::Of(5), near},
      {LayerMask::Of(0), far},     {LayerMask::Of(5) | LayerMask::Of(0), near},
      {LayerMask::Of(3), nullptr}, {LayerMask::NONE, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mask " << c.mask);
    EXPECT_EQ(Cast(DOWN_THE_AXIS, c.mask).collider, c.expected);
  }
  // A layer number without a bit in the mask gives an empty mask instead of wrapping round to
  // another layer.
  EXPECT_EQ(LayerMask::Of(32), 0);
  EXPECT_EQ(LayerMask::Of(-1), 0);
}

TEST_F(PhysicsTest, InactiveDisabledAndDestroyedCollidersAreIgnored) {
  struct Case {
    const char* name;
    // Takes the scene as well, since destroying goes through it.
    std::function<void(Scene&, BoxCollider&)> hide;
  };
  const Case cases[] = {
      {"object inactive", [](Scene&, BoxCollider& c) { c.Owner().SetActive(false); }},
      {"parent inactive",
       [](Scene&, BoxCollider& c) { c.GetTransform().Parent()->Owner().SetActive(false); }},
      {"collider disabled", [](Scene&, BoxCollider& c) { c.enabled = false; }},
      {"collider destroyed", [](Scene& s, BoxCollider& c) { s.Destroy(&c); }},
      {"object destroyed", [](Scene& s, BoxCollider& c) { s.Destroy(&c.Owner()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Hiding changes the scene for good, so each case builds its own instead of using the
    // fixture's.
    Services caseServices;
    Scene caseScene(caseServices);
    GameObject* parent = caseScene.CreateObject("Parent");
    GameObject* nearObject = caseScene.CreateObject("Near", &parent->GetTransform());
    nearObject->GetTransform().SetLocalPosition({0, 0, -5});
    BoxCollider* near = nearObject->AddComponent<BoxCollider>();
    GameObject* farObject = caseScene.CreateObject("Far");
    farObject->GetTransform().SetLocalPosition({0, 0, -10});
    BoxCollider* far = farObject->AddComponent<BoxCollider>();

    // The first cast runs before any frame, while a destroyed collider may still be held by the
    // scene; it must already be ignored.
    c.hide(caseScene, *near);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(caseScene, DOWN_THE_AXIS, 100.0f, LayerMask::ALL, hit));
    EXPECT_EQ(hit.collider, far);
    caseScene.Frame(0.016f);  // and still so once the destroyed are freed
    ASSERT_TRUE(Physics::Raycast(caseScene, DOWN_THE_AXIS, 100.0f, LayerMask::ALL, hit));
    EXPECT_EQ(hit.collider, far);
  }
}

TEST_F(PhysicsTest, MaxDistanceCutsOffFartherHits) {
  MakeBox("Box", {0, 0, -10});  // front face at 9.5
  struct Case {
    float maxDistance;
    bool hits;
  };
  // The limit is inclusive: 9.5 still reaches the face at 9.5, while 9 stops short.
  const Case cases[] = {{9.0f, false}, {9.5f, true}, {20.0f, true}, {0.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "max " << c.maxDistance);
    EXPECT_EQ(Cast(DOWN_THE_AXIS, LayerMask::ALL, c.maxDistance).collider != nullptr, c.hits);
  }

  // Nothing in reach leaves no stale hit behind.
  RaycastHit hit;
  // Filled in beforehand so that a miss has something to clear.
  hit.distance = 42.0f;
  EXPECT_FALSE(Physics::Raycast(scene, DOWN_THE_AXIS, 1.0f, LayerMask::ALL, hit));
  EXPECT_EQ(hit.object, nullptr);
  EXPECT_EQ(hit.distance, 0.0f);
}

TEST_F(PhysicsTest, RayThroughAScreenPointHitsTheBoxDrawnThere) {
  GameObject* cameraObject = scene.CreateObject("Camera");
  cameraObject->GetTransform().SetPosition({1.0f, 9.0f, 7.0f});
  cameraObject->GetTransform().SetEulerAngles({-50.0f, 8.0f, 0.0f});
  Camera* camera = cameraObject->AddComponent<Camera>();
  camera->horizontalFieldOfView = 45.0f;

  GameObject* shelf = scene.CreateObject("Shelf");
  shelf->GetTransform().SetEulerAngles({0.0f, 15.0f, 0.0f});
  BoxCollider* boxes[] = {
      MakeBox("Left", {-2.0f, 0.5f, 0.0f}, &shelf->GetTransform()),
      MakeBox("Middle", {0.0f, 0.5f, 0.0f}, &shelf->GetTransform()),
      MakeBox("Right", {2.0f, 0.5f, -1.0f}, &shelf->GetTransform()),
  };
  for (BoxCollider* box : boxes) {
    // Boxes 0.8 wide with centres two units apart leave gaps of about 1.2 units between their
    // sides, which the last check aims through.
    box->size = {0.8f, 1.0f, 0.8f};
  }

  for (BoxCollider* box : boxes) {
    SCOPED_TRACE(box->Owner().name);
    const glm::vec3 drawnAt = camera->WorldToScreenPoint(box->GetTransform().Position());
    // Only the pixel is passed on; the depth is dropped, so the ray has to find the box by itself.
    const Ray ray = camera->ScreenPointToRay(glm::vec2(drawnAt));
    const RaycastHit hit = Cast(ray);
    // Stops here on a miss, because the checks below read the hit's point and distance.
    ASSERT_EQ(hit.collider, box);
    // The hit lies under the same pixel, in front of the box's centre.
    const glm::vec3 hitOnScreen = camera->WorldToScreenPoint(hit.point);
    EXPECT_NEAR(hitOnScreen.x, drawnAt.x, 1e-2f);
    EXPECT_NEAR(hitOnScreen.y, drawnAt.y, 1e-2f);
    // z is depth from the camera, so the struck surface must come before the centre.
    EXPECT_LT(hitOnScreen.z, drawnAt.z);
    // Distance counts from the ray's own origin, which is not the camera's position.
    EXPECT_NEAR(glm::length(hit.point - ray.origin), hit.distance, 1e-4f);
  }

  // The gap between Left and Middle shows the floor, which has no collider.
  const glm::vec3 gap = shelf->GetTransform().TransformPoint({-1.0f, 0.5f, 0.0f});
  EXPECT_EQ(Cast(camera->ScreenPointToRay(glm::vec2(camera->WorldToScreenPoint(gap)))).collider,
            nullptr);
}

}  // namespace
}  // namespace engine
