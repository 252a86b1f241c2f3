/*
 * Checks which graphic a screen point hits and what a press and its release do to buttons and to
 * the input the world sees. Hit tests ask the event system directly; press tests feed pointer
 * events into the input and then run a frame, in which the event system takes the press for the
 * interface or leaves it to the world. Button listeners add names to one shared list, so the order
 * and number of clicks can be compared. Most positions are offsets from (360, 640), the middle of
 * a 720 x 1280 screen where one canvas unit is one pixel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Tests ask in names rather than pointers: a click is recorded under its button's name and a hit
// is answered with the owner's.
class EventSystemTest : public UiFixture {
 protected:
  // A button with an image, counting its clicks.
  Button& MakeButton(const std::string& name, Transform* parent, glm::vec2 position,
                     glm::vec2 size = {200, 100}) {
    Image& image = ImageBox(name, parent, {0.5f, 0.5f}, size, position);
    auto* button = image.Owner().AddComponent<Button>();
    // The name is captured by copy, since the parameter refers to a string that may be gone when
    // the click comes.
    button->AddListener([this, name] { clicks.push_back(name); });
    return *button;
  }
  std::string HitName(glm::vec2 screen) {
    // Nothing hit gives the empty string, so a case that expects "" demands a miss.
    Graphic* hit = events.HitTest(scene, screen);
    return hit ? hit->Owner().name : "";
  }

  std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, TheLastDrawnGraphicUnderThePointWins) {
  ImageBox("Back", Root(), {0.5f, 0.5f}, {720, 1280});
  Image& card = ImageBox("Card", Root(), {0.5f, 0.5f}, {400, 400});
  // Centred on the card's top-right corner at (560, 840), it covers 510..610 across and 790..890
  // up. Later covers 560..660 and 840..940, so (580, 860) lies in both and goes to the later
  // sibling.
  ImageBox("Icon", &card.GetTransform(), {1, 1}, {100, 100});       // child over its parent
  ImageBox("Later", Root(), {0.5f, 0.5f}, {100, 100}, {250, 250});  // later sibling over the icon
  // This one and the next three cover the whole screen and are drawn last, so any of them that
  // wrongly caught a point would win in every case on the screen.
  ImageBox("Hidden", Root(), {0.5f, 0.5f}, {720, 1280}).Owner().SetActive(false);
  ImageBox("Disabled", Root(), {0.5f, 0.5f}, {720, 1280}).enabled = false;
  ImageBox("Decor", Root(), {0.5f, 0.5f}, {720, 1280}).raycastTarget = false;
  // Left at its defaults, a text must not catch points.
  auto* label = CreateUiObject(scene, "Label", Root())->AddComponent<Text>();
  UiRectOf(label->Owner()).SetSizeDelta({720, 1280});

  struct Case {
    glm::vec2 point;
    const char* hit;
  };
  const Case cases[] = {
      {{20, 20}, "Back"},    {{360, 640}, "Card"},  {{520, 800}, "Icon"}, {{580, 860}, "Later"},
      {{600, 880}, "Later"}, {{700, 1270}, "Back"}, {{-1, 640}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HitName(c.point), c.hit) << c.point.x << "," << c.point.y;
  }
}

TEST_F(EventSystemTest, TheHitFollowsEveryChangeToTheTreeMadeBetweenTwoQuestions) {
  // The draw order is kept between questions; each change here must show in the very next one,
  // with no frame in between.
  Canvas* top = CreateCanvas(scene, "Top", 1);
  Image& low = ImageBox("Low", Root(), {0.5f, 0.5f}, {100, 100});
  Image& high = ImageBox("High", &top->GetTransform(), {0.5f, 0.5f}, {100, 100});
  Frame();
  // Filled in by a step below. The steps capture these pointers by reference because the objects
  // do not exist when the list is built.
  GameObject* folder = nullptr;
  GameObject* shelf = scene.CreateObject("Shelf");
  shelf->SetActive(false);
  Image* late = nullptr;

  struct Step {
    const char* what;
    std::function<void()> change;
    const char* hit;
  };
  // The steps build on each other, so their order matters: once Low has moved to the top canvas it
  // is High's sibling, and only the sibling order decides between them.
  const Step steps[] = {
      {"as built", [] {}, "High"},
      {"sorting order", [&] { top->sortingOrder = -1; }, "Low"},
      {"sorting order back", [&] { top->sortingOrder = 1; }, "High"},
      {"canvas disabled", [&] { top->enabled = false; }, "Low"},
      {"canvas enabled", [&] { top->enabled = true; }, "High"},
      {"deactivated", [&] { high.Owner().SetActive(false); }, "Low"},
      {"reactivated", [&] { high.Owner().SetActive(true); }, "High"},
      {"moved to the top canvas",
       [&] { low.GetTransform().SetParent(&top->GetTransform(), false); }, "Low"},
      {"last sibling", [&] { high.GetTransform().SetAsLastSibling(); }, "High"},
      {"added under an inactive object",
       [&] {
         folder = CreateUiObject(scene, "Folder", &top->GetTransform());
         folder->SetActive(false);
         late = &ImageBox("Late", &folder->GetTransform(), {0.5f, 0.5f}, {100, 100});
       },
       "High"},
      {"its folder activated", [&] { folder->SetActive(true); }, "Late"},
      {"destroyed", [&] { scene.Destroy(&late->Owner()); }, "High"},
      {"canvas moved under an inactive object",
       [&] { top->GetTransform().SetParent(&shelf->GetTransform(), false); }, ""},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(HitName({360, 640}), step.hit) << step.what;
  }
}

TEST_F(EventSystemTest, CanvasesStackBySortingOrderThenCreation) {
  ImageBox("Base", Root(), {0.5f, 0.5f}, {100, 100});
  Canvas* popup = CreateCanvas(scene, "Popup", 10);
  // First and Second share an order, so the one created later lies on top.
  Canvas* first = CreateCanvas(scene, "First", 5);
  Canvas* second = CreateCanvas(scene, "Second", 5);
  for (Canvas* c : {popup, first, second}) {
    ImageBox(c->Owner().name + "Image", &c->GetTransform(), {0.5f, 0.5f}, {100, 100});
  }
  EXPECT_EQ(HitName({360, 640}), "PopupImage");
  // Below the fixture's own canvas now: at the end the popup is still active, yet Base wins over
  // it.
  popup->sortingOrder = -1;
  EXPECT_EQ(HitName({360, 640}), "SecondImage");
  second->Owner().SetActive(false);
  EXPECT_EQ(HitName({360, 640}), "FirstImage");
  first->enabled = false;
  EXPECT_EQ(HitName({360, 640}), "Base");
}

TEST_F(EventSystemTest, GroupsDecideWhatCatchesAndWhatClicks) {
  struct Case {
    const char* name;
    float alpha;
    bool blocks, interactable;
    bool captured;
    std::vector<std::string> clicks;
  };
  // An overlay over the button, in a group; the overlay is itself a button.
  const Case cases[] = {
      {"taps pass through", 1.0f, false, true, true, {"Below"}},
      {"invisible still blocks", 0.0f, true, true, true, {"Overlay"}},
      {"not interactable", 1.0f, true, false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks.clear();
    GameObject* layer = CreateUiObject(scene, "Layer", Root());
    MakeButton("Below", &layer->GetTransform(), {0, 0});
    GameObject* holder = CreateUiObject(scene, "Holder", &layer->GetTransform());
    auto* group = holder->AddComponent<CanvasGroup>();
    group->alpha = c.alpha;
    group->blocksRaycasts = c.blocks;
    group->interactable = c.interactable;
    Button& overlay = MakeButton("Overlay", &holder->GetTransform(), {0, 0}, {400, 400});

    input.FeedPointerDown({360, 640});
    Frame();
    EXPECT_EQ(input.CapturedByInterface(), c.captured);
    EXPECT_FALSE(input.WorldPointerDown());
    // The overlay shows as pressed only in the case where it will also be clicked.
    EXPECT_EQ(overlay.IsPressed(), c.clicks == std::vector<std::string>{"Overlay"});
    input.FeedPointerUp({360, 640});
    Frame();
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_FALSE(overlay.IsPressed());
    // Removes both buttons before the next case; otherwise the old layer would lie under the new
    // one and could catch a tap that passes through.
    scene.Destroy(layer);
    Frame();
  }
}

TEST_F(EventSystemTest, OnlyTheNearestButtonReceivesThePress) {
  Button& outer = MakeButton("Outer", Root(), {0, 0}, {400, 400});
  Button& inner = MakeButton("Inner", &outer.GetTransform(), {0, 0}, {100, 100});
  inner.interactable = false;
  Tap({360, 640});
  EXPECT_TRUE(clicks.empty());  // the disabled inner button does not hand the tap to its parent
  // Outer reaches from 160 to 560 across and Inner from 310 to 410, so 510 is on Outer alone.
  Tap({360 + 150, 640});
  EXPECT_EQ(clicks, std::vector<std::string>{"Outer"});
  EXPECT_EQ(events.LastClicked(), &outer.Owner());
}

TEST_F(EventSystemTest, RotatedAndScaledElementsCatchByTheirOwnRect) {
  Button& button = MakeButton("Bar", Root(), {0, 0}, {200, 40});
  button.GetTransform().SetLocalEulerAngles({0, 0, 90});  // now 40 wide and 200 tall
  button.GetTransform().SetLocalScale({1.5f, 1.5f, 1});   // 60 wide, 300 tall
  struct Case {
    glm::vec2 offset;
    bool hit;
  };
  // The bar now reaches 30 to each side and 150 up and down, so the points lie 5 inside or outside
  // those edges. The last one, 100 to the side, would be a hit if the rotation were ignored.
  const Case cases[] = {
      {{0, 145}, true},  {{0, -145}, true}, {{25, 0}, true},
      {{0, 155}, false}, {{35, 0}, false},  {{100, 0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HitName(glm::vec2(360, 640) + c.offset), c.hit ? "Bar" : "")
        << c.offset.x << "," << c.offset.y;
  }
}

TEST_F(EventSystemTest, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
  Button& a = MakeButton("A", Root(), {0, -200});
  MakeButton("B", Root(), {0, 200});
  ImageBox("Icon", &a.GetTransform(), {0, 0.5f}, {40, 40});
  // A begins at 260 across. The icon is centred on that edge, so 255 is outside A's own rect and
  // reaches A only through its child.
  const glm::vec2 onA{360, 440}, onB{360, 840}, onIcon{255, 440}, onNothing{20, 20};

  input.FeedPointerDown(onA);
  Frame();
  EXPECT_TRUE(a.IsPressed());
  input.FeedPointerMove(onB);
  Frame();
  EXPECT_TRUE(a.IsPressed());  // held while the pointer wanders
  input.FeedPointerUp(onB);
  Frame();
  EXPECT_FALSE(a.IsPressed());
  EXPECT_TRUE(clicks.empty());

  // The release must find the button that was pressed: ending on another button clicks neither of
  // them, and ending on nothing clicks nothing.
  Tap(onB, onA);
  Tap(onA, onNothing);
  EXPECT_TRUE(clicks.empty());
  Tap(onA, onIcon);  // a graphic inside the button counts as the button
  Tap(onB);
  EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(events.LastClicked()->name, "B");
}

TEST_F(EventSystemTest, ButtonMadeUnusableDuringThePressDoesNotClick) {
  Button& button = MakeButton("Play", Root(), {0, 0});
  input.FeedPointerDown({360, 640});
  Frame();
  // Changed between the press and the release, so being usable at the press is not enough for a
  // click.
  button.interactable = false;
  input.FeedPointerUp({360, 640});
  Frame();
  EXPECT_TRUE(clicks.empty());

  input.FeedPointerDown({360, 640});
  Frame();
  button.interactable = true;
  scene.Destroy(&button.Owner());
  input.FeedPointerUp({360, 640});
  Frame();
  EXPECT_TRUE(clicks.empty());
  // A pointer kept here would refer to the destroyed button.
  EXPECT_EQ(events.PressedButton(), nullptr);
}

TEST_F(EventSystemTest, APressOnTheInterfaceIsHiddenFromTheWorld) {
  // A plain image without a button is enough to take a press away from the world.
  ImageBox("Panel", Root(), {0.5f, 0.5f}, {200, 200});

  input.FeedPointerDown({20, 20});  // nothing there: the board gets it
  Frame();
  EXPECT_TRUE(input.WorldPointerDown());
  input.FeedPointerUp({20, 20});
  Frame();
  EXPECT_TRUE(input.WorldPointerUp());

  input.FeedPointerDown({360, 640});
  Frame();
  // The plain pointer state still reports the press; only the world's view of it is hidden.
  EXPECT_TRUE(input.PointerDown());
  EXPECT_FALSE(input.WorldPointerDown());
  // The same empty spot gave the world its press above. Who owns a press is settled when it goes
  // down and holds until it is released.
  input.FeedPointerMove({20, 20});
  Frame();
  EXPECT_FALSE(input.WorldPointerHeld());  // dragging off the panel does not hand it over
  input.FeedPointerUp({20, 20});
  Frame();
  // The release follows the press: it shows in the plain state and stays hidden from the world, so
  // the world never sees a release without its press.
  EXPECT_TRUE(input.PointerUp());
  EXPECT_FALSE(input.WorldPointerUp());
}

TEST_F(EventSystemTest, ATapRightAfterAResizeHitsTheNewLayout) {
  RectTransform& corner = Box("Corner", Root(), {1, 1}, {100, 100}, {-50, -50});
  Button& button = MakeButton("Settings", &corner.GetTransform(), {0, 0}, {100, 100});
  services.screen = {1280, 720};  // rotated, and the canvas has not updated yet
  const float s = 720.0f / 1280.0f;
  input.FeedPointerDown({1280 - 50 * s, 720 - 50 * s});
  // Calls the two input steps by hand instead of running a whole frame, so the event system itself
  // has to bring the layout up to date before it looks for a hit. The point is about (1252, 692),
  // which the old 720-wide layout did not reach.
  input.BeginFrame();
  events.Process(scene, input);
  EXPECT_FALSE(input.WorldPointerDown());
  EXPECT_TRUE(button.IsPressed());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Buttons drawn smaller than a thumb, on a panel, at 2 pixels per point (a 96 px target).
class SmallButtonTest : public EventSystemTest {
 protected:
  // At this density a 40 pixel button takes presses up to (96 - 40) / 2 = 28 pixels beyond each
  // edge.
  void SetUp() override { services.metrics.pixelsPerPoint = 2.0f; }
};

TEST_F(SmallButtonTest, ASmallButtonTakesPressesBesideItUnlessSomethingNearerOrAboveDoes) {
  ImageBox("Panel", Root(), {0.5f, 0.5f}, {600, 600});
  MakeButton("Plus", Root(), {0, 0}, {40, 40});       // 340..380 across, 620..660 up
  MakeButton("Close", Root(), {70, 0}, {40, 40});     // 410..450 across: targets overlap
  MakeButton("Wide", Root(), {0, -200}, {300, 120});  // large enough already
  MakeButton("Left", Root(), {-140, 0}, {40, 40});
  // Left's target runs from 172 to 268 across and the cover from 240 to 280, so 255 lies in both.
  // A graphic really under the point and drawn later beats the enlarged target.
  ImageBox("Cover", Root(), {0.5f, 0.5f}, {40, 40}, {-100, 0});  // drawn above Left's target
  Frame();
  struct Case {
    glm::vec2 point;
    const char* hit;
  };
  // Where two targets overlap, the distance to the button's edge decides: 390 is 10 from Plus and
  // 20 from Close, while 402 is 22 from Plus and 8 from Close.
  const Case cases[] = {
      {{360, 640}, "Plus"},   // on it
      {{360, 598}, "Plus"},   // 22 px below: inside the 96 px target
      {{360, 590}, "Panel"},  // 30 px below: outside it
      {{390, 640}, "Plus"},   // between the two, nearer Plus
      {{402, 640}, "Close"},  // between the two, nearer Close
      {{360, 506}, "Panel"},  // just above the wide button: no growth
      {{255, 640}, "Cover"},  // drawn above Left, beside it
      {{212, 640}, "Left"},   // beside Left, away from the cover
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HitName(c.point), c.hit) << c.point.x << "," << c.point.y;
  }
  // Both the press and the release are beside the button, and it still counts as a full click.
  Tap({360, 598});
  // At 392 Plus is nearer, 12 against 18, and at 405 Close is, 5 against 25, so the release finds
  // another button than the press did.
  Tap({392, 640}, {405, 640});  // pressed on Plus's side, released on Close's: no click
  EXPECT_EQ(clicks, (std::vector<std::string>{"Plus"}));
}

}  // namespace
}  // namespace engine
