/*
 * Builds small prefab trees in memory and instantiates them into a real scene, checking either the
 * objects made or the exact error text. One Resources, whose registry is filled before the first
 * tree is built, serves the cases in turn, so a refused tree must not spoil the next one.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// The defaults let a leaf be written with its name alone, so nested calls spell out a whole tree
// as one expression.
PrefabNode Node(std::string name, std::vector<PrefabComponent> components = {},
                std::vector<PrefabNode> children = {}) {
  PrefabNode node;
  node.name = std::move(name);
  node.components = std::move(components);
  node.children = std::move(children);
  return node;
}

// A bad prop or type names the file, the node's path from the root and the component; the
// whole tree is refused, and the props that read fine still read through the same reader.
TEST(InstantiateTest, ErrorsNameTheNodesPathAndComponent) {
  Services services;
  Scene scene(services);
  Resources resources("content");
  RegisterEngineComponents(resources.Registry());
  const PrefabComponent box{"BoxCollider", {{"size", {1, 2, 3}}}};
  const PrefabComponent badBox{"BoxCollider", {{"size", "big"}}};
  const PrefabComponent unknown{"Glow", nlohmann::json::object()};

  struct Case {
    PrefabNode root;
    const char* message;  // empty: builds
  };
  // The third tree has two faults: Root/A/A1 is reached before Root/B, so the first is named and
  // the other only counted.
  const Case cases[] = {
      {Node("Root", {box}, {Node("A", {}, {Node("A1", {box})})}), ""},
      {Node("Root", {}, {Node("A", {}, {Node("A1", {box})}), Node("B", {badBox})}),
       "Shelf.json/Root/B BoxCollider: \"size\" must be a list of 3 numbers"},
      {Node("Root", {}, {Node("A", {}, {Node("A1", {unknown})}), Node("B", {badBox})}),
       "Shelf.json/Root/A/A1: unknown component type \"Glow\" (and 1 more)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Prefab prefab{"Shelf.json", c.root};
    // Counted anew for each case, since the tree built by the first one stays in the scene.
    const int before = scene.ObjectCount();
    auto made = resources.Instantiate(scene, prefab, nullptr);
    if (*c.message == '\0') {
      ASSERT_TRUE(made.ok()) << made.message();
      // The lookup path starts below the root, while the paths in the error messages include it.
      GameObject* a1 = (*made)->Find("A/A1");
      ASSERT_NE(a1, nullptr);
      ASSERT_NE(a1->GetComponent<BoxCollider>(), nullptr);
      EXPECT_EQ(a1->GetComponent<BoxCollider>()->size, glm::vec3(1, 2, 3));
      continue;
    }
    ASSERT_FALSE(made.ok());
    EXPECT_EQ(made.message(), c.message);
    scene.Frame(0.1f);
    EXPECT_EQ(scene.ObjectCount(), before) << "nothing of a refused tree is left";
  }
}

}  // namespace
}  // namespace engine
