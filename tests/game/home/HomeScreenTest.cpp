/*
 * Drives the home screen with taps and time steps and checks what the player would find there:
 * page offsets, the tab indicator, texts, stars, lives and pop-ups. The pager tests ask for a
 * page, let AfterSlide run the movement out and then read index, offsets and indicator, since the
 * index changes only when a slide ends. Tests that need stars or a level write them to the save
 * before the start. A tap that the harness reports as sent may still be taken by a cover, so its
 * effect is checked through the game state.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "engine/ui/UiBuilder.h"
#include "game/scene/UiPaths.h"
#include "game/views/OpenLoading.h"
#include "game/views/RewardAchievementView.h"
#include "game/views/SettingView.h"
#include "tests/game/home/HomeFixture.h"
#include "tests/support/UiGeometry.h"

namespace {

using game::GAME_STATE;
using game::SliderView;
using hometest::HomeFixture;

class PagerTest : public HomeFixture {};

TEST_F(PagerTest, OpensOnTheMiddlePageWithEveryPageAWholeScreenAway) {
  StartHome();
  SliderView& slider = Slider();
  // Five pages have their middle at (5 - 1) / 2 = 2.
  EXPECT_EQ(slider.midleNodeIndex, 2);
  EXPECT_EQ(slider.currentNodeIndex, 2);
  EXPECT_EQ(slider.currentState, SliderView::MovingState::IDLE);
  // The width is in the units of the UI canvas, not in device pixels; the offsets checked next are
  // multiples of it.
  EXPECT_FLOAT_EQ(slider.witdhScreenSize, 720.0f);
  ExpectPagesAround(2);
  EXPECT_TRUE(Active(hometest::PLAY));
  EXPECT_TRUE(Tappable(hometest::PLAY));
}

TEST_F(PagerTest, ATabSlidesEveryPageAndTheIndicatorByItsDistance) {
  StartHome();
  // The indicator's place for page 2; later positions are measured from it, so it must be read
  // before the first slide.
  const float arrowStart = ArrowX();
  const int sounds = ButtonSounds();
  ASSERT_TRUE(harness->Tap(hometest::TABS[0]).ok());
  EXPECT_EQ(ButtonSounds(), sounds + 1);
  EXPECT_EQ(Slider().currentState, SliderView::MovingState::MOVING);
  EXPECT_EQ(Slider().currentNodeIndex, 2) << "the page changes when the slide ends";
  AfterSlide();
  EXPECT_EQ(Slider().currentState, SliderView::MovingState::IDLE);
  EXPECT_EQ(Slider().currentNodeIndex, 0);
  ExpectPagesAround(0);
  // Two tabs to the left at 145 each.
  EXPECT_NEAR(ArrowX(), arrowStart - 290.0f, 0.01f);

  // And on to the last page, 4 tabs to the right.
  ASSERT_TRUE(harness->Tap(hometest::TABS[4]).ok());
  AfterSlide();
  EXPECT_EQ(Slider().currentNodeIndex, 4);
  ExpectPagesAround(4);
  // Still measured from the middle page: the indicator crossed four tabs, 580 in all, and ends 290
  // to the right of its start.
  EXPECT_NEAR(ArrowX(), arrowStart + 290.0f, 0.01f);
}

TEST_F(PagerTest, TurningTheScreenKeepsOnePageInViewAndTheTabBarAcrossIt) {
  StartHome();
  const float arrowStart = ArrowX();
  // Leaves the middle page first, so that a turn which merely reset the pager to its default would
  // be noticed.
  ASSERT_TRUE(harness->Tap(hometest::TABS[3]).ok());
  AfterSlide();
  const auto& pages = Slider().nodeList;
  // A phone turned on its side, a slide cut short by the turn, and back upright.
  struct Turn {
    int width, height;
    int tab;  // a tab tapped just before the turn, -1 for none
    int inView;
  };
  // In the second turn the slide from page 3 to page 1 is interrupted; the pager must settle on
  // page 1, the page asked for, and the third turn must keep it.
  const Turn turns[] = {{2532, 1170, -1, 3}, {1024, 768, 1, 1}, {1170, 2532, -1, 1}};
  for (const Turn& turn : turns) {
    SCOPED_TRACE(std::to_string(turn.width) + "x" + std::to_string(turn.height));
    if (turn.tab >= 0) {
      ASSERT_TRUE(harness->Tap(hometest::TABS[turn.tab]).ok());
      Seconds(0.1);
    }
    runtime->SetScreenSize(turn.width, turn.height);
    // Gives the layout and the pager two frames to take up the new size.
    harness->Advance(2);
    EXPECT_EQ(Slider().currentState, SliderView::MovingState::IDLE);
    EXPECT_EQ(Slider().currentNodeIndex, turn.inView);
    int seen = 0;
    for (const auto& page : pages) {
      const engine::UiRect r = testsupport::WorldRect(page->Owner());
      // The half pixel keeps a neighbour that only touches the edge from counting: at a width of
      // 2532 the next page starts at 2532, which is not below 2531.5.
      const bool visible = r.x < static_cast<float>(turn.width) - 0.5f && r.Max().x > 0.5f;
      seen += visible ? 1 : 0;
      if (visible) {
        EXPECT_NEAR(r.x, 0.0f, 0.5f);
        EXPECT_NEAR(r.width, static_cast<float>(turn.width), 0.5f);
      }
    }
    EXPECT_EQ(seen, 1);
    // Page 3 puts the indicator one spacing right of its start, page 1 one spacing left.
    EXPECT_NEAR(ArrowX(), arrowStart + SliderView::TAB_SPACING * (turn.inView - 2), 0.01f);
    const engine::UiRect bar =
        testsupport::WorldRect(*runtime->GetScene().Find("UI/HomeView/TabBar"));
    EXPECT_NEAR(bar.x, 0.0f, 0.5f);
    EXPECT_NEAR(bar.width, static_cast<float>(turn.width), 0.5f);
  }
  // A tab still slides by one screen's width.
  ASSERT_TRUE(harness->Tap(hometest::TABS[2]).ok());
  AfterSlide();
  ExpectPagesAround(2);
  // After the turns the expected width is read from the UI root, because it need not be 720 for
  // another screen shape.
  EXPECT_FLOAT_EQ(Slider().witdhScreenSize,
                  Runtime().GetScene().Find("UI")->GetComponent<engine::RectTransform>()->Size().x);
}

TEST_F(PagerTest, ARequestDuringASlideIsDroppedAndTheCurrentPageOnlySounds) {
  StartHome();
  const float arrowStart = ArrowX();
  ASSERT_TRUE(harness->Tap(hometest::TABS[1]).ok());
  Seconds(0.1);
  // Counted after the tap's own sound, so any further sound could come only from the request
  // below.
  const int sounds = ButtonSounds();
  // Called directly, so the request reaches the pager itself while it is moving.
  Slider().ShowNodeByIndex(4);
  EXPECT_EQ(ButtonSounds(), sounds) << "no sound for a dropped request";
  AfterSlide();
  EXPECT_EQ(Slider().currentNodeIndex, 1);
  ExpectPagesAround(1);
  EXPECT_NEAR(ArrowX(), arrowStart - 145.0f, 0.01f);

  Slider().ShowNodeByIndex(1);
  EXPECT_EQ(ButtonSounds(), sounds + 1);
  EXPECT_EQ(Slider().currentState, SliderView::MovingState::IDLE);
  // Waits as long as a slide would take, to show that asking for the current page did not start
  // one.
  AfterSlide();
  ExpectPagesAround(1);
  EXPECT_NEAR(ArrowX(), arrowStart - 145.0f, 0.01f);
}

TEST_F(PagerTest, TheShopButtonSlidesToTheStore) {
  StartHome();
  ASSERT_TRUE(harness->Tap(hometest::SHOP).ok());
  AfterSlide();
  EXPECT_EQ(Slider().currentNodeIndex, 0);
  // The store's button must be on the screen and uncovered, which an index alone would not show.
  EXPECT_TRUE(Tappable(hometest::STORE_PAGE_FREE_COINS));
}

TEST_F(PagerTest, ComingHomeFromALevelShowsTheMiddlePageAgain) {
  StartHome();
  // Goes to the last page first, so the middle page at the end is the result of coming home.
  ASSERT_TRUE(harness->Tap(hometest::TABS[4]).ok());
  AfterSlide();
  Manager().PlayLevel();
  Seconds(0.2);
  Manager().BackToHome();
  Seconds(0.2);
  EXPECT_EQ(Slider().currentNodeIndex, 2);
  ExpectPagesAround(2);
}

// A level started while a slide runs (play tapped just after a tab) must not leave the pages
// or the indicator where that slide would have taken them.
TEST_F(PagerTest, ASlideCutShortByALevelLeavesNoTraceAtHome) {
  StartHome();
  const float arrowStart = ArrowX();
  ASSERT_TRUE(harness->Tap(hometest::TABS[0]).ok());
  // No time is stepped between the tap and the level, so the slide has barely begun when it is cut
  // off.
  Manager().PlayLevel();
  Manager().BackToHome();
  // A movement that had survived the level would go on during this second and shift the pages or
  // the indicator.
  Seconds(1.0);
  EXPECT_EQ(Slider().currentState, SliderView::MovingState::IDLE);
  EXPECT_EQ(Slider().currentNodeIndex, 2);
  ExpectPagesAround(2);
  EXPECT_NEAR(ArrowX(), arrowStart, 0.01f);
}

// A page that only counts its refreshes.
class CountingNode : public game::SliderNode {
 public:
  void InitNode() override { ++inits; }
  int inits = 0;
};

TEST_F(PagerTest, TheMiddleIndexIsTheLowerMiddleOfThePages) {
  StartHome();
  // The middle is (count - 1) / 2 in whole numbers: 4 pages give 3 / 2 = 1, and 2 pages give 0.
  const std::pair<int, int> cases[] = {{1, 0}, {2, 0}, {4, 1}, {5, 2}};
  for (const auto& [count, middle] : cases) {
    engine::Scene& scene = Runtime().GetScene();
    // Builds a separate pager under the same UI root, so page counts other than the game's five
    // can be tried.
    engine::GameObject* object =
        engine::CreateUiObject(scene, "TestPager", &scene.Find("UI")->GetTransform());
    auto* slider = object->AddComponent<SliderView>();
    slider->canvas = scene.Find("UI")->GetComponent<engine::Canvas>();
    std::vector<CountingNode*> nodes;
    for (int i = 0; i < count; ++i) {
      engine::GameObject* page = engine::CreateUiObject(scene, "Page", &object->GetTransform());
      engine::Stretch(engine::UiRectOf(*page));
      auto* node = page->AddComponent<CountingNode>();
      node->nodeTransform = &engine::UiRectOf(*page);
      nodes.push_back(node);
      slider->nodeList.push_back(node);
    }
    // Canvas, page transforms and node list are all set by now; InitSlider comes after them, and
    // ShowMiddleNode after that.
    slider->InitSlider();
    slider->ShowMiddleNode();
    EXPECT_EQ(slider->midleNodeIndex, middle) << count << " pages";
    EXPECT_EQ(slider->currentNodeIndex, middle) << count << " pages";
    for (int i = 0; i < count; ++i) {
      // The two calls together must refresh each page exactly once, shown or not.
      EXPECT_EQ(nodes[i]->inits, 1);
      // With 4 pages and middle 1, page 0 stands at -720 and page 3 at 1440.
      EXPECT_FLOAT_EQ(nodes[i]->nodeTransform->OffsetMin().x, 720.0f * (i - middle));
    }
    scene.Destroy(object);
    // Lets a frame pass after the removal before the next pager is built in the same place.
    harness->Advance(1);
  }
}

class HomePageTest : public HomeFixture {};

TEST_F(HomePageTest, PlayWithoutALifeSlidesToTheStoreAndWithOneStartsTheLevel) {
  StartHome();
  while (Lives().lives > 0) Lives().UseLife();
  ASSERT_TRUE(harness->Tap(hometest::PLAY).ok());
  AfterSlide();
  EXPECT_EQ(State(), GAME_STATE::IN_HOME);
  EXPECT_EQ(Slider().currentNodeIndex, 0);
  // No shelf root means that no board was built, so the level did not start behind the store
  // either.
  EXPECT_FALSE(app->Board().shelfRoot);

  // Play stands on the home page, so the pager has to slide back before it can be tapped again.
  ASSERT_TRUE(harness->Tap(hometest::TABS[2]).ok());
  AfterSlide();
  Lives().AddLife();
  ASSERT_EQ(Lives().lives, 1);
  ASSERT_TRUE(harness->Tap(hometest::PLAY).ok());
  EXPECT_EQ(State(), GAME_STATE::IN_GAME);
  EXPECT_TRUE(app->Board().shelfRoot);
  EXPECT_EQ(Lives().lives, 1) << "a life is taken only when a failed level is left";
}

TEST_F(HomePageTest, ShowsTheChestAndLuckySpinProgressWithBarsThatStopWhenFull) {
  StartHomeWithStars(12, 3);
  game::HomeLayer& page = HomePage();
  EXPECT_EQ(page.openChestProgressTxt->text, "12/30");
  // 12 of 30 stars fill 0.4 of the bar, and 3 of 5 spins 0.6.
  EXPECT_FLOAT_EQ(page.openChestProgressBar->FillAmount(), 0.4f);
  EXPECT_EQ(page.luckySpinProgressTxt->text, "3/5");
  EXPECT_FLOAT_EQ(page.luckySpinProgressBar->FillAmount(), 0.6f);
  EXPECT_EQ(page.levelTxt->text, "Level 1");

  StartHomeWithStars(75, 7);
  // The text shows the true count, while the bars stop at 1 although 7/5 is 1.4 and 75/30 is 2.5.
  EXPECT_EQ(HomePage().luckySpinProgressTxt->text, "7/5");
  EXPECT_FLOAT_EQ(HomePage().luckySpinProgressBar->FillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(HomePage().openChestProgressBar->FillAmount(), 1.0f);
}

TEST_F(HomePageTest, EachChestTapOpensOneChestWhileTheStarsReachItsThreshold) {
  StartHomeWithStars(75);
  int gifts = app->Audio().openGiftSound->PlayCount();
  ASSERT_TRUE(harness->Tap(hometest::CHEST).ok());
  // 75 - 30 = 45. The running count drops at once, but the saved one waits for the claim, as the
  // next check shows.
  EXPECT_EQ(Manager().currentStar, 45);
  EXPECT_EQ(save->GetInt(game::GameManager::STAR_KEY), 75) << "spent only with the rewards claimed";
  EXPECT_EQ(Home().starTxt->text, "45");
  EXPECT_EQ(HomePage().openChestProgressTxt->text, "45/30");
  EXPECT_FLOAT_EQ(HomePage().openChestProgressBar->FillAmount(), 1.0f);
  EXPECT_GT(app->Audio().openGiftSound->PlayCount(), gifts);
  game::RewardAchievementView& rewards = *Ui().rewardAchievementView;
  EXPECT_EQ(rewards.rewardList.size(), Manager().gamePlaySetting.openChestReward.size());
  Seconds(0.2);
  EXPECT_TRUE(rewards.isShow);

  // Closes the rewards without claiming them, so the saved stars still stand at 75 when the second
  // chest is opened.
  rewards.HideView();
  Seconds(0.2);
  ASSERT_TRUE(harness->Tap(hometest::CHEST).ok());
  EXPECT_EQ(Manager().currentStar, 15);
  EXPECT_EQ(HomePage().openChestProgressTxt->text, "15/30");
  EXPECT_FLOAT_EQ(HomePage().openChestProgressBar->FillAmount(), 0.5f);

  const int coins = save->GetInt(game::GameManager::COIN_KEY);
  Seconds(0.2);
  ASSERT_TRUE(harness->Tap(game::UiPaths::REWARD_ACHIEVEMENT_CLAIM).ok());
  // The claim saves the running count, which covers both chests: 75 - 30 - 30 = 15.
  EXPECT_EQ(save->GetInt(game::GameManager::STAR_KEY), 15);
  EXPECT_GT(save->GetInt(game::GameManager::COIN_KEY), coins);
  // Leaves the claim time to finish, so that the tap below meets the plain home screen and the
  // sound counts are steady.
  Seconds(3.0);
  const int sounds = ButtonSounds();
  gifts = app->Audio().openGiftSound->PlayCount();
  ASSERT_TRUE(harness->Tap(hometest::CHEST).ok());
  EXPECT_EQ(Manager().currentStar, 15) << "below the threshold nothing opens";
  // The button still clicks when the chest stays shut; only the gift sound and the rewards are
  // left out.
  EXPECT_EQ(ButtonSounds(), sounds + 1);
  EXPECT_EQ(app->Audio().openGiftSound->PlayCount(), gifts);
  Seconds(0.2);
  EXPECT_FALSE(rewards.isShow);
}

TEST_F(HomePageTest, ASecondChestTapWhileTheRewardsFadeInOpensNothingMore) {
  StartHomeWithStars(75);
  const int coins = Manager().currentCoin;
  ASSERT_TRUE(harness->Tap(hometest::CHEST).ok());
  // Follows without a wait, while the pop-up is still fading in. A second chest would bring the
  // stars down to 15.
  ASSERT_TRUE(harness->Tap(hometest::CHEST).ok());
  EXPECT_EQ(Manager().currentStar, 45);
  Seconds(0.2);
  ASSERT_TRUE(harness->Tap(game::UiPaths::REWARD_ACHIEVEMENT_CLAIM).ok());
  Seconds(3.0);
  EXPECT_EQ(save->GetInt(game::GameManager::STAR_KEY), 45) << "one chest's stars spent";
  int paid = 0;
  for (const auto& reward : Manager().gamePlaySetting.openChestReward) {
    // Added up from the settings, so the test holds when the rewards change, and rewards of other
    // kinds are passed over.
    if (reward.rewardType == game::RewardModel::RewardType::COIN) paid += reward.rewardValue;
  }
  EXPECT_EQ(Manager().currentCoin, coins + paid) << "and one chest's coins paid";
}

TEST_F(HomePageTest, APopupFadingInShieldsTheHomeScreenUnderIt) {
  struct Case {
    const char* opener;
    // A function and not a pointer to the view, because the game is started anew for each case and
    // the view has to be looked up after that.
    game::BaseView* (*popup)(game::UIManager&);
  };
  const Case cases[] = {
      {game::UiPaths::HOME_SETTINGS,
       [](game::UIManager& ui) -> game::BaseView* { return ui.settingView.Get(); }},
      {hometest::CHEST,
       [](game::UIManager& ui) -> game::BaseView* { return ui.rewardAchievementView.Get(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opener);
    StartHomeWithStars(75);
    ASSERT_TRUE(harness->Tap(c.opener).ok());
    // The tap falls on play, but the pop-up above must take it even before it is fully shown.
    ASSERT_TRUE(harness->Tap(hometest::PLAY).ok());
    EXPECT_EQ(State(), game::GAME_STATE::IN_HOME) << "no level under the pop-up";
    Seconds(0.2);
    EXPECT_TRUE(c.popup(Ui())->isShow);
    EXPECT_TRUE(Home().isShow);
  }
}

// The chest's cost follows the level the player is on: the last step at or below it.
TEST_F(HomePageTest, TheChestCostsWhatTheStepOfThePlayersLevelSays) {
  // Before and after give the text ahead of the tap and the stars left behind it.
  struct Case {
    int level, stars;
    const char* before;
    int after;
  };
  // At level 60 the cost is 100, so 90 stars open nothing and stay 90. Level 200 is past the last
  // step and keeps its cost: 250 - 100 = 150.
  const Case cases[] = {{1, 45, "45/30", 15},   // before the first step: openChestNumber
                        {10, 45, "45/40", 5},   // the first step, from its own level
                        {59, 90, "90/40", 50},  // still the first step just below the next
                        {60, 90, "90/100", 90},
                        {200, 250, "250/100", 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    save->SetInt(game::GameManager::LEVEL_KEY, c.level);
    StartHomeWithStars(c.stars);
    // The settings are replaced after the start, so the page has drawn its text from the old ones;
    // InitNode below draws it again.
    Manager().gamePlaySetting.openChestNumber = 30;
    Manager().gamePlaySetting.openChestSteps = {{10, 40}, {60, 100}};
    HomePage().InitNode();
    EXPECT_EQ(HomePage().openChestProgressTxt->text, c.before);
    ASSERT_TRUE(harness->Tap(hometest::CHEST).ok());
    EXPECT_EQ(Manager().currentStar, c.after);
  }
}

class DeveloperKeysTest : public HomeFixture {};

TEST_F(DeveloperKeysTest, EachKeyChangesTheLivesOnItsReleaseAlsoDuringALevel) {
  struct Case {
    engine::Key key;
    int lives, cap;
    bool infinite;
  };
  // Each from the first run's 5 of 5 after one life was taken.
  const Case cases[] = {{engine::Key::C, 3, 5, false}, {engine::Key::G, 5, 5, false},
                        {engine::Key::F, 5, 5, false}, {engine::Key::A, 4, 6, false},
                        {engine::Key::Z, 6, 6, false}, {engine::Key::I, 5, 5, true}};
  // From 4 of 5, C takes one more life and A raises only the cap, while Z ends full at the raised
  // cap. G and F end alike here, because a single life is missing.
  for (const Case& c : cases) {
    Stop();
    // A fresh save for each key keeps the lives and the cap left by one case out of the next.
    save = engine::MakeMemoryStore();
    StartHome();
    Manager().PlayLevel();
    Seconds(0.2);
    ASSERT_TRUE(Lives().UseLife());
    harness->GetRuntime().GetServices().input->FeedKey(c.key, true);
    // The frame between press and release lets the game see the key held down, which must not
    // change anything yet.
    harness->Advance(1);
    EXPECT_EQ(Lives().lives, 4) << "nothing on the press";
    harness->GetRuntime().GetServices().input->FeedKey(c.key, false);
    harness->Advance(1);
    EXPECT_EQ(Lives().lives, c.lives) << static_cast<int>(c.key);
    EXPECT_EQ(Lives().MaxLives(), c.cap) << static_cast<int>(c.key);
    EXPECT_EQ(Lives().HasInfiniteLives(), c.infinite) << static_cast<int>(c.key);
    // The heart text belongs to the home screen but has to follow the lives during a level too.
    EXPECT_EQ(Home().heartTxt->text, Lives().GetLivesText());
  }
}

class OpenLoadingTest : public HomeFixture {};

TEST_F(OpenLoadingTest, CoversTheFirstScreenForItsTimeThenClosesAndLetsTapsThrough) {
  // Has to be set before the start, which is when the loading cover comes up.
  openLoading = true;
  StartHome();
  auto* loading = runtime->GetScene().FindObjectOfType<game::OpenLoading>(true);
  ASSERT_NE(loading, nullptr);
  // A known length, so that the closing frame can be worked out below.
  loading->timeLoading = 2.0f;
  ASSERT_TRUE(harness->Tap(hometest::PLAY).ok());
  EXPECT_EQ(State(), GAME_STATE::IN_HOME) << "the bar takes the taps while it runs";

  const float dt = harness->DeltaTime();
  float before = loading->ElapsedTime();
  while (loading->Owner().ActiveInHierarchy()) {
    ASSERT_LE(loading->loadingBar->FillAmount(), 1.0f);
    // Keeps the time before the step. While the cover stays open, that time plus one step must be
    // under 2 s; on the step that closes it, at least 2 s. With steps of 0.5 s it would close on
    // the one that starts at 1.5.
    before = loading->ElapsedTime();
    harness->Advance(1);
    if (loading->Owner().ActiveInHierarchy()) {
      EXPECT_LT(before + dt, 2.0f) << "it ran on past its time";
    }
  }
  EXPECT_GE(before + dt, 2.0f) << "it closed early";
  // The bar need not reach exactly 1, since the cover may close on the step that would have filled
  // it.
  EXPECT_GT(loading->loadingBar->FillAmount(), 0.95f);
  ASSERT_TRUE(harness->Tap(hometest::PLAY).ok());
  EXPECT_EQ(State(), GAME_STATE::IN_GAME);
}

}  // namespace

namespace {

std::string Lower(std::string text) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can hold for non-ASCII bytes.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The house advertisement speaks of the game's own features, by the names the game shows.
TEST_F(HomePageTest, TheHouseAdPromotesFeaturesTheGameHas) {
  StartHome();
  // The names are read from the captions on the screens, so renaming a feature there changes what
  // the advertisement must say.
  std::vector<std::string> features;
  for (const char* caption :
       {"UI/HomeView/Pages/HomeLayer/StarChest/Caption",
        "UI/HomeView/Pages/HomeLayer/LuckySpin/Caption", "UI/WinView/Content/PropBg/VictoryCaption",
        "UI/WinView/Content/PropBg/LuckySpinCaption"}) {
    engine::GameObject* object = harness->Find(caption);
    ASSERT_NE(object, nullptr) << caption;
    features.push_back(Lower(object->GetComponent<engine::Text>()->text));
  }
  for (const char* line : {"AdCanvas/AdPanel/Card/Message", "AdCanvas/AdPanel/Card/Subline"}) {
    engine::GameObject* object = harness->Find(line);
    ASSERT_NE(object, nullptr) << line;
    const std::string text = Lower(object->GetComponent<engine::Text>()->text);
    bool named = false;
    // One name found anywhere in the line is enough; both sides are in lower case, so capitals do
    // not matter.
    for (const std::string& feature : features) named |= text.find(feature) != std::string::npos;
    EXPECT_TRUE(named) << line << ": \"" << text << "\" names none of the game's features";
  }
}

}  // namespace
