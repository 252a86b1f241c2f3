#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"

namespace engine {
namespace {

// A box under a turned, stretched parent, with its own scale and an off-centre collider:
//   parent at (0,0,-10), turned +90 degrees about y (local x points to world -z), scale (2,1,1)
//   child at parent-local (1,0,0), scale (1.5,1,1); collider centre (0.5,0,0), size (2,1,1)
// which puts the box at world x in [-0.5, 0.5], y in [-0.5, 0.5], z in [-16.5, -10.5].
class BoxColliderTest : public ::testing::Test {
 protected:
  BoxColliderTest() {
    GameObject* parent = scene.CreateObject("Shelf");
    parent->GetTransform().SetLocalPosition({0, 0, -10});
    parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale({2, 1, 1});
    GameObject* child = scene.CreateObject("Item", &parent->GetTransform());
    child->GetTransform().SetLocalPosition({1, 0, 0});
    child->GetTransform().SetLocalScale({1.5f, 1, 1});
    box = child->AddComponent<BoxCollider>();
    box->center = {0.5f, 0, 0};
    box->size = {2, 1, 1};
  }

  Services services;
  Scene scene{services};
  BoxCollider* box = nullptr;
};

TEST_F(BoxColliderTest, HitsTheOrientedScaledBoxAtItsWorldSurface) {
  struct Case {
    const char* name;
    Ray ray;
    bool hits;
    float distance;
    glm::vec3 point;
  };
  const Case cases[] = {
      {"front face", {{0, 0, 0}, {0, 0, -1}}, true, 10.5f, {0, 0, -10.5f}},
      {"back face", {{0, 0.2f, -30}, {0, 0, 1}}, true, 13.5f, {0, 0.2f, -16.5f}},
      {"narrow side", {{-5, 0, -12}, {1, 0, 0}}, true, 4.5f, {-0.5f, 0, -12}},
      {"unnormalized direction", {{-5, 0, -12}, {4, 0, 0}}, true, 4.5f, {-0.5f, 0, -12}},
      {"slanted", {{3, 0, -8}, {-1, 0, -1}}, true, 2.5f * std::sqrt(2.0f), {0.5f, 0, -10.5f}},
      {"just beside the narrow side", {{0.6f, 0, 0}, {0, 0, -1}}, false, 0, {}},
      {"above", {{0, 0.6f, 0}, {0, 0, -1}}, false, 0, {}},
      {"pointing away", {{0, 0, 0}, {0, 0, 1}}, false, 0, {}},
      {"starting inside", {{0.1f, -0.2f, -13}, {1, 0, 0}}, true, 0.0f, {0.1f, -0.2f, -13}},
      {"zero direction", {{0, 0, 0}, {0, 0, 0}}, false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    ASSERT_EQ(box->Raycast(c.ray, 100.0f, hit), c.hits);
    if (!c.hits) {
      EXPECT_EQ(hit.collider, nullptr);
      continue;
    }
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(hit.object, &box->Owner());
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(hit.point.x, c.point.x, 1e-4f);
    EXPECT_NEAR(hit.point.y, c.point.y, 1e-4f);
    EXPECT_NEAR(hit.point.z, c.point.z, 1e-4f);
  }
}

TEST_F(BoxColliderTest, FollowsTheTransformAndCannotBeHitWhenFlattened) {
  const Ray ray{{0, 0, 0}, {0, 0, -1}};
  RaycastHit hit;
  box->GetTransform().Parent()->SetLocalPosition({0, 0, -20});
  ASSERT_TRUE(box->Raycast(ray, 100.0f, hit));
  EXPECT_NEAR(hit.distance, 20.5f, 1e-4f);

  // Goods pop in from zero scale: a flattened box must miss, not answer NaN.
  box->GetTransform().SetLocalScale({0, 1, 1});
  EXPECT_FALSE(box->Raycast(ray, 100.0f, hit));
  box->GetTransform().SetLocalScale({1.5f, 1, 0});
  EXPECT_FALSE(box->Raycast(ray, 100.0f, hit));
}

}  // namespace
}  // namespace engine
