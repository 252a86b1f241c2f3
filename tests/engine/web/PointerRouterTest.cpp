/*
 * Feeds browser touch and mouse events to a pointer router and checks what the game's input
 * reports frame by frame. The router converts page points to device pixels, follows one pointer at
 * a time and returns whether it used the event. Events can arrive several to a frame, so the tests
 * poll further frames to see presses and releases in turn. A separate table checks the mapping of
 * browser key codes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/web/KeyCodes.h"
#include "engine/web/PointerRouter.h"

namespace engine {
namespace {

using Touch = PointerRouter::Touch;

// A phone page: 390 x 844 CSS pixels drawn at three device pixels each.
class PointerRouterTest : public ::testing::Test {
 protected:
  PointerRouterTest() { router.SetCanvas(390.0, 844.0, 1170, 2532); }

  // What one frame of the game sees.
  struct Seen {
    bool down, held, up;
    glm::vec2 at;
  };
  Seen Frame() {
    // BeginFrame has to come first: it turns the events fed since the last frame into the state
    // read below.
    input.BeginFrame();
    return {input.PointerDown(), input.PointerHeld(), input.PointerUp(), input.PointerPosition()};
  }

  Input input;
  PointerRouter router{input};
};

TEST_F(PointerRouterTest, PagePointsBecomeDevicePixelsFromTheBottomLeft) {
  EXPECT_EQ(router.ToScreen(0.0, 0.0), glm::vec2(0.0f, 2532.0f));
  EXPECT_EQ(router.ToScreen(390.0, 844.0), glm::vec2(1170.0f, 0.0f));
  // Both axes scale by 3 (1170 / 390 and 2532 / 844), and y is flipped: 2532 - 200 * 3 = 1932.
  EXPECT_EQ(router.ToScreen(100.0, 200.0), glm::vec2(300.0f, 1932.0f));
  // A buffer rounded to whole pixels scales by its own size, not by the nominal ratio.
  router.SetCanvas(411.0, 731.0, 1079, 1919);
  // A ratio of 2.625, for example, would give 411 * 2.625 = 1078.875 and miss the buffer's edge.
  EXPECT_FLOAT_EQ(router.ToScreen(411.0, 0.0).x, 1079.0f);
  EXPECT_FLOAT_EQ(router.ToScreen(0.0, 731.0).y, 0.0f);
}

TEST_F(PointerRouterTest, TheFirstFingerIsThePointerAndOthersAreIgnoredUntilItLifts) {
  const Touch first{7, 100.0, 200.0}, second{9, 300.0, 400.0};
  EXPECT_TRUE(router.TouchStart(std::vector{first}, 0.0));
  Seen s = Frame();
  EXPECT_TRUE(s.down);
  EXPECT_EQ(s.at, glm::vec2(300.0f, 1932.0f));

  EXPECT_FALSE(router.TouchStart(std::vector{second}, 10.0)) << "a second finger";
  EXPECT_FALSE(router.TouchMove(std::vector<Touch>{{9, 310.0, 400.0}}));
  // The tracked finger is found by its id, not by its place in the list: finger 7 comes second,
  // and 110 * 3 = 330.
  EXPECT_TRUE(router.TouchMove(std::vector<Touch>{{9, 310.0, 400.0}, {7, 110.0, 200.0}}));
  s = Frame();
  EXPECT_TRUE(s.held);
  EXPECT_FALSE(s.down);
  EXPECT_EQ(s.at, glm::vec2(330.0f, 1932.0f));

  EXPECT_FALSE(router.TouchEnd(std::vector{second}, 20.0)) << "the second finger lifting";
  EXPECT_TRUE(Frame().held);
  EXPECT_TRUE(router.TouchEnd(std::vector<Touch>{{7, 120.0, 210.0}}, 30.0));
  s = Frame();
  EXPECT_TRUE(s.up);
  // The release uses the lifting point itself, (120 * 3, 2532 - 210 * 3), although no move to it
  // was sent.
  EXPECT_EQ(s.at, glm::vec2(360.0f, 1902.0f));

  // Once the pointer has lifted, the next finger down is the pointer.
  EXPECT_TRUE(router.TouchStart(std::vector{second}, 40.0));
  EXPECT_TRUE(Frame().down);
}

TEST_F(PointerRouterTest, ATapIsOnePressEvenWhenTheBrowserEchoesItAsMouseEvents) {
  router.TouchStart(std::vector<Touch>{{1, 50.0, 50.0}}, 1000.0);
  router.TouchEnd(std::vector<Touch>{{1, 50.0, 50.0}}, 1080.0);
  // This comes 20 ms after the finger lifted at 1080, which is inside the echo window.
  EXPECT_FALSE(router.MouseDown(0, 50.0, 50.0, 1100.0));
  EXPECT_FALSE(router.MouseUp(0, 50.0, 50.0));
  int presses = 0;
  // The whole tap happened before any frame, so several frames are polled to catch a second press
  // that might be queued.
  for (int f = 0; f < 4; ++f) presses += Frame().down ? 1 : 0;
  EXPECT_EQ(presses, 1);
  // Long after the last touch, the mouse is a pointer again.
  EXPECT_TRUE(router.MouseDown(0, 50.0, 50.0, 1080.0 + PointerRouter::MOUSE_ECHO_MS + 1.0));
  EXPECT_TRUE(Frame().down);
}

TEST_F(PointerRouterTest, TheMainMouseButtonIsThePointerUntilAFingerTakesOver) {
  EXPECT_FALSE(router.MouseDown(2, 10.0, 10.0, 0.0)) << "the right button";
  EXPECT_FALSE(router.MouseMove(20.0, 10.0)) << "a hover";
  EXPECT_TRUE(router.MouseDown(0, 10.0, 10.0, 0.0));
  EXPECT_TRUE(router.MouseMove(20.0, 10.0));
  EXPECT_TRUE(Frame().down);
  EXPECT_FALSE(router.MouseUp(2, 20.0, 10.0));
  EXPECT_TRUE(Frame().held);

  // A finger while the button is held ends the mouse press first.
  EXPECT_TRUE(router.TouchStart(std::vector<Touch>{{3, 100.0, 100.0}}, 50.0));
  EXPECT_FALSE(router.MouseUp(0, 20.0, 10.0));
  Seen s = Frame();
  EXPECT_TRUE(s.up);
  // The mouse press ends at its own last point, (20, 10), not at the finger. The finger's press
  // follows one frame later, so the game sees a full release in between.
  EXPECT_EQ(s.at, glm::vec2(60.0f, 2502.0f));
  s = Frame();
  EXPECT_TRUE(s.down);
  EXPECT_EQ(s.at, glm::vec2(300.0f, 2232.0f));
}

TEST(KeyCodesTest, MapsTheGameKeysAndLeavesTheRestToTheBrowser) {
  struct Case {
    const char* code;
    bool mapped;
    Key key;
  };
  // "Keya", "Key" and "KeyAB" check that a letter code needs exactly one capital after the prefix.
  const Case cases[] = {
      {"KeyA", true, Key::A},        {"KeyZ", true, Key::Z},      {"Space", true, Key::SPACE},
      {"Escape", true, Key::ESCAPE}, {"Enter", true, Key::ENTER}, {"NumpadEnter", true, Key::ENTER},
      {"Keya", false, Key::COUNT},   {"Key", false, Key::COUNT},  {"KeyAB", false, Key::COUNT},
      {"Digit1", false, Key::COUNT}, {"F5", false, Key::COUNT},   {"", false, Key::COUNT}};
  for (const Case& c : cases) {
    Key key = Key::COUNT;
    EXPECT_EQ(KeyFromCode(c.code, key), c.mapped) << c.code;
    EXPECT_EQ(key, c.key) << c.code;
  }
}

}  // namespace
}  // namespace engine
