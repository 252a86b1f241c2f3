/*
 * Plays the lucky wheel and the settings panel on the started home screen and checks what the
 * player sees, what is paid and what is saved. The wheel tests open the view, tap its buttons and
 * compare the wallet before and after; reading the wallet through Saved also checks that the save
 * and the game manager agree. The settings tests tap switches and links and read the audio state,
 * the save and the app's list of opened addresses. Spins and view changes need game time, so the
 * wheel tests wait with Seconds before reading a result, while a switch or link is checked
 * straight after its tap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "game/managers/AudioManager.h"
#include "game/scene/UiPaths.h"
#include "game/views/LuckyWheelView.h"
#include "game/views/SettingView.h"
#include "tests/game/rewards/RewardsFixture.h"
#include "tests/support/UiGeometry.h"

namespace {

using game::LuckyWheelView;
using game::SettingView;
using rewardtest::Stock;

constexpr const char* FREE_SPIN = game::UiPaths::LUCKY_WHEEL_FREE_SPIN;
constexpr const char* AD_SPIN = game::UiPaths::LUCKY_WHEEL_AD_SPIN;
constexpr const char* DONE = game::UiPaths::LUCKY_WHEEL_DONE;
constexpr const char* NO_THANKS = game::UiPaths::LUCKY_WHEEL_CLOSE;

class LuckyWheelTest : public rewardtest::RewardsFixture {
 protected:
  LuckyWheelView& Wheel() { return *Ui().luckyWheelView; }
  // As the win view opens it.
  void OpenWheel() {
    // InitView draws the spin order for this showing, so it has to run before the view is shown
    // and the first spin is taken.
    Wheel().InitView();
    Wheel().ShowView();
    Seconds(0.2);
  }
  // The wheel's turn about z in degrees. The angle can come back a whole turn away from the
  // expected one, so compare it modulo 360: 359.8 against a target of 0 must count as 0.2 off,
  // which std::remainder gives as -0.2.
  float WheelAngle() { return Wheel().rootItemTrans->GetTransform().LocalEulerAngles().z; }
  // Which buttons are offered: free, ad, done, no-thanks.
  std::array<bool, 4> Offered() {
    return {Active(FREE_SPIN), Active(AD_SPIN), Active(DONE), Active(NO_THANKS)};
  }
};

// Takes one free spin and then five paid by advertisements. Because no segment may come twice, the
// six spins must cover the wheel, and the total gain is the same whatever order was drawn.
TEST_F(LuckyWheelTest, SixSpinsLandOnEverySegmentOnceAndPayTheWholeWheel) {
  StartHome();
  OpenWheel();
  EXPECT_EQ(Offered(), (std::array<bool, 4>{true, false, false, true}));
  EXPECT_FALSE(Active(Wheel().resultObject.Get()));

  // Taken before the first tap, so that the gain at the end covers all six spins.
  const Stock before = Saved();
  std::set<int> landed;
  for (int spin = 0; spin < LuckyWheelView::SEGMENT_COUNT; ++spin) {
    SCOPED_TRACE(spin);
    if (spin == 0) {
      ASSERT_TRUE(harness->Tap(FREE_SPIN).ok());
    } else {
      ASSERT_TRUE(harness->Tap(AD_SPIN).ok());
      // An advertised spin starts only once the advertisement has closed and its reward has
      // arrived, so the state of the wheel is read after this.
      WatchAd();
    }
    // The result is already fixed when the wheel starts to turn; the checks after the stop compare
    // the highlight, the angle and the amount with this index.
    const int segment = Wheel().ResultIndex();
    EXPECT_EQ(Wheel().SpinsLeft(), LuckyWheelView::SEGMENT_COUNT - 1 - spin);
    EXPECT_EQ(Offered(), (std::array<bool, 4>{false, false, false, false}))
        << "nothing can be pressed while the wheel turns";
    // Stops 0.3 s short of the end, where the highlight must still be off. The next wait of 0.5 s
    // goes 0.2 s past the end, so the two checks bracket the moment the wheel stops.
    Seconds(LuckyWheelView::SPIN_SECONDS - 0.3);
    EXPECT_FALSE(Active(Wheel().selectObjList[segment].Get())) << "still turning";
    Seconds(0.5);
    EXPECT_TRUE(landed.insert(segment).second) << "segment " << segment << " came twice";
    EXPECT_TRUE(Active(Wheel().resultObject.Get()));
    // Highlights add up over a showing: after the third spin three segments are lit, not just the
    // newest.
    for (int s : landed) EXPECT_TRUE(Active(Wheel().selectObjList[s].Get())) << s;
    // The segment won stands under the pointer.
    EXPECT_NEAR(std::remainder(WheelAngle() - LuckyWheelView::SEGMENT_DEGREES * segment, 360.0f),
                0.0f, 0.5f);
    EXPECT_EQ(Wheel().rewardValueTxt->text,
              LuckyWheelView::AmountText(LuckyWheelView::SEGMENTS[segment]));
    // After spins 0 to 4 the player may watch another advertisement or decline; after spin 5 there
    // is nothing left to win, so only the done button is offered.
    const bool last = spin == LuckyWheelView::SEGMENT_COUNT - 1;
    EXPECT_EQ(Offered(), (std::array<bool, 4>{false, !last, last, !last}));
  }
  EXPECT_EQ(Gain(before, Saved()), (Stock{35, 1, 1, 1}));

  ASSERT_TRUE(harness->Tap(DONE).ok());
  Seconds(0.2);
  EXPECT_FALSE(Wheel().isShow);
}

TEST_F(LuckyWheelTest, AWheelWonAgainIsANewShowingWithAFreeSpin) {
  StartHome();
  OpenWheel();
  ASSERT_TRUE(harness->Tap(FREE_SPIN).ok());
  Seconds(LuckyWheelView::SPIN_SECONDS + 0.2);
  // The wallet with the first prize already in it, so the later comparison shows whether closing
  // the view pays a second time.
  const Stock afterOne = Saved();
  ASSERT_TRUE(harness->Tap(NO_THANKS).ok());
  Seconds(0.2);
  EXPECT_FALSE(Wheel().isShow);
  EXPECT_EQ(Saved(), afterOne) << "closing pays nothing more";

  OpenWheel();
  EXPECT_EQ(Wheel().SpinsLeft(), LuckyWheelView::SEGMENT_COUNT);
  EXPECT_EQ(Wheel().SpinOrder().size(), static_cast<size_t>(LuckyWheelView::SEGMENT_COUNT));
  EXPECT_EQ(Offered(), (std::array<bool, 4>{true, false, false, true}));
  EXPECT_FALSE(Active(Wheel().resultObject.Get()));
  for (const auto& highlight : Wheel().selectObjList) EXPECT_FALSE(Active(highlight.Get()));
}

// InitView alone draws a new order, so 1200 showings can be sampled without spinning or waiting.
TEST_F(LuckyWheelTest, TheOrderOfAShowingIsAFairPermutation) {
  StartHome();
  constexpr int SHOWINGS = 1200;
  // Counts of the segment drawn first, and of each pair of first and second segments. The second
  // table catches a draw whose first place is even but whose next place depends on it.
  int first[6] = {};
  int second[6][6] = {};
  for (int i = 0; i < SHOWINGS; ++i) {
    Wheel().InitView();
    const std::vector<int>& order = Wheel().SpinOrder();
    ASSERT_EQ(std::set<int>(order.begin(), order.end()), (std::set<int>{0, 1, 2, 3, 4, 5}));
    ++first[order[0]];
    ++second[order[0]][order[1]];
  }
  // Expected 200 each; a bias such as never drawing the last position falls far outside.
  for (int s = 0; s < 6; ++s) {
    EXPECT_GT(first[s], 140) << s;
    EXPECT_LT(first[s], 260) << s;
    // A segment cannot follow itself in a permutation, so the diagonal stays at zero.
    EXPECT_EQ(second[s][s], 0);
    for (int t = 0; t < 6; ++t) {
      if (t != s) {
        // There are 30 ordered pairs, so each is expected 1200 / 30 = 40 times; the low bound of
        // 10 leaves wide room for chance.
        EXPECT_GT(second[s][t], 10) << s << " then " << t;
      }
    }
  }
}

class SettingsTest : public rewardtest::RewardsFixture {
 protected:
  SettingView& Settings() { return *Ui().settingView; }
  game::AudioManager& Audio() { return app->Audio(); }
  void OpenSettings() {
    Settings().ShowView();
    Seconds(0.2);
  }
  // True only when exactly the right one of the two pictures is active. Both on or both off fails
  // for either state.
  bool SwitchShows(const engine::Handle<engine::GameObject>& on,
                   const engine::Handle<engine::GameObject>& off, bool state) {
    return Active(on.Get()) == state && Active(off.Get()) == !state;
  }
};

TEST_F(SettingsTest, SwitchesShowTheCurrentStateAndEveryPressIsSaved) {
  StartHome();
  Audio().SetSound(false);  // changed elsewhere before the settings open
  OpenSettings();
  SettingView& view = Settings();
  EXPECT_TRUE(SwitchShows(view.musicOn, view.musicOff, true));
  EXPECT_TRUE(SwitchShows(view.soundOn, view.soundOff, false));
  EXPECT_TRUE(SwitchShows(view.vibrationOn, view.vibrationOff, true));
  EXPECT_EQ(view.txtVersionNumber->text,
            std::string(SettingView::VERSION_PREFIX) + runtime->App().Version());

  // The state is held as a pointer into the audio manager, so each check after a tap reads the
  // live value and not a copy from before it.
  const struct {
    const char* path;
    const char* key;
    int* state;
    engine::Handle<engine::GameObject>* on;
    engine::Handle<engine::GameObject>* off;
  } switches[] = {
      {game::UiPaths::SETTING_MUSIC, game::AudioManager::MUSIC_KEY, &Audio().musicState,
       &view.musicOn, &view.musicOff},
      {game::UiPaths::SETTING_SOUND, game::AudioManager::SOUND_KEY, &Audio().soundState,
       &view.soundOn, &view.soundOff},
      {game::UiPaths::SETTING_VIBRATION, game::AudioManager::HAPTIC_KEY, &Audio().hapticState,
       &view.vibrationOn, &view.vibrationOff},
  };
  // Each switch is tapped twice and ends where it began. Sound starts at 0 here: the first tap
  // makes it 1 in memory and in the save, the second brings both back to 0.
  for (const auto& s : switches) {
    SCOPED_TRACE(s.path);
    const int start = *s.state;
    const int sounds = ButtonSounds();
    ASSERT_TRUE(harness->Tap(s.path).ok());
    EXPECT_EQ(*s.state, start == 0 ? 1 : 0);
    EXPECT_EQ(save->GetInt(s.key), *s.state);
    EXPECT_TRUE(SwitchShows(*s.on, *s.off, *s.state != 0));
    ASSERT_TRUE(harness->Tap(s.path).ok());
    EXPECT_EQ(*s.state, start);
    EXPECT_EQ(save->GetInt(s.key), start);
    EXPECT_TRUE(SwitchShows(*s.on, *s.off, start != 0));
    EXPECT_EQ(ButtonSounds(), sounds) << "the switches play no button sound of their own";
  }
}

TEST_F(SettingsTest, LinkButtonsOpenTheirAddressesAndQuitAsksThePlatform) {
  StartHome();
  OpenSettings();
  SettingView& view = Settings();
  ASSERT_FALSE(view.androidGameUrl.empty()) << "the addresses come from the content";
  view.contactUrl.clear();  // a link not set yet still answers the press
  const struct {
    const char* path;
    std::string url;
  } links[] = {
      {game::UiPaths::SETTING_RATE, view.androidGameUrl},
      {game::UiPaths::SETTING_TERMS, view.termUrl},
      {game::UiPaths::SETTING_PRIVACY, view.privacyUrl},
      {game::UiPaths::SETTING_CONTACT, ""},
  };
  for (const auto& link : links) {
    SCOPED_TRACE(link.path);
    const int sounds = ButtonSounds();
    // Counted anew for each link, so the check sees the address opened by this tap and not one
    // left by an earlier link.
    const size_t opened = runtime->App().OpenedUrls().size();
    ASSERT_TRUE(harness->Tap(link.path).ok());
    EXPECT_EQ(ButtonSounds(), sounds + 1);
    if (!link.url.empty()) {
      ASSERT_EQ(runtime->App().OpenedUrls().size(), opened + 1);
      EXPECT_EQ(runtime->App().OpenedUrls().back(), link.url);
    }
  }
  // Checked before the tap, so that the request seen afterwards can only come from the quit
  // button.
  EXPECT_FALSE(runtime->App().QuitRequested());
  ASSERT_TRUE(harness->Tap(game::UiPaths::SETTING_QUIT).ok());
  EXPECT_TRUE(runtime->App().QuitRequested());
}

// A browser tab cannot close itself: where the app cannot quit there is no quit button, and the
// panel closes up so that no gap is left where it would be.
TEST_F(SettingsTest, TheQuitButtonIsOfferedOnlyWhereTheAppCanQuit) {
  constexpr const char* QUIT = game::UiPaths::SETTING_QUIT;
  constexpr const char* TRANSFER = game::UiPaths::SETTING_TRANSFER;
  constexpr const char* PANEL = "UI/SettingView/Panel";
  // Without the quit button the last row's other button takes its place: no gap is left.
  std::map<bool, engine::UiRect> lastRow;
  // The case without quitting runs on both sides of the other one, so the layout is checked both
  // when the button goes away and when it comes back.
  for (bool quits : {false, true, false}) {
    SCOPED_TRACE(quits ? "can quit" : "cannot quit");
    // Set before StartHome, because each pass starts the game again with this value.
    canQuit = quits;
    StartHome();
    OpenSettings();
    Seconds(0.5);
    EXPECT_EQ(Active(QUIT), quits);
    const engine::UiRect panel = testsupport::WorldRect(*harness->Find(PANEL));
    engine::UiRect row = testsupport::WorldRect(*harness->Find(TRANSFER));
    if (quits) {
      const engine::UiRect quit = testsupport::WorldRect(*harness->Find(QUIT));
      // Joins the two buttons into one span from the left edge of quit to the right edge of the
      // other. With quit at 10 and the other at 60, 40 wide, the width is 60 + 40 - 10 = 90. The
      // width must be worked out before row.x is overwritten.
      row.width = row.x + row.width - quit.x;
      row.x = quit.x;
    }
    // Stored relative to the panel, since the panel itself may change size or place between the
    // two cases.
    lastRow[quits] = {row.x - panel.x, row.y - panel.y, row.width, row.height};
    EXPECT_EQ(harness->Tap(QUIT).ok(), quits);
    EXPECT_EQ(runtime->App().QuitRequested(), quits);
    Settings().HideView();
    Seconds(0.5);
  }
  EXPECT_NEAR(lastRow[false].x, lastRow[true].x, 1.0f);
  EXPECT_NEAR(lastRow[false].y, lastRow[true].y, 1.0f);
  EXPECT_NEAR(lastRow[false].width, lastRow[true].width, 1.0f);
}

}  // namespace
