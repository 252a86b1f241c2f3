/*
 * Checks the player's settings from the switch in the settings view through the save to what is
 * seen on the screen. The switches for reduced motion, larger text and left-handed play are tapped
 * or set directly, and some tests restart the game to prove that the saved value is read back. The
 * motion tests are tables of effects, each run with full and with reduced motion: one times how
 * long a move takes, the other samples how far a value swings. The layout tests measure laid-out
 * texts and rects in world space. The tests begin by starting the home screen or a level, and a
 * motion setting is put in place before the effect is set off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/render/ParticleLibrary.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/art/EffectArt.h"
#include "game/data/Sprites.h"
#include "game/gameplay/BoardContext.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/gameplay/ClearVfx.h"
#include "game/gameplay/ShelfController.h"
#include "game/gameplay/WaresController.h"
#include "game/managers/PlayerSettings.h"
#include "game/scene/UiPaths.h"
#include "game/views/CoinView.h"
#include "game/views/FlyingStarRoot.h"
#include "game/views/GameLoadingView.h"
#include "game/views/GameView.h"
#include "game/views/HomeView.h"
#include "game/views/LuckyWheelView.h"
#include "game/views/RewardVictoryView.h"
#include "game/views/SettingView.h"
#include "game/views/SliderView.h"
#include "game/views/StoreView.h"
#include "game/views/WinView.h"
#include "tests/game/rewards/RewardsFixture.h"
#include "tests/support/UiGeometry.h"

namespace {

using game::PlayerSettings;
using game::SettingView;

class PlayerSettingsTest : public rewardtest::RewardsFixture {
 protected:
  PlayerSettings& Settings() { return *PlayerSettings::instance; }
  SettingView& View() { return *Ui().settingView; }
  void OpenSettings() {
    ASSERT_TRUE(harness->Tap(game::UiPaths::HOME_SETTINGS).ok());
    Seconds(0.2);
  }
  // Every shown text's laid-out extent that leaves its own rect, by more than rounding.
  std::vector<std::string> Overflows(const std::string& screen) {
    std::vector<std::string> found;
    for (engine::Text* text : runtime->GetScene().FindObjectsOfType<engine::Text>()) {
      if (text->text.empty() || !text->enabled) continue;
      if (testsupport::LeavesItsRect(*text)) {
        const engine::UiRect b = testsupport::LayOut(*text).bounds;
        const engine::UiRect box = testsupport::WorldRect(text->Owner());
        std::ostringstream out;
        out << screen << ": \"" << text->text << "\" at " << b << " in " << box;
        found.push_back(out.str());
      }
    }
    return found;
  }
};

TEST_F(PlayerSettingsTest, EachSwitchIsSavedAndComesBackAfterARestart) {
  // One row per switch: what to tap, where it is saved, how to read the live value, and the two
  // view objects that show it as on or off. Member pointers are used because the view must be
  // looked up again after each restart.
  const struct {
    const char* path;
    const char* key;
    bool (*read)(const PlayerSettings&);
    engine::Handle<engine::GameObject> SettingView::*on;
    engine::Handle<engine::GameObject> SettingView::*off;
  } switches[] = {
      {game::UiPaths::SETTING_REDUCED_MOTION, PlayerSettings::REDUCED_MOTION_KEY,
       [](const PlayerSettings& s) { return s.motion.reduced; }, &SettingView::reducedMotionOn,
       &SettingView::reducedMotionOff},
      {game::UiPaths::SETTING_LARGER_TEXT, PlayerSettings::LARGER_TEXT_KEY,
       [](const PlayerSettings& s) { return s.largerText; }, &SettingView::largerTextOn,
       &SettingView::largerTextOff},
      {game::UiPaths::SETTING_LEFT_HANDED, PlayerSettings::LEFT_HANDED_KEY,
       [](const PlayerSettings& s) { return s.leftHanded; }, &SettingView::leftHandedOn,
       &SettingView::leftHandedOff},
  };
  StartHome();
  for (const auto& s : switches) {
    SCOPED_TRACE(s.path);
    EXPECT_FALSE(s.read(Settings())) << "off on a first start";
    // On first and off second, since a tap flips the current state. The round thus ends with the
    // switch off, as it began, and tries both saved values, 1 and 0, across a restart.
    for (bool wanted : {true, false}) {
      OpenSettings();
      ASSERT_TRUE(harness->Tap(s.path).ok());
      EXPECT_EQ(s.read(Settings()), wanted);
      EXPECT_EQ(save->GetInt(s.key), wanted ? 1 : 0);
      Restart();
      Seconds(0.2);
      EXPECT_EQ(s.read(Settings()), wanted) << "after a restart";
      OpenSettings();
      // Both objects are checked, so a view that shows on and off together, or neither, fails.
      EXPECT_EQ(Active((View().*s.on).Get()), wanted);
      EXPECT_EQ(Active((View().*s.off).Get()), !wanted);
      // Closed and given time to go, because the next round taps the settings button on the home
      // screen again.
      View().HideView();
      Seconds(0.5);
    }
  }
}

TEST_F(PlayerSettingsTest, TheSystemsReducedMotionIsTakenOnlyOnTheFirstStart) {
  // Must be set before the start, which is when the system's wish is looked at.
  prefersReducedMotion = true;
  StartHome();
  EXPECT_TRUE(Settings().motion.reduced);
  // The system's wish is written to the save on the first start, so from then on it counts like a
  // choice of the player's.
  EXPECT_EQ(save->GetInt(PlayerSettings::REDUCED_MOTION_KEY), 1);
  Settings().SetReducedMotion(false);
  Restart();
  EXPECT_FALSE(Settings().motion.reduced) << "the player's choice outlasts the system's";

  // The opposite case: the system asks for full motion but the save says reduced. With the case
  // above it shows that the saved value wins in both directions.
  prefersReducedMotion = false;
  save->SetInt(PlayerSettings::REDUCED_MOTION_KEY, 1);
  Restart();
  EXPECT_TRUE(Settings().motion.reduced);
}

// Every flight and long move is cut to its reduced share with motion reduced, and runs its full
// length without; the still part of each (a stagger, a hold) is kept.
TEST_F(PlayerSettingsTest, ReducedMotionShortensEveryFlightAndLongMove) {
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced" : "full");
    // A copy of the rule under test, used to work out the expected landing times for this round.
    const game::Motion motion{reduced};
    StartLevel(3, {100});
    Settings().SetReducedMotion(reduced);

    game::CoinView& coins = *Ui().coinView;
    coins.InitView();
    coins.ShowView();
    Manager().AddCoin(50);
    coins.PlayCoinFly();
    // The staggers are waiting time and keep their length; only the flight goes through the motion
    // rule. The same sum is used for the stars below.
    const double coinsLand =
        2.0 * game::CoinView::STAGGER_SECONDS + motion.Flight(game::CoinView::FLIGHT_SECONDS);
    // The counter is read 0.05 seconds before the landing and again 0.05 seconds after it. It must
    // still show the old 100 at the first reading and 150 at the second, which pins the landing to
    // a window of a tenth of a second.
    Seconds(coinsLand - 0.05);
    EXPECT_EQ(coins.coinTxt->text, "100");
    Seconds(0.1);
    EXPECT_EQ(coins.coinTxt->text, "150");

    game::FlyingStarRoot& stars = *Manager().starRoot;
    stars.FlyStars({0.0f, 8.0f, 0.0f}, 2);
    const double starsLand = 2.0 * game::FlyingStarRoot::STAGGER_SECONDS +
                             motion.Flight(game::FlyingStarRoot::FLIGHT_SECONDS);
    Seconds(starsLand - 0.05);
    EXPECT_TRUE(stars.InFlight());
    Seconds(0.1);
    EXPECT_FALSE(stars.InFlight());
  }

  using game::GameLoadingView;
  using game::LuckyWheelView;
  using game::SliderView;
  using game::WinView;
  // Each row starts one move and tells when it is over. The functions look their view up when
  // called rather than keeping a reference, because the game is started anew for each run of a
  // row.
  const struct {
    const char* name;
    bool inLevel;  // else on the home screen
    std::function<void()> start;
    std::function<bool()> done;
    double still;   // seconds that stay as they are
    double flight;  // seconds of moving, shortened
  } moves[] = {
      {"the lucky wheel's spin", false,
       [&] {
         LuckyWheelView& wheel = *Ui().luckyWheelView;
         wheel.InitView();
         wheel.ShowView();
         wheel.FreeSpin();
       },
       [&] { return Ui().luckyWheelView->resultObject->ActiveSelf(); }, 0.0,
       LuckyWheelView::SPIN_SECONDS},
      {"a home page's slide", false, [&] { Ui().homeView->sliderView->ShowNodeByIndex(0); },
       [&] { return Ui().homeView->sliderView->currentState == SliderView::MovingState::IDLE; },
       0.0, SliderView::SLIDE_SECONDS},
      // Into a level: leaving home may show an advert first.
      {"the loading curtain", true, [&] { Ui().gameLoadingView->ShowView(); },
       [&] { return !Ui().gameLoadingView->isShow; }, GameLoadingView::HOLD_SECONDS,
       GameLoadingView::SLIDE_SECONDS},
      {"the win view's stars", false, [&] { Ui().winView->PlayStarFlight(); },
       [&] { return !Ui().winView->starVfx3->ActiveSelf(); }, 2.0 * WinView::STAR_STAGGER_SECONDS,
       WinView::STAR_FLIGHT_SECONDS},
  };
  for (const auto& move : moves) {
    for (bool reduced : {false, true}) {
      SCOPED_TRACE(std::string(move.name) + (reduced ? ", reduced" : ", full"));
      if (move.inLevel) {
        StartLevel(3, {100});
      } else {
        StartHome();
      }
      Settings().SetReducedMotion(reduced);
      move.start();
      int frames = 0;
      // The cap of 600 frames is ten seconds at 60 frames a second. A move that never ends leaves
      // the loop there and fails the time check below instead of hanging the test.
      while (!move.done() && frames < 600) {
        harness->Advance(1);
        ++frames;
      }
      // Only the moving part is scaled; a row's still seconds are added whole in both runs.
      const double share = reduced ? game::Motion::REDUCED_FLIGHT : 1.0;
      const double expected = move.still + share * move.flight;
      // Two and a half frames of slack, about 0.04 seconds, for starting and ending on frame
      // borders. An expected 2 seconds, which is 120 frames, accepts 118 to 122.
      EXPECT_NEAR(frames / 60.0, expected, 2.5 / 60.0);
    }
  }
}

// Every shake, flash, pop and endless loop stands still with motion reduced and moves without.
// Each effect is sampled every frame; how far its value travels is how much it moved.
TEST_F(PlayerSettingsTest, ReducedMotionStillsEveryShakeFlashPopAndLoop) {
  // The test's own set of particle looks, filled by the same registration code, so that it can
  // work out what an effect draws without reading pixels.
  engine::ParticleLibrary looks;
  game::EffectArt::Register(looks);
  // The light (rings and glows) a particle effect draws now, by their summed alpha.
  auto lights = [&looks](const engine::ParticleSystem& effect) {
    // An effect that is not playing counts as dark, so one that is never started with reduced
    // motion passes as still.
    if (!effect.IsPlaying()) return 0.0f;
    EXPECT_TRUE(looks.Has(effect.preset)) << effect.preset;
    std::vector<engine::Particle> drawn;
    // Emits the particles again from the effect's preset, play time and seed. These must come from
    // the effect itself, or the sum would describe another moment of it.
    looks.Emit(effect.preset, effect.PlayTime(), effect.Seed(), drawn);
    float light = 0.0f;
    for (const engine::Particle& p : drawn) {
      const std::string sprite = p.sprite;
      // Sparks and other sprites are left out on purpose: they may keep flying with reduced
      // motion, while rings and glows may not change.
      if (sprite == game::Sprites::GLOW || sprite == game::Sprites::RING) light += p.color.a;
    }
    return light;
  };
  // The first item found at the front of a shelf's first place. Empty list entries and shelves
  // with nothing there are passed over; a board without such an item throws, as there is nothing
  // to return a reference to.
  auto item = [&]() -> game::WaresController& {
    for (const auto& shelf : app->Board().shelfControllerList) {
      if (game::WaresController* front = shelf ? shelf->FrontItem(0) : nullptr) return *front;
    }
    throw std::runtime_error("no goods in a front row");
  };
  auto turn = [](const engine::Handle<engine::RectTransform>& rect) {
    return rect->GetTransform().LocalEulerAngles().z;
  };
  auto size = [](const engine::Transform& t) { return t.LocalScale().x; };
  // Reports cleared triples until the level's goal is reached, then lets the given time pass. The
  // wait decides which part of the win sequence the sampling begins in.
  auto winLevel = [&](double wait) {
    while (Hud().currentCollectWares < Hud().collectWaresMax) Hud().OnTripleCleared();
    Seconds(wait);
  };
  // Seconds from the last cleared triple to the win view: the firework's delay and then the view's
  // own.
  const double winShows = game::GameManager::FIREWORK_DELAY + game::GameManager::WIN_VIEW_DELAY;
  // Shared by the first three rows: playing sets it and sampling reads it, so both deal with the
  // same item. Each run sets it afresh because the level, and its items with it, is started anew.
  game::WaresController* feel = nullptr;
  // Each row sets off one effect and reads one number from it. The seconds say how long to watch,
  // and the last value is the swing that full motion must exceed, so that an effect that does
  // nothing cannot pass as correctly stilled.
  const struct {
    const char* name;
    int level;
    std::function<void()> play;
    std::function<float()> sample;
    double seconds;
    float moves;  // the least it travels with full motion
  } effects[] = {
      {"a refused item's shake", 3, [&] { (feel = &item())->Shake(); },
       [&] { return feel->ShakeDegrees(); }, 0.3, 5.0f},
      {"a dropped item's squash", 3, [&] { (feel = &item())->Land(); },
       [&] { return feel->FeelScale().y; }, 0.3, 0.1f},
      {"a shuffled item's pop", 3, [&] { (feel = &item())->Pop(); },
       [&] { return feel->FeelScale().x; }, 0.4, 0.3f},
      {"the combo callout's pop", 3,
       [&] {
         Hud().combo->AddToCombo();
         Hud().combo->AddToCombo();
       },
       [&] { return size(Hud().combo->callout->GetTransform()); }, 0.3, 0.4f},
      {"the clear's flash", 3, [&] { Manager().clearVfx->PlayClearEffect(); },
       [&] { return Manager().clearVfx->Owner().GetComponent<engine::SpriteRenderer>()->color.a; },
       0.9, 0.9f},
      {"the combo burst's ring of light", 3,
       [&] {
         game::BoardContext::Instance()->events.tripleCleared.Emit({});
         // Checked in both runs: reduced motion takes the light out of the burst but must not drop
         // the burst itself.
         EXPECT_TRUE(Manager().comboVfx->IsPlaying()) << "its sparks still fly";
       },
       [&] { return lights(*Manager().comboVfx); }, 0.5, 0.5f},
      {"the firework's bursts of light", 3, [&] { winLevel(0.0); },
       [&] { return lights(*Manager().winVfx); }, winShows, 0.5f},
      {"the chest's shake", 3,
       [&] {
         Ui().rewardVictoryView->InitView();
         Ui().rewardVictoryView->ShowView();
       },
       [&] { return Ui().rewardVictoryView->boxAnim->GetTransform().LocalEulerAngles().z; },
       game::RewardVictoryView::BURST_AT, 2.0f},
      {"the chest's pop and burst", 3, [&] { Ui().rewardVictoryView->ShowView(); },
       [&] { return size(Ui().rewardVictoryView->boxAnim->GetTransform()); },
       game::RewardVictoryView::OPEN_SECONDS - 0.05, 0.5f},
      {"the chest's offer popping up", 3,
       [&] {
         Ui().rewardVictoryView->ShowView();
         // Begins just after the chest has opened, so that the offer's own pop is what gets
         // sampled.
         Seconds(game::RewardVictoryView::OPEN_SECONDS + 0.02);
       },
       [&] { return size(Ui().rewardVictoryView->rewardItemTrans->GetTransform()); }, 0.3, 0.15f},
      {"the light turning behind the chest", 3, [&] { Ui().rewardVictoryView->ShowView(); },
       [&] { return turn(Ui().rewardVictoryView->raysTrans); }, 1.0, 10.0f},
      {"the win banner's scale-in", 3, [&] { winLevel(winShows - 0.05); },
       [&] { return size(Ui().winView->victoryBanner->GetTransform()); }, 0.3, 0.3f},
      {"the light turning behind the win", 3, [&] { winLevel(winShows + 0.1); },
       [&] { return turn(Ui().winView->lightTrans); }, 1.0, 10.0f},
      // Past its first sweep the hand sweeps again, or rests on the move's end.
      {"the tutorial hand", 1,
       [&] {
         Seconds(game::GameView::TUTORIAL_SHOW_AT + 1.5);
         EXPECT_TRUE(Hud().tutObj->ActiveSelf()) << "the hand still shows the move";
       },
       [&] { return Hud().tutHand->GetTransform().LocalPosition().y; }, 1.0, 20.0f},
  };
  for (const auto& effect : effects) {
    for (bool reduced : {false, true}) {
      SCOPED_TRACE(std::string(effect.name) + (reduced ? ", reduced" : ", full"));
      // A fresh level for each run keeps the rest of an earlier effect out of the samples. The
      // setting comes next and the effect last, so the effect starts under the motion being
      // tested.
      StartLevel(effect.level, {100});
      Settings().SetReducedMotion(reduced);
      effect.play();
      // The first sample is taken before any frame passes, so a value changed by the start of the
      // effect itself is already part of the baseline.
      float low = effect.sample();
      float high = low;
      // Sixty samples a second: half a second gives 30 frames.
      for (int frame = 0; frame < static_cast<int>(effect.seconds * 60.0); ++frame) {
        harness->Advance(1);
        low = std::min(low, effect.sample());
        high = std::max(high, effect.sample());
      }
      // The swing is the distance between the lowest and highest sample, not the path between
      // them: a shake from -4 to 4 degrees measures 8 however often it repeats. Standing still
      // allows only a rounding error.
      if (reduced) {
        EXPECT_NEAR(high - low, 0.0f, 1e-4f) << "from " << low << " to " << high;
      } else {
        EXPECT_GT(high - low, effect.moves) << "from " << low << " to " << high;
      }
    }
  }
}

TEST_F(PlayerSettingsTest, AtLargerTextEveryLabelGrowsYetStaysInItsRect) {
  // Saved before the start, so the larger scale is in force from the first layout of the home
  // screen.
  save->SetInt(PlayerSettings::LARGER_TEXT_KEY, 1);
  StartHome();
  EXPECT_FLOAT_EQ(runtime->GetServices().textScale, PlayerSettings::LARGER_TEXT_SCALE);
  std::vector<std::string> overflows = Overflows("home");
  // A caption with room to spare is drawn larger.
  const auto* caption =
      harness->Find("UI/SettingView/Panel/MusicCaption")->GetComponent<engine::Text>();
  // The laid-out size equals the font size times the full scale, which shows that the text was not
  // shrunk to fit. Without this check, a game that ignored the setting in its layout would pass
  // the overflow checks.
  EXPECT_FLOAT_EQ(testsupport::LayOut(*caption).size,
                  caption->fontSize * PlayerSettings::LARGER_TEXT_SCALE);

  OpenSettings();
  for (const std::string& o : Overflows("settings")) overflows.push_back(o);
  View().HideView();
  Seconds(0.5);
  Ui().storeView->ShowView();
  Seconds(0.5);
  for (const std::string& o : Overflows("store")) overflows.push_back(o);

  StartLevel(12, {100, 1, 1, 1});
  for (const std::string& o : Overflows("level")) overflows.push_back(o);
  ASSERT_TRUE(harness->Tap(game::UiPaths::GAME_PAUSE).ok());
  Seconds(0.5);
  for (const std::string& o : Overflows("pause")) overflows.push_back(o);
  // One failure per label, after all five screens have been visited, so a single run lists
  // everything that needs room.
  for (const std::string& o : overflows) ADD_FAILURE() << o;
}

TEST_F(PlayerSettingsTest, LeftHandedMirrorsTheBoosterBarAndBackAgain) {
  const char* boosters[] = {game::UiPaths::GAME_HINT, game::UiPaths::GAME_SHUFFLE,
                            game::UiPaths::GAME_FREEZE};
  StartLevel(12, {100, 1, 1, 1});
  // The horizontal centres in the order of the paths above: hint, shuffle, freeze. Called again
  // after each change, as the positions move.
  auto centres = [&] {
    std::vector<float> x;
    for (const char* path : boosters) {
      const engine::UiRect r = testsupport::WorldRect(*harness->Find(path));
      x.push_back(r.x + 0.5f * r.width);
    }
    return x;
  };
  const float middle = runtime->GetServices().screen.width * 0.5f;
  const std::vector<float> right = centres();
  // The comparison below means something only if the bar starts in this order, so the test stops
  // here otherwise.
  ASSERT_LT(right.front(), right.back()) << "hint first, freeze last, left to right";

  Settings().SetLeftHanded(true);
  // One frame for the change to reach the layout before it is measured.
  harness->Advance(1);
  const std::vector<float> left = centres();
  for (size_t i = 0; i < left.size(); ++i) {
    SCOPED_TRACE(boosters[i]);
    // Each button must be as far left of the middle as it was right of it, or the reverse. With
    // the middle at 540, a button centred at 240 has to move to 840, 300 away on the other side.
    EXPECT_NEAR(left[i] - middle, middle - right[i], 1.0f);
  }
  // Each booster's name goes with it.
  const engine::UiRect hint = testsupport::WorldRect(*harness->Find(game::UiPaths::GAME_HINT));
  bool named = false;
  for (engine::Text* text : runtime->GetScene().FindObjectsOfType<engine::Text>()) {
    if (text->text != "Hint") continue;
    const engine::UiRect r = testsupport::WorldRect(text->Owner());
    // Compares horizontal centres only, within one unit. A name that stayed behind when its button
    // was mirrored would be off by the whole move.
    named = std::abs(r.x + 0.5f * r.width - (hint.x + 0.5f * hint.width)) < 1.0f;
  }
  EXPECT_TRUE(named) << "the hint's name stays under it";

  Restart(12);
  Manager().PlayLevel();
  Seconds(0.2);
  EXPECT_NEAR(centres().front(), left.front(), 1.0f) << "still mirrored after a restart";
  Settings().SetLeftHanded(false);
  harness->Advance(1);
  // Compared with the positions measured at the very start, so switching back must undo the
  // mirroring fully and not just flip the order.
  EXPECT_NEAR(centres().front(), right.front(), 1.0f);
}

}  // namespace
