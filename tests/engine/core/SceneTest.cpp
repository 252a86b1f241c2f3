/*
 * Drives scenes frame by frame and checks lifecycle order, activation, deferred destruction,
 * lookups, routines and transforms. Recorder components append their callbacks to a shared event
 * list, which the fixture owns and Take() empties between steps, so an expectation covers just
 * what happened since the last one. Type lists are tested with Marker components instead, whose
 * ids are joined into a string. In both cases the order of entries is part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {
namespace {

// Points at the running fixture's list and is null otherwise. Recorder writes through it
// unchecked, so a Recorder may exist only while a SceneTest fixture is alive.
std::vector<std::string>* gEvents = nullptr;

// Logs lifecycle callbacks as "id.Callback". `onUpdate` runs after the Update entry is logged, so
// whatever it triggers appears later in the list.
class Recorder : public Component {
 public:
  explicit Recorder(std::string id) : id_(std::move(id)) {}
  std::function<void()> onUpdate;

 protected:
  void Awake() override { gEvents->push_back(id_ + ".Awake"); }
  void Start() override { gEvents->push_back(id_ + ".Start"); }
  void Update(float) override {
    gEvents->push_back(id_ + ".Update");
    if (onUpdate) onUpdate();
  }
  void OnApplicationPause(bool paused) override {
    gEvents->push_back(id_ + (paused ? ".Pause" : ".Resume"));
  }
  void OnDestroy() override { gEvents->push_back(id_ + ".Destroy"); }

 private:
  std::string id_;
};

class SceneTest : public ::testing::Test {
 protected:
  // Scenes are locals of the test bodies and die before the fixture, so the Destroy entries of a
  // closing scene still reach a live list.
  SceneTest() { gEvents = &events; }
  ~SceneTest() override { gEvents = nullptr; }
  // Copies the list and then clears it, so an event is reported once. Calling it without using the
  // result discards setup events.
  std::vector<std::string> Take() {
    auto out = events;
    events.clear();
    return out;
  }
  std::vector<std::string> events;
  Services services;
};

using Events = std::vector<std::string>;

TEST_F(SceneTest, LifecycleRunsInOrder) {
  auto scene = std::make_unique<Scene>(services);
  GameObject* a = scene->CreateObject("a");
  a->AddComponent<Recorder>("a");
  // "a" was added before this call and is awake already; "b" is added after it and must wait for
  // EndBuild.
  scene->BeginBuild();
  GameObject* b = scene->CreateObject("b");
  b->AddComponent<Recorder>("b");
  EXPECT_EQ(Take(), Events({"a.Awake"})) << "Awake is held back while building";
  scene->EndBuild();
  EXPECT_EQ(Take(), Events({"b.Awake"}));

  scene->Frame(0.1f);
  // All pending Starts come before the first Update, not Start and Update object by object.
  EXPECT_EQ(Take(), Events({"a.Start", "b.Start", "a.Update", "b.Update"}));
  scene->SetPaused(true);
  scene->SetPaused(false);
  EXPECT_EQ(Take(), Events({"a.Pause", "b.Pause", "a.Resume", "b.Resume"}));

  scene->Destroy(a);
  EXPECT_TRUE(Take().empty()) << "OnDestroy waits for the end of the frame";
  scene->Frame(0.1f);
  // "a" gets no Update in the frame after Destroy, yet its OnDestroy comes only after "b" has
  // updated.
  EXPECT_EQ(Take(), Events({"b.Update", "a.Destroy"}));
  scene.reset();
  EXPECT_EQ(Take(), Events({"b.Destroy"})) << "closing the scene destroys what is left";
}

TEST_F(SceneTest, ComponentAddedDuringFrameStartsBeforeItsFirstFrame) {
  Scene scene(services);
  GameObject* a = scene.CreateObject("a");
  auto* recorder = a->AddComponent<Recorder>("a");
  recorder->onUpdate = [&] {
    recorder->onUpdate = nullptr;
    a->AddComponent<Recorder>("late");
  };
  scene.Frame(0.1f);
  // A component added during the update pass wakes at once, but gets neither Start nor Update
  // until the next frame.
  EXPECT_EQ(Take(), Events({"a.Awake", "a.Start", "a.Update", "late.Awake"}));
  scene.Frame(0.1f);
  EXPECT_EQ(Take(), Events({"late.Start", "a.Update", "late.Update"}));
}

TEST_F(SceneTest, InactiveObjectsAndTheirChildrenDoNotRun) {
  Scene scene(services);
  GameObject* parent = scene.CreateObject("parent");
  GameObject* child = scene.CreateObject("child", &parent->GetTransform());
  child->AddComponent<Recorder>("child");
  parent->SetActive(false);
  // Drops "child.Awake", which was logged because the child was still active when its component
  // was added.
  Take();
  scene.Frame(0.1f);
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  parent->SetActive(true);
  scene.Frame(0.1f);
  // Start was postponed, not lost: it runs in the first frame in which the whole parent chain is
  // active.
  EXPECT_EQ(Take(), Events({"child.Start", "child.Update"}));

  // Waiting on its own flag, after frames that found nothing to start.
  auto* late = child->AddComponent<Recorder>("late");
  // Awake has already run inside AddComponent at this point, so the flag can hold back only Start
  // and Update.
  late->enabled = false;
  scene.Frame(0.1f);
  scene.Frame(0.1f);
  EXPECT_EQ(Take(), Events({"late.Awake", "child.Update", "child.Update"}));
  late->enabled = true;
  scene.Frame(0.1f);
  EXPECT_EQ(Take(), Events({"late.Start", "child.Update", "late.Update"}));
}

TEST_F(SceneTest, HandlesReadEmptyOnceDestroyedWithChildren) {
  Scene scene(services);
  GameObject* root = scene.CreateObject("root");
  GameObject* child = scene.CreateObject("child", &root->GetTransform());
  auto* component = child->AddComponent<Recorder>("c");
  Handle<GameObject> rootHandle(root), childHandle(child);
  Handle<Recorder> componentHandle(component);
  std::vector<Handle<GameObject>> places{childHandle, Handle<GameObject>()};

  // Destroying the root must empty the handles to its child and to the child's component before
  // another frame runs.
  scene.Destroy(root);
  EXPECT_FALSE(rootHandle);
  EXPECT_FALSE(childHandle);
  EXPECT_FALSE(componentHandle);
  EXPECT_TRUE(places[0] == places[1]) << "a destroyed item and an empty place compare equal";
  EXPECT_EQ(scene.Find("root"), nullptr) << "destroyed objects leave the hierarchy at once";
  scene.Frame(0.1f);
  // The count is checked after a frame because destruction is completed at the frame's end.
  EXPECT_EQ(scene.ObjectCount(), 0);
  EXPECT_FALSE(childHandle);
}

TEST_F(SceneTest, DestroyingAComponentKeepsItsObject) {
  Scene scene(services);
  GameObject* a = scene.CreateObject("a");
  auto* recorder = a->AddComponent<Recorder>("a");
  scene.Destroy(recorder);
  // The lookup skips the destroyed component at once; the raw component list is checked only after
  // the frame has removed it.
  EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
  scene.Frame(0.1f);
  EXPECT_TRUE(a->IsAlive());
  EXPECT_TRUE(a->Components().empty());
}

TEST_F(SceneTest, FindsByPathAndType) {
  Scene scene(services);
  GameObject* ui = scene.CreateObject("UI");
  GameObject* view = scene.CreateObject("View", &ui->GetTransform());
  GameObject* button = scene.CreateObject("Button", &view->GetTransform());
  button->AddComponent<Recorder>("b");
  EXPECT_EQ(scene.Find("UI/View/Button"), button);
  EXPECT_EQ(scene.Find("UI/Nope"), nullptr);
  EXPECT_EQ(button->Path(), "UI/View/Button");
  EXPECT_NE(scene.FindObjectOfType<Recorder>(), nullptr);
  view->SetActive(false);
  // The search passes over inactive objects unless its argument is true, and a deactivated
  // ancestor is enough to make one inactive.
  EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(scene.FindObjectOfType<Recorder>(true), nullptr);
}

// Carries an id for Listed and does not touch gEvents, so these tests are independent of the event
// list.
class Marker : public Component {
 public:
  explicit Marker(std::string id) : id(std::move(id)) {}
  std::string id;
  std::function<void()> onUpdate;

 protected:
  void Update(float) override {
    if (onUpdate) onUpdate();
  }
};
// Exists to check that lookups by Marker also find derived types.
class SpecialMarker : public Marker {
 public:
  using Marker::Marker;
};

// Joins the ids in list order, so one string checks membership and order together: "acd" means
// that b is absent and c comes before d.
std::string Listed(const Scene& scene) {
  std::string ids;
  for (const Marker* m : scene.ActiveComponentsOf<Marker>()) ids += m->id;
  return ids;
}

TEST_F(SceneTest, TypeListsFollowAddsDestructionAndActivationInCreationOrder) {
  Scene scene(services);
  scene.CreateObject("a")->AddComponent<Marker>("a");
  GameObject* parent = scene.CreateObject("parent");
  GameObject* b = scene.CreateObject("b", &parent->GetTransform());
  b->AddComponent<SpecialMarker>("b");
  EXPECT_EQ(Listed(scene), "ab") << "components made before the first question are listed";

  GameObject* c = scene.CreateObject("c");
  auto* cMarker = c->AddComponent<Marker>("c");
  parent->SetActive(false);
  EXPECT_EQ(Listed(scene), "ac") << "a deactivated parent takes its children out";
  // Created fourth, under a parent that is inactive. It must stay out for now and later take its
  // place after c.
  scene.CreateObject("d", &parent->GetTransform())->AddComponent<Marker>("d");
  EXPECT_EQ(Listed(scene), "ac") << "added to an inactive object";
  parent->SetActive(true);
  EXPECT_EQ(Listed(scene), "abcd") << "back in creation order, not at the end";
  b->SetActive(false);
  // The old parent is active here and the new place is the root, so only b's own flag can keep it
  // out.
  b->GetTransform().SetParent(nullptr);
  EXPECT_EQ(Listed(scene), "acd") << "an inactive object stays out wherever it moves";
  b->SetActive(true);

  // Destroyed during a frame: gone from the list at once, and freed at the end of the frame
  // without the list keeping it.
  std::string seen;
  cMarker->onUpdate = [&] {
    scene.Destroy(b);
    scene.Destroy(cMarker);
    seen = Listed(scene);
  };
  scene.Frame(0.1f);
  // `seen` was filled inside the update, before the end of the frame. It shows that both destroyed
  // markers had left the list by then.
  EXPECT_EQ(seen, "ad");
  EXPECT_EQ(Listed(scene), "ad");
  scene.CreateObject("e")->AddComponent<SpecialMarker>("e");
  EXPECT_EQ(Listed(scene), "ade");
}

TEST_F(SceneTest, ListedTypesAreFoundOnTheirObjectByTheirBit) {
  Scene scene(services);
  GameObject* o = scene.CreateObject("o");
  auto* first = o->AddComponent<SpecialMarker>("first");
  // Tracking starts between the two additions, so one marker predates it and the other follows.
  // Both must be found, in the order they were added.
  scene.Track<Marker>();
  auto* second = o->AddComponent<Marker>("second");
  EXPECT_EQ(o->GetComponent<Marker>(), first) << "a derived type counts";
  EXPECT_EQ(o->GetComponents<Marker>(), (std::vector<Marker*>{first, second}));
  EXPECT_EQ(scene.CreateObject("bare")->GetComponent<Marker>(), nullptr);
  scene.Destroy(first);
  EXPECT_EQ(o->GetComponent<Marker>(), second) << "a destroyed one is skipped at once";
  scene.Frame(0.1f);
  EXPECT_EQ(o->GetComponents<Marker>(), (std::vector<Marker*>{second}));
}

TEST_F(SceneTest, RoutinesRunOnFrameTimeAndDieWithTheirOwner) {
  Scene scene(services);
  GameObject* a = scene.CreateObject("a");
  auto* owner = a->AddComponent<Recorder>("a");
  GameObject* b = scene.CreateObject("b");
  auto* doomed = b->AddComponent<Recorder>("b");
  int fired = 0, firedDoomed = 0, frameFired = 0;
  owner->StartRoutine(1.0, [&] {
    ++fired;
    frameFired = scene.FrameCount();
  });
  doomed->StartRoutine(0.5, [&] { ++firedDoomed; });
  // This frame, the 58 in the loop and the one after it make 60. After 59 frames about 0.983 s
  // have passed, so the 1 s routine must not have fired yet.
  scene.Frame(1.0f / 60.0f);
  // The 0.5 s routine would be due around frame 30, but its owner is gone after frame 1.
  scene.Destroy(b);
  for (int i = 0; i < 58; ++i) scene.Frame(1.0f / 60.0f);
  EXPECT_EQ(fired, 0);
  scene.Frame(1.0f / 60.0f);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(frameFired, 60) << "a 1 s wait scheduled before frame 1 ends on frame 60";
  EXPECT_EQ(firedDoomed, 0);
}

TEST(TransformTest, ParentingKeepsOrResetsTheWorldPose) {
  Services services;
  Scene scene(services);
  GameObject* parent = scene.CreateObject("parent");
  parent->GetTransform().SetLocalPosition({10, 0, 0});
  parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
  parent->GetTransform().SetLocalScale({2, 2, 2});
  GameObject* kept = scene.CreateObject("kept");
  kept->GetTransform().SetLocalPosition({1, 2, 3});
  // With true the world position is kept and the local one recomputed, despite the parent's
  // offset, turn and scale.
  kept->GetTransform().SetParent(&parent->GetTransform(), true);
  glm::vec3 world = kept->GetTransform().Position();
  EXPECT_NEAR(world.x, 1, 1e-4);
  EXPECT_NEAR(world.y, 2, 1e-4);
  EXPECT_NEAR(world.z, 3, 1e-4);

  GameObject* local = scene.CreateObject("local");
  local->GetTransform().SetLocalPosition({1, 0, 0});
  // With false the local position is kept, so the object moves in the world: (0,2,0) plus the
  // parent's (10,0,0) gives (10,2,0).
  local->GetTransform().SetParent(&parent->GetTransform(), false);
  world = local->GetTransform().Position();
  EXPECT_NEAR(world.x, 10, 1e-4);  // (1,0,0) scaled by 2 and turned 90° about z → (0,2,0)
  EXPECT_NEAR(world.y, 2, 1e-4);
  EXPECT_EQ(parent->GetTransform().ChildCount(), 2);
  EXPECT_EQ(local->GetTransform().SiblingIndex(), 1);
}

TEST(TransformTest, EulerAnglesRoundTrip) {
  for (glm::vec3 e :
       {glm::vec3(0, 0, 5), glm::vec3(30, 40, 50), glm::vec3(0, 0, 340), glm::vec3(10, 200, 0)}) {
    glm::quat q = Transform::EulerToQuat(e);
    // Rotations are compared rather than angles, since different Euler triples can describe the
    // same rotation.
    glm::quat back = Transform::EulerToQuat(Transform::QuatToEuler(q));
    // q and -q are the same rotation, so the sign of the dot product is ignored; a magnitude of 1
    // means equal.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5) << e.x << " " << e.y << " " << e.z;
  }
  // Angles are reported without a negative sign: -20 comes back as 340.
  EXPECT_NEAR(Transform::QuatToEuler(Transform::EulerToQuat({0, 0, -20})).z, 340.0f, 1e-3);
}

}  // namespace
}  // namespace engine
