/*
 * Checks the timed effects of the game: the loading curtain, the stars that fly to the level's
 * counter, the coin flight and the marker that follows an object. Most tests start an effect,
 * advance the game to just before and just after a key moment, and compare positions, texts or
 * totals at both points. The curtain's reports to the advertising control are observed through the
 * debug log, which DebugLog captures while it is in scope. The arc tests call ArcPoint directly
 * and need no running level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/scene/UiPaths.h"
#include "game/views/CoinView.h"
#include "game/views/FlyingStarRoot.h"
#include "game/views/GameLoadingView.h"
#include "game/views/HomeView.h"
#include "game/views/Star.h"
#include "tests/game/views/ViewFixture.h"

namespace {

using game::FlyingStarRoot;
using game::GAME_STATE;

// Debug lines of the log for the life of the scope.
class DebugLog {
 public:
  // SetSink hands back the sink it replaces, which is kept for the destructor. The lines vector is
  // declared before the sink member, so it already exists when the new sink can first be called.
  // The new sink holds this object's address, so the object must stay where it is.
  DebugLog()
      : level_(engine::Log::MinimumLevel()),
        sink_(engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); })) {
    engine::Log::SetMinimumLevel(engine::LogLevel::DEBUG);
  }
  // Puts the old sink back before the members are destroyed; otherwise the log would go on writing
  // into a vector that is gone.
  ~DebugLog() {
    engine::Log::SetSink(std::move(sink_));
    engine::Log::SetMinimumLevel(level_);
  }
  // Counts lines that contain the text; a line with the text in it twice still counts once.
  int Count(const std::string& text) const {
    int n = 0;
    for (const auto& line : lines) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  std::vector<std::string> lines;

 private:
  engine::LogLevel level_;
  engine::Log::Sink sink_;
};

class LoadingCurtainTest : public viewtest::ViewFixture {};

// The halves stay closed for the first 0.5 s and are 200 units out at 0.75 s: the left one goes
// from -240 to -440, the title's right part from 0 to 200.
TEST_F(LoadingCurtainTest, CoversForASecondAndSlidesApart) {
  StartLevel(3);
  game::GameLoadingView& curtain = *Ui().gameLoadingView;
  curtain.ShowView();
  EXPECT_FLOAT_EQ(curtain.canvasGroup->alpha, 1.0f);
  EXPECT_FLOAT_EQ(curtain.bgLeft->GetTransform().LocalPosition().x, -240.0f);
  EXPECT_FLOAT_EQ(curtain.bgRight->GetTransform().LocalPosition().x, 240.0f);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(curtain.bgLeft->GetTransform().LocalPosition().x, -240.0f);
  Seconds(0.25);
  EXPECT_NEAR(curtain.bgLeft->GetTransform().LocalPosition().x, -440.0f, 0.5f);
  EXPECT_NEAR(curtain.titleRight->GetTransform().LocalPosition().x, 200.0f, 0.5f);
  // Shown again half-way: it closes at once and the first showing no longer opens it.
  curtain.ShowView();
  EXPECT_FLOAT_EQ(curtain.bgLeft->GetTransform().LocalPosition().x, -240.0f);
  // This is 1.5 s after the first showing. Had that one kept its timer, the curtain would have
  // opened and vanished by now.
  Seconds(0.75);
  EXPECT_FLOAT_EQ(curtain.canvasGroup->alpha, 1.0f);
  Seconds(0.25);
  // A full second after the second showing the curtain is invisible and its parts are back in the
  // closed position, ready for the next use.
  EXPECT_FLOAT_EQ(curtain.canvasGroup->alpha, 0.0f);
  EXPECT_FLOAT_EQ(curtain.bgLeft->GetTransform().LocalPosition().x, -240.0f);
  EXPECT_FLOAT_EQ(curtain.titleRight->GetTransform().LocalPosition().x, 0.0f);
}

TEST_F(LoadingCurtainTest, ReportsLeavingHomeAndOpeningOnALevelToTheAdvertisingControl) {
  StartLevel(3);
  // Created after the level has started, so that lines logged by the start do not enter the
  // counts.
  DebugLog log;
  Manager().BackToHome();  // the state is home before the curtain starts
  Seconds(1.1);
  EXPECT_EQ(log.Count("leaving home"), 1);
  EXPECT_EQ(log.Count("opened on a level"), 0);

  ASSERT_TRUE(harness->Tap(game::UiPaths::HOME_PLAY).ok());  // the level starts first
  ASSERT_EQ(State(), GAME_STATE::IN_GAME);
  // The report comes when the curtain finishes, not when the level starts, so at 0.9 s it is still
  // missing and at 1.1 s it is there. The counts run on from the first half, so one "leaving home"
  // means that no second one was added.
  Seconds(0.9);
  EXPECT_EQ(log.Count("opened on a level"), 0);
  Seconds(0.2);
  EXPECT_EQ(log.Count("leaving home"), 1);
  EXPECT_EQ(log.Count("opened on a level"), 1);
}

class FlyingStarsTest : public viewtest::ViewFixture {
 protected:
  FlyingStarRoot& Stars() { return *Manager().starRoot; }
};

// With both ends at the same height the middle is moved by the signed height: -100 puts it at (50,
// -100). A rise of 0.09 still counts as level, so the middle is 0.045 + 100 = 100.045.
TEST_F(FlyingStarsTest, ArcPointBowsALevelFlightStraightUpAndDown) {
  const glm::vec3 a{0, 0, 0};
  const glm::vec3 b{100, 0, 0};
  EXPECT_EQ(FlyingStarRoot::ArcPoint(a, b, -100.0f, 0.0f), a);
  const glm::vec3 end = FlyingStarRoot::ArcPoint(a, b, -100.0f, 1.0f);
  EXPECT_NEAR(end.x, 100.0f, 1e-4f);
  EXPECT_NEAR(end.y, 0.0f, 1e-4f);
  const glm::vec3 below = FlyingStarRoot::ArcPoint(a, b, -100.0f, 0.5f);
  EXPECT_NEAR(below.x, 50.0f, 1e-4f);
  EXPECT_NEAR(below.y, -100.0f, 1e-4f);
  EXPECT_NEAR(FlyingStarRoot::ArcPoint(a, {100, 0.09f, 0}, 100.0f, 0.5f).y, 100.045f, 1e-3f);
}

// On a slanted flight the middle is moved at a right angle to the line by the full height, so the
// offset from (50, 50) is 100 long for either sign.
TEST_F(FlyingStarsTest, ArcPointBowsARisingFlightSidewaysByTheHeight) {
  const glm::vec3 a{0, 0, 0};
  const glm::vec3 b{100, 100, 0};
  for (float height : {100.0f, -100.0f}) {
    const glm::vec3 p = FlyingStarRoot::ArcPoint(a, b, height, 0.5f);
    const glm::vec3 offset = p - glm::vec3(50, 50, 0);
    EXPECT_NEAR(glm::length(offset), 100.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(offset, b - a), 0.0f, 1e-2f) << "square to the line";
  }
  // The two halves of a path bow to opposite sides: an S.
  const glm::vec3 up = FlyingStarRoot::ArcPoint(a, b, 100.0f, 0.5f);
  const glm::vec3 down = FlyingStarRoot::ArcPoint(a, b, -100.0f, 0.5f);
  // Two offsets of length 100 on opposite sides give a dot product near -10000; on the same side
  // it would be positive.
  EXPECT_LT(glm::dot(up - glm::vec3(50, 50, 0), down - glm::vec3(50, 50, 0)), 0.0f);
}

TEST_F(FlyingStarsTest, OneFlightAtATimeAndLaterStarsCountAtOnce) {
  StartLevel(8);
  const glm::vec3 shelf{0.0f, 8.0f, 0.0f};
  Stars().FlyStars(shelf, 2);
  EXPECT_TRUE(Stars().InFlight());
  // The path has two halves of ten points each, so points 9 and 10 are the end of one and the
  // start of the other.
  ASSERT_EQ(Stars().PathPoints().size(), 20u);
  EXPECT_LT(glm::length(Stars().PathPoints()[9] - Stars().PathPoints()[10]), 1e-3f)
      << "both halves meet mid-way";
  EXPECT_EQ(Manager().inGameStar, 0);

  Seconds(0.5);
  // The first flight is still in the air, so these three are added at once and the two flying
  // stars are not lost.
  Stars().FlyStars(shelf, 3);
  EXPECT_EQ(Manager().inGameStar, 3);
  EXPECT_EQ(Hud().collectStarTxt->text, "3");

  Seconds(0.65);  // 1.15 s into the first flight
  EXPECT_EQ(Manager().inGameStar, 3);
  // Now 1.2 s into the first flight: its two stars land and 3 + 2 makes 5.
  Seconds(0.05);
  EXPECT_EQ(Manager().inGameStar, 5);
  EXPECT_EQ(Hud().collectStarTxt->text, "5");
  EXPECT_FALSE(Stars().InFlight());

  // Free again: the next combo flies.
  Stars().FlyStars(shelf, 4);
  EXPECT_EQ(Manager().inGameStar, 5);
  Seconds(1.2);
  EXPECT_EQ(Manager().inGameStar, 9);
}

TEST_F(FlyingStarsTest, StarsLandOnTheLevelsStarCounter) {
  StartLevel(8);
  Stars().FlyStars({0.0f, 8.0f, 0.0f}, 2);
  const glm::vec3 last = Stars().PathPoints().back();
  // The path is compared in local coordinates with the target, and then the target in world
  // coordinates with the icon; together they show that the stars end on the icon.
  EXPECT_LT(glm::length(last - Stars().targetRoot->GetTransform().LocalPosition()), 1e-3f);
  const glm::vec3 landing = Stars().targetRoot->GetTransform().Position();
  const glm::vec3 icon = harness->Find("UI/GameView/TopBar/StarIcon")->GetTransform().Position();
  EXPECT_NEAR(landing.x, icon.x, 0.5f);
  EXPECT_NEAR(landing.y, icon.y, 0.5f);
}

class CoinViewTest : public viewtest::ViewFixture {};

TEST_F(CoinViewTest, TheCounterShowsTheNewTotalWhenTheLastCoinLands) {
  StartLevel(3, {100});
  game::CoinView& coins = *Ui().coinView;
  coins.InitView();
  coins.ShowView();
  // The wallet already holds 150 from here on, but the counter must go on showing 100 until the
  // coins land 1 s into the flight.
  Manager().AddCoin(50);
  coins.PlayCoinFly();
  EXPECT_TRUE(coins.coinVfx1->Owner().ActiveSelf());
  Seconds(0.95);
  EXPECT_EQ(coins.coinTxt->text, "100");
  Seconds(0.05);
  EXPECT_EQ(coins.coinTxt->text, "150");
  EXPECT_FALSE(coins.coinVfx3->Owner().ActiveSelf());
  EXPECT_EQ(coins.coinVfx1->GetTransform().LocalPosition(), glm::vec3(-60.0f, 20.0f, 0.0f))
      << "back where it started";

  // The space key starts the flight as well, which shows in the first coin becoming active.
  harness->PressKey(engine::Key::SPACE);
  EXPECT_TRUE(coins.coinVfx1->Owner().ActiveSelf());
}

class StarMarkerTest : public viewtest::ViewFixture {};

TEST_F(StarMarkerTest, FollowsItsObjectWhereverTheSpriteStarts) {
  StartLevel(3);
  engine::Scene& scene = runtime->GetScene();
  auto* canvas = harness->Find("UI")->GetComponent<engine::Canvas>();
  engine::GameObject* sprite = harness->Find("UI/FlyingStars/StarTemplate");
  engine::GameObject* target = scene.CreateObject("Marked");
  target->GetTransform().SetPosition({1.0f, 9.0f, 0.0f});
  // All three references are set before the first touch, since the marker needs the canvas, the
  // sprite and the object to follow.
  auto* star = scene.CreateObject("Marker")->AddComponent<game::Star>();
  star->currentCanvas = canvas;
  star->starTransform = sprite->GetComponent<engine::RectTransform>();
  star->refTransform = target;

  const glm::vec3 screen = engine::Camera::Main(scene)->WorldToScreenPoint({1.0f, 9.0f, 0.0f});
  // Two starting points, one of them far off, show that the result depends on the marked object
  // alone and not on where the sprite was.
  for (glm::vec3 from : {glm::vec3(0.0f), glm::vec3(500.0f, 40.0f, 0.0f)}) {
    sprite->GetTransform().SetPosition(from);
    // The touch is far from the expected spot, at (10, 10), so a sprite that followed the finger
    // instead of the object would fail.
    harness->TouchDown({10.0f, 10.0f});
    harness->TouchUp({10.0f, 10.0f});
    const glm::vec3 at = sprite->GetTransform().Position();
    EXPECT_NEAR(at.x, screen.x, 0.01f);
    EXPECT_NEAR(at.y, screen.y, 0.01f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
  }
}

}  // namespace
