/*
 * Drives the real game through a win and checks what the win view shows, pays and saves. Tests
 * start a level through the fixture, clear its triples, then move game time forward by fixed
 * spans, so the expected values depend on the view's timings. Stars and multipliers are often set
 * by hand after the win, to make the sums known whatever the play earned. Progress keys have to be
 * in the save before the level starts, while limits in the play settings are changed after it,
 * once the manager exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/managers/AdsControl.h"
#include "game/scene/UiPaths.h"
#include "game/views/LuckyWheelView.h"
#include "game/views/RewardRankView.h"
#include "game/views/RewardVictoryView.h"
#include "game/views/WinView.h"
#include "tests/game/views/ViewFixture.h"
#include "tests/support/UiGeometry.h"

namespace {

using game::GAME_STATE;
using game::GameManager;
using game::WinView;

// From the start of its fade-in to the end of its fade-out.
bool OnScreen(const game::BaseView& view) {
  // Any one sign is enough, so a view that has dropped its flags still counts while its canvas
  // group has some alpha left.
  return view.IsUp() || view.isShow || view.canvasGroup->alpha > 0.0f;
}

// Everything the pop-up draws lies on one opaque panel and is drawn after it; only the dimming
// backdrop spreads past it.
void ExpectOnItsOwnPanel(const game::BaseView& view) {
  const engine::Transform& root = view.canvasGroup->Owner().GetTransform();
  const engine::Image* panel = nullptr;
  for (const engine::Transform* child : root.Children()) {
    // Looks at direct children only, and with no break the last child named "Panel" is the one
    // used.
    if (child->Owner().name == "Panel") panel = child->Owner().GetComponent<engine::Image>();
  }
  // A failed ASSERT leaves this helper only; the test that called it carries on.
  ASSERT_NE(panel, nullptr) << "a panel behind the pop-up";
  EXPECT_FLOAT_EQ(panel->color.a, 1.0f);
  // Corners 0 and 2 are opposite ones, taken as the low and high ends of both axes for the range
  // check below.
  const auto corners = panel->GetRectTransform()->WorldCorners();
  const glm::vec2 low = corners[0], high = corners[2];
  // Depth-first walk with its own stack, starting at the root itself. Inactive children are not
  // pushed, so whatever hangs below them is skipped too.
  std::vector<const engine::Transform*> open{&root};
  while (!open.empty()) {
    const engine::Transform* t = open.back();
    open.pop_back();
    for (const engine::Transform* child : t->Children()) {
      if (child->Owner().ActiveSelf()) open.push_back(child);
    }
    const engine::Graphic* graphic = t->Owner().GetComponent<engine::Graphic>();
    if (!graphic || graphic == panel || graphic->EffectiveAlpha() <= 0.0f) continue;
    // The exemption holds for a "Dim" directly under the root; one nested deeper is checked like
    // the rest.
    if (t->Owner().name == "Dim" && t->Parent() == &root) continue;
    const std::string& name = t->Owner().name;
    EXPECT_TRUE(t->IsChildOf(panel->Owner().GetTransform())) << name << " is not on the panel";
    const auto c = graphic->GetRectTransform()->WorldCorners();
    // Only the centre has to be inside, so a graphic may overhang the edge: on a panel from 0 to
    // 100, one from 90 to 108 has its centre at 99 and passes.
    const glm::vec2 centre = 0.5f * (glm::vec2(c[0]) + glm::vec2(c[2]));
    EXPECT_TRUE(centre.x > low.x && centre.x < high.x && centre.y > low.y && centre.y < high.y)
        << name << " lies off the panel";
  }
}

class WinViewTest : public viewtest::ViewFixture {
 protected:
  // Clears the level and waits for the win view.
  WinView& Win() {
    while (Hud().currentCollectWares < Hud().collectWaresMax) Hud().OnTripleCleared();
    // Long enough for the win view to have appeared, but its opening chain is still running; tests
    // that tap its buttons wait longer.
    Seconds(2.5);
    return *Ui().winView;
  }
};

TEST_F(WinViewTest, ArrowZonesGiveTheMultiplierAndTheFirstMatchWins) {
  // The values sit on both sides of each zone edge. An edge belongs to the zone on its left, which
  // is why the table is not symmetric: -20 gives 4 but 20 gives 5, and -75 gives 3 but 75 gives 4.
  const struct {
    float x;
    int multiplier;
  } cases[] = {{-200.0f, 2}, {-150.0f, 2}, {-149.0f, 3}, {-75.0f, 3}, {-74.0f, 4},
               {-20.0f, 4},  {0.0f, 5},    {20.0f, 5},   {21.0f, 4},  {75.0f, 4},
               {76.0f, 3},   {150.0f, 3},  {151.0f, 2},  {200.0f, 2}};
  for (const auto& c : cases) EXPECT_EQ(WinView::MultiplierAt(c.x, 0), c.multiplier) << c.x;
  // The second argument is the current multiplier, handed back unchanged when the position is
  // beyond either end.
  EXPECT_EQ(WinView::MultiplierAt(-200.5f, 4), 4) << "outside the bar nothing changes";
  EXPECT_EQ(WinView::MultiplierAt(201.0f, 3), 3);
}

TEST_F(WinViewTest, OpeningChainRunsOnItsTimings) {
  StartLevel(2);
  for (int i = 0; i < 3; ++i) Hud().OnTripleCleared();
  Seconds(2.5);  // the win view has just been shown
  WinView& win = *Ui().winView;
  ASSERT_TRUE(win.isShow);
  const float bannerX = win.victoryBanner->GetTransform().LocalScale().x;
  EXPECT_LT(bannerX, 0.6f);
  EXPECT_FALSE(win.contentTrans->Owner().ActiveSelf());

  const double shownAt = runtime->GetServices().time.time;
  // Each wait is measured from the moment of showing, not from the previous step, so frame
  // rounding does not add up. The times passed in must therefore rise.
  auto until = [&](double t) { Seconds(shownAt + t - runtime->GetServices().time.time); };
  until(0.15);
  EXPECT_FLOAT_EQ(win.victoryBanner->GetTransform().LocalScale().x, 1.0f);
  EXPECT_TRUE(win.contentTrans->Owner().ActiveSelf());
  until(0.3);
  EXPECT_FLOAT_EQ(win.contentTrans->GetTransform().LocalScale().y, 1.0f);
  EXPECT_FLOAT_EQ(win.adsMulti->alpha, 0.0f);
  until(0.6);
  EXPECT_FLOAT_EQ(win.propBg->alpha, 1.0f);
  EXPECT_FLOAT_EQ(win.adsMulti->alpha, 1.0f);
  EXPECT_EQ(win.multiAdsCount, 0) << "the arrow has not moved yet";
  until(0.75);
  EXPECT_FLOAT_EQ(win.btnGroup->alpha, 1.0f);
  // The sweep begins at 0.6, so 0.15 s of its 1.5 s have passed. At an even speed the arrow is at
  // -200 + 400 * 0.1 = -160, in the zone worth 2.
  EXPECT_EQ(win.multiAdsCount, 2);
  until(1.3);
  EXPECT_LT(win.nextBtn->alpha, 1.0f);
  // 1.5 s from the left end to the right end, and as long back.
  until(0.6 + 0.75);
  EXPECT_NEAR(win.arrowTrans->GetTransform().LocalPosition().x, 0.0f, 1.0f);
  EXPECT_EQ(win.claimTxt->text, "x5");
  until(1.4);
  EXPECT_FLOAT_EQ(win.nextBtn->alpha, 1.0f);
  until(0.6 + 1.5);
  EXPECT_NEAR(win.arrowTrans->GetTransform().LocalPosition().x, 200.0f, 1.0f);
  until(0.6 + 3.0);
  EXPECT_NEAR(win.arrowTrans->GetTransform().LocalPosition().x, -200.0f, 1.0f);
}

TEST_F(WinViewTest, WinningCountsTowardsTheChestAndTheWheelAndSavesTheProgress) {
  // Written before StartLevel, which starts the game on this save and leaves these two keys alone.
  // The win then takes the chest from 4 to 5 of 5 and the wheel from 1 to 2 of 5.
  save->SetInt(GameManager::VICTORY_KEY, 4);
  save->SetInt(GameManager::LUCKY_SPIN_KEY, 1);
  StartLevel(2);
  Manager().gamePlaySetting.rewardVictoryProgressMax = 5;
  Manager().gamePlaySetting.luckySpinProgressMax = 5;
  WinView& win = Win();
  EXPECT_EQ(win.rewardVictoryProgressTxt->text, "5/5");
  EXPECT_FLOAT_EQ(win.rewardVictoryProgressImg->FillAmount(), 1.0f);
  EXPECT_EQ(win.luckySpinProgressTxt->text, "2/5");
  EXPECT_FLOAT_EQ(win.luckySpinProgressImg->FillAmount(), 0.4f);
  // The full chest is already back at 0 in the save while the label still reads 5/5.
  EXPECT_EQ(save->GetInt(GameManager::VICTORY_KEY), 0);
  EXPECT_EQ(save->GetInt(GameManager::LUCKY_SPIN_KEY), 2);
  EXPECT_EQ(save->GetInt(GameManager::RANK_XP_KEY), 3);
  Seconds(0.2);
  EXPECT_TRUE(Ui().rewardVictoryView->isShow);
  EXPECT_FALSE(Ui().luckyWheelView->isShow);
}

TEST_F(WinViewTest, NextCommitsTheStarsAndStartsTheNextLevelOnce) {
  // The last wallet value is the stars, so the 7 set below must bring the total to 10 + 7 = 17.
  StartLevel(2, {100, 1, 1, 1, 10});
  WinView& win = Win();
  Manager().inGameStar = 7;
  // The Next button finishes fading in about 1.4 s after the view is shown, so this wait makes it
  // ready for the tap.
  Seconds(1.5);
  ASSERT_TRUE(harness->Tap(game::UiPaths::WIN_NEXT).ok());
  EXPECT_EQ(Manager().currentStar, 17);
  EXPECT_EQ(save->GetInt(GameManager::STAR_KEY), 17);
  EXPECT_EQ(Manager().currentLevel, 3);
  EXPECT_EQ(State(), GAME_STATE::IN_GAME);
  EXPECT_FALSE(win.moveArrowTween.IsPlaying());

  // A second tap while the view fades out must not skip a level.
  ASSERT_TRUE(harness->Tap(game::UiPaths::WIN_NEXT).ok());
  EXPECT_EQ(Manager().currentLevel, 3);
  EXPECT_EQ(save->GetInt(GameManager::LEVEL_KEY), 3);
}

// The app closed (or killed) with the win view up keeps the win: the next start pays its stars
// and goes on to the next level, once; a win settled by Next leaves nothing to settle.
TEST_F(WinViewTest, AWinLeftOnItsViewWhenTheAppClosesIsSettledOnceAtTheNextStart) {
  for (const bool next : {false, true}) {
    SCOPED_TRACE(next ? "Next tapped before closing" : "closed on the win view");
    // Each pass gets a stopped game and an empty store, so nothing settled in the first pass can
    // reach the second.
    Stop();
    save = engine::MakeMemoryStore();
    StartLevel(2, {100, 1, 1, 1, 10});
    // Set before the win here, unlike in the other tests, so that the stars are in place when the
    // win is recorded for the next start.
    Manager().inGameStar = 7;
    Win();
    Seconds(1.5);
    if (next) {
      ASSERT_TRUE(harness->Tap(game::UiPaths::WIN_NEXT).ok());
    }
    Restart();
    EXPECT_EQ(save->GetInt(GameManager::STAR_KEY), 17);
    EXPECT_EQ(save->GetInt(GameManager::LEVEL_KEY), 3);
    EXPECT_EQ(Manager().currentStar, 17);
    EXPECT_EQ(Manager().currentLevel, 3);
    EXPECT_FALSE(save->HasKey(GameManager::WON_STARS_KEY));
    // Starts again on the same store; if the win were still pending, its 7 stars would be paid
    // again and the total would be 24.
    Restart();
    EXPECT_EQ(save->GetInt(GameManager::STAR_KEY), 17) << "paid once";
    EXPECT_EQ(save->GetInt(GameManager::LEVEL_KEY), 3);
  }
}

TEST_F(WinViewTest, ClaimMultipliesTheStarsAndFliesThemBeforeTheNextLevel) {
  StartLevel(2, {100, 1, 1, 1, 10});
  WinView& win = Win();
  Seconds(1.5);
  Manager().inGameStar = 7;
  win.multiAdsCount = 3;
  win.moveArrowTween.Pause();  // keep the multiplier where the test put it
  // Calls the reward handler directly, so no ad has to run. The pay is 7 * 3 = 21 on top of the 10
  // saved stars, which makes 31.
  win.OnClaimReward(game::AdReward{});
  EXPECT_EQ(Manager().currentStar, 31);
  // The stars are saved at once; only the label and the change of level wait for the flying stars,
  // so closing during the flight loses nothing of the pay.
  EXPECT_EQ(save->GetInt(GameManager::STAR_KEY), 31);
  EXPECT_FALSE(win.claimButton->interactable);
  EXPECT_FALSE(win.nextButton->interactable);
  EXPECT_TRUE(win.starVfx1->ActiveSelf());

  Seconds(0.95);
  EXPECT_EQ(win.gotStarTxt->text, "0") << "the count changes when the third star lands";
  Seconds(0.05);
  EXPECT_EQ(win.gotStarTxt->text, "21");
  EXPECT_FALSE(win.starVfx3->ActiveSelf());
  EXPECT_EQ(Manager().currentLevel, 2);
  Seconds(0.5);
  EXPECT_EQ(Manager().currentLevel, 3);
  EXPECT_EQ(Manager().inGameStar, 0);
}

TEST_F(WinViewTest, AClaimPaidBeforeTheArrowMovedStillPaysTheSmallestMultiplier) {
  StartLevel(2);
  WinView& win = Win();
  // Win() returns before the arrow starts its sweep, so the count is still 0. The claim must pay 4
  // * 2 = 8 and not 4 * 0.
  ASSERT_EQ(win.multiAdsCount, 0);
  Manager().inGameStar = 4;
  win.OnClaimReward(game::AdReward{});
  EXPECT_EQ(Manager().currentStar, 8);
}

TEST_F(WinViewTest, ClaimWatchesARewardedAdAndPaysWhenItEnds) {
  StartLevel(2);
  WinView& win = Win();
  Seconds(1.5);
  ASSERT_TRUE(WaitForRewardedAd());
  Manager().inGameStar = 5;
  ASSERT_TRUE(harness->Tap(game::UiPaths::WIN_CLAIM).ok());
  const int multiplier = win.multiAdsCount;
  Seconds(6.0);  // the house ad runs to its end
  EXPECT_GE(multiplier, 2);
  // The wallet starts with no stars, so the total is the pay alone. It is compared with the count
  // the view holds after the ad, not with the one read at the tap.
  EXPECT_EQ(Manager().currentStar, 5 * win.multiAdsCount);
}

TEST_F(WinViewTest, ClaimWithoutAReadyAdDoesNothing) {
  StartLevel(2);
  // With this type set no rewarded ad is expected to be ready, which is the case under test.
  game::AdsControl::instance->currentAdsType = game::AdsControl::ADS_TYPE::SECONDARY;
  WinView& win = Win();
  Seconds(1.5);
  Manager().inGameStar = 5;
  const int sounds = ButtonSounds();
  ASSERT_TRUE(harness->Tap(game::UiPaths::WIN_CLAIM).ok());
  // As long as the wait for a whole ad in the test above, so a late payment would show up too.
  Seconds(6.0);
  // Proves that the tap reached the button; a tap that missed would also leave the stars at 0.
  EXPECT_EQ(ButtonSounds(), sounds + 1);
  EXPECT_EQ(Manager().currentStar, 0);
  EXPECT_TRUE(win.isShow);
  EXPECT_TRUE(win.moveArrowTween.IsPlaying());
}

TEST_F(WinViewTest, TheArrowSweepResumesAtTheNextWin) {
  StartLevel(2);
  WinView& win = Win();
  Seconds(1.0);
  ASSERT_TRUE(harness->Tap(game::UiPaths::WIN_NEXT).ok());
  const float stoppedAt = win.arrowTrans->GetTransform().LocalPosition().x;
  Seconds(3.0);
  EXPECT_FLOAT_EQ(win.arrowTrans->GetTransform().LocalPosition().x, stoppedAt);

  // Clears level 3, which Next has started. The same view object is shown again, so the reference
  // taken at the first win still holds.
  Win();
  Seconds(0.7);
  EXPECT_TRUE(win.moveArrowTween.IsPlaying());
  EXPECT_NE(win.arrowTrans->GetTransform().LocalPosition().x, stoppedAt);
  EXPECT_TRUE(win.nextButton->interactable);
}

TEST_F(WinViewTest, TheRewardPopupsOfAWinComeOneAtATimeInOrderEachOnItsOwnPanel) {
  // One below the limits of 5 set later, so a single win fills both the chest and the wheel.
  save->SetInt(GameManager::VICTORY_KEY, 4);
  save->SetInt(GameManager::LUCKY_SPIN_KEY, 4);
  StartLevel(2);
  game::GamePlaySetting& setting = Manager().gamePlaySetting;
  setting.rewardVictoryProgressMax = 5;
  setting.luckySpinProgressMax = 5;
  // The level's last triple also reaches a rank step.
  setting.rankStep = 100;
  // A triple is three wares and gives one rank point. With 9 wares left that is 3 triples, so the
  // rank starts at 97 and reaches 100 on the last one.
  const int triples = (Hud().collectWaresMax - Hud().currentCollectWares) / 3;
  Manager().currentXPRank = setting.rankStep - triples;
  while (Hud().currentCollectWares < Hud().collectWaresMax) Hud().OnTripleCleared();

  // The level is cleared without Win(), whose 2.5 s wait would run past frames that the loop below
  // has to watch.
  game::UIManager& ui = Ui();
  WinView& win = *ui.winView;
  const struct {
    const game::BaseView* view;
    const char* name;
    const char* answer;  // the button that closes it
  } popups[] = {
      {ui.rwRankView.Get(), "rank reward", game::UiPaths::REWARD_RANK_GET_COIN},
      {ui.rewardVictoryView.Get(), "victory chest", game::UiPaths::REWARD_VICTORY_CLOSE},
      {ui.luckyWheelView.Get(), "lucky wheel", game::UiPaths::LUCKY_WHEEL_CLOSE},
  };
  std::vector<std::string> order;
  std::vector<bool> answered(3, false);
  // Up to 1200 frames, looked at one by one so that even a single frame of overlap is seen.
  // Running out is no failure by itself; the order check after the loop catches a pop-up that
  // never came.
  for (int frame = 0; frame < 60 * 20; ++frame) {
    int onScreen = 0;
    for (size_t i = 0; i < 3; ++i) {
      const game::BaseView& view = *popups[i].view;
      if (!OnScreen(view)) continue;
      ++onScreen;
      if (std::find(order.begin(), order.end(), popups[i].name) == order.end())
        order.push_back(popups[i].name);
      // Answered once it is up and the chest has opened.
      const engine::GameObject* button = harness->Find(popups[i].answer);
      // The button may not exist or be active yet, for instance while the chest is closed; the
      // pop-up is then tried again at the next frame.
      if (answered[i] || !view.isShow || !button || !button->ActiveInHierarchy()) continue;
      SCOPED_TRACE(popups[i].name);
      ExpectOnItsOwnPanel(view);
      ASSERT_TRUE(harness->Tap(popups[i].answer).ok());
      answered[i] = true;
    }
    ASSERT_LE(onScreen, 1) << "at frame " << frame << " after the win";
    // Waits for the last fade-out as well, since an answered pop-up stays on screen for a while
    // after its tap.
    const bool done = answered[0] && answered[1] && answered[2] && onScreen == 0;
    // The rule applies only while the win view is shown, as a pop-up may be up before it.
    if (win.isShow && !done) {
      EXPECT_FALSE(win.nextButton->IsInteractable()) << "the win view waits for its rewards";
    }
    if (done) break;
    harness->Advance(1);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"rank reward", "victory chest", "lucky wheel"}));
  Seconds(1.5);
  EXPECT_TRUE(win.isShow);
  EXPECT_TRUE(win.nextButton->IsInteractable());
  ASSERT_TRUE(harness->Tap(game::UiPaths::WIN_NEXT).ok());
  EXPECT_EQ(Manager().currentLevel, 3);
}

}  // namespace

namespace {

// Wherever the arrow is on its sweep, it covers nothing of the lucky-wheel row above the bar.
TEST_F(WinViewTest, TheMultiplierArrowStaysClearOfTheLuckyWheelRow) {
  StartLevel(2);
  WinView& win = Win();
  ASSERT_TRUE(win.arrowTrans);
  engine::Transform& arrow = win.arrowTrans->GetTransform();
  // A name prefix, not a parent: adding "Icon" gives an object called LuckySpinIcon under PropBg.
  const std::string row = "UI/WinView/Content/PropBg/LuckySpin";
  for (float x : {-200.0f, -120.0f, 0.0f, 120.0f, 200.0f}) {
    glm::vec3 at = arrow.LocalPosition();
    at.x = x;
    // No frame runs between this move and the measuring, so the sweep cannot shift the arrow away
    // from the position under test.
    arrow.SetLocalPosition(at);
    const engine::UiRect arrowRect = testsupport::WorldRect(win.arrowTrans->Owner());
    for (const char* part : {"Icon", "Caption", "Bar", "Text"}) {
      engine::GameObject* object = harness->Find(row + part);
      ASSERT_NE(object, nullptr) << part;
      // The gap must be above zero, so merely touching the row fails too.
      EXPECT_GT(testsupport::Gap(arrowRect, testsupport::WorldRect(*object)), 0.0f)
          << "arrow at " << x << " " << arrowRect << ", " << part << " at "
          << testsupport::WorldRect(*object);
    }
  }
}

}  // namespace
