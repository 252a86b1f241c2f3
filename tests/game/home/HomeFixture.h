/*
 * Starts the game on its home screen from chosen save values and gives tests short ways to its
 * views, managers and pager. The accessors look the objects up on each call and dereference them
 * unchecked, so the home screen has to be started first. Pages are judged by their offsets, and
 * buttons by whether a press at their centre would reach them.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/managers/FreeAdsTimer.h"
#include "game/managers/LivesManager.h"
#include "game/scene/UiPaths.h"
#include "game/views/HomeLayer.h"
#include "game/views/HomeView.h"
#include "game/views/SliderView.h"
#include "game/views/StoreView.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace hometest {

constexpr const char* HOME_VIEW = "UI/HomeView";
constexpr const char* PLAY = game::UiPaths::HOME_PLAY;
constexpr const char* CHEST = game::UiPaths::HOME_CHEST;
constexpr const char* SHOP = game::UiPaths::HOME_SHOP;
// The position in this list is the page number in the pager: 0 is the store, 2 the home page, 4
// the ranking.
constexpr const char* TABS[] = {game::UiPaths::HOME_STORE_TAB, game::UiPaths::HOME_STAMP_TAB,
                                game::UiPaths::HOME_HOME_TAB, game::UiPaths::HOME_MILESTONE_TAB,
                                game::UiPaths::HOME_RANK_TAB};
constexpr const char* STORE_PAGE_FREE_COINS = game::UiPaths::HOME_FREE_COINS;
constexpr const char* STORE_VIEW_FREE_COINS = game::UiPaths::STORE_FREE_COINS;

// The real game on its home screen, with the pager and the stores at hand.
class HomeFixture : public rewardtest::RewardsFixture {
 protected:
  void StartHomeWithStars(int stars, int luckySpin = 0) {
    // Both values go into the save before the start so that the game loads them; leaving out
    // luckySpin resets it to 0.
    save->SetInt(game::GameManager::STAR_KEY, stars);
    save->SetInt(game::GameManager::LUCKY_SPIN_KEY, luckySpin);
    StartHome();
  }

  game::HomeView& Home() { return *Ui().homeView; }
  game::SliderView& Slider() { return *Home().sliderView; }
  game::HomeLayer& HomePage() { return *Runtime().GetScene().FindObjectOfType<game::HomeLayer>(); }
  game::LivesManager& Lives() { return *Manager().livesManager; }
  game::FreeAdsTimer& FreeAds() { return *Manager().freeAdsTimer; }
  engine::Runtime& Runtime() { return *runtime; }

  // Page i stands a page width times (i - inView) away, both edges alike.
  void ExpectPagesAround(int inView) {
    const auto& pages = Slider().nodeList;
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
      // With a width of 720 and page 2 in view, page 0 stands at -1440 and page 3 at 720.
      const float x = Slider().witdhScreenSize * static_cast<float>(i - inView);
      EXPECT_NEAR(pages[i]->nodeTransform->OffsetMin().x, x, 0.01f) << "page " << i;
      EXPECT_NEAR(pages[i]->nodeTransform->OffsetMax().x, x, 0.01f) << "page " << i;
    }
  }
  float ArrowX() { return Slider().arrow->GetTransform().LocalPosition().x; }
  // A player's tap at the element's centre would reach it.
  bool Tappable(const char* path) {
    engine::GameObject* object = harness->Find(path);
    auto point = harness->ScreenPointOf(path);
    if (!object || !point || !engine::CanvasGroup::AllowsInteraction(*object)) return false;
    // The hit test returns what the press would land on, so a cover above the button makes this
    // false.
    const engine::Graphic* hit = runtime->Events().HitTest(runtime->GetScene(), *point);
    // A label or icon inside the button counts as the button.
    return hit && (&hit->Owner() == object ||
                   hit->Owner().GetTransform().IsChildOf(object->GetTransform()));
  }
  // A slide and the indicator's move are over.
  void AfterSlide() { Seconds(game::SliderView::SLIDE_SECONDS + 0.05); }
};

}  // namespace hometest
