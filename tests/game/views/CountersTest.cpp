/*
 * Measures the number counters of the home screen, the store, the coin view and the booster badges
 * with values from one to seven digits. Each counter names its text, its box and its neighbours by
 * scene path; ExpectFits shows each value in turn, lays the text out and compares the rectangles.
 * How a value is shown is passed in as a function, because plain counters are written directly
 * while badges must go through their own item.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/views/BoostItem.h"
#include "game/views/GameView.h"
#include "tests/game/home/HomeFixture.h"
#include "tests/support/UiGeometry.h"

namespace {

using testsupport::Gap;
using testsupport::LayOut;
using testsupport::WorldRect;

// Type smaller than this, in canvas units, is hard to read at a phone's arm length.
constexpr float READABLE = 24.0f;
// The smallest gap allowed between a text and its neighbour, or between two pills, measured on the
// rectangles that WorldRect and LayOut return.
constexpr float CLEARANCE = 4.0f;
// Ends with the widest value, so each counter is still showing seven digits when ExpectFits
// returns.
constexpr int VALUES[] = {0, 1500, 12345, 123456, 9999999};

class CountersTest : public hometest::HomeFixture {
 protected:
  struct Counter {
    std::string text;                     // the counter's text
    std::string box;                      // what it must stay inside
    std::vector<std::string> neighbours;  // what it must stay clear of
  };

  // Every value is drawn at a readable size, inside its box and clear of its neighbours.
  void ExpectFits(const Counter& counter, const std::function<void(int)>& show) {
    engine::GameObject* object = harness->Find(counter.text);
    engine::GameObject* box = harness->Find(counter.box);
    ASSERT_TRUE(object && box) << counter.text;
    const auto* text = object->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr) << counter.text;
    for (int value : VALUES) {
      show(value);
      SCOPED_TRACE(counter.text + " showing " + text->text);
      const testsupport::LaidOutText laid = LayOut(*text);
      // Measured again for every value, because a badge grows with its number and an earlier
      // rectangle would be out of date.
      const engine::UiRect outer = WorldRect(*box);
      EXPECT_GE(laid.size, READABLE);
      EXPECT_GE(laid.bounds.x, outer.x) << laid.bounds << " in " << outer;
      EXPECT_LE(laid.bounds.x + laid.bounds.width, outer.x + outer.width)
          << laid.bounds << " in " << outer;
      for (const std::string& path : counter.neighbours) {
        engine::GameObject* neighbour = harness->Find(path);
        ASSERT_NE(neighbour, nullptr) << path;
        EXPECT_GE(Gap(laid.bounds, WorldRect(*neighbour)), CLEARANCE)
            << path << " at " << WorldRect(*neighbour) << ", text at " << laid.bounds;
      }
    }
  }
  // Writes straight into the text component, past the view that normally fills it. The returned
  // function keeps a plain pointer, so use it only while the scene lives.
  std::function<void(int)> Writes(const std::string& path) {
    engine::Text* text = harness->Find(path)->GetComponent<engine::Text>();
    return [text](int value) { text->text = std::to_string(value); };
  }
};

TEST_F(CountersTest, HomeAndStoreTotalsFitSevenDigitsBesideTheirIconsAndButtons) {
  StartHome();
  const std::string bar = "UI/HomeView/TopBar/";
  const std::string store = "UI/StoreView/Panel/";
  // The top bar counters are boxed by their own pill, while the store totals are boxed by the
  // whole panel; dropping the last character turns the store prefix into the path of that panel.
  const Counter counters[] = {
      {bar + "Coins/Value", bar + "Coins", {bar + "Coins/Icon", bar + "Coins/ShopButton"}},
      {bar + "Lives/Value",
       bar + "Lives",
       {bar + "Lives/Icon", bar + "Lives/AddHeart", bar + "SettingsButton"}},
      {bar + "Stars/Value", bar + "Stars", {bar + "Stars/Icon", bar + "LivesTimer"}},
      {store + "Coins", store.substr(0, store.size() - 1), {store + "CoinsIcon"}},
      {store + "Stars", store.substr(0, store.size() - 1), {store + "StarsIcon"}},
      {store + "Lives", store.substr(0, store.size() - 1), {store + "LivesIcon"}},
      {"UI/CoinView/Counter/Value", "UI/CoinView/Counter", {"UI/CoinView/Counter/Icon"}},
  };
  for (const Counter& counter : counters) ExpectFits(counter, Writes(counter.text));

  // The pills of the top bar stay apart whatever they show.
  const char* pills[] = {"Coins", "Lives", "Stars", "SettingsButton"};
  for (const char* a : pills) {
    for (const char* b : pills) {
      // Takes each pair once and skips a pill against itself: Coins with Lives is measured, Lives
      // with Coins is not. Four names give six pairs.
      if (std::string(a) >= b) continue;
      EXPECT_GE(Gap(WorldRect(*harness->Find(bar + a)), WorldRect(*harness->Find(bar + b))),
                CLEARANCE)
          << a << " and " << b;
    }
  }
}

TEST_F(CountersTest, BoosterBadgesWidenForLongCounts) {
  StartLevel(4);
  const std::pair<const char*, game::BoostItem*> boosters[] = {
      {"HintButton", Hud().hintItem.Get()},
      {"ShuffleButton", Hud().shuffleItem.Get()},
      {"FreezeButton", Hud().freezeItem.Get()}};
  for (const auto& [name, item] : boosters) {
    ASSERT_NE(item, nullptr) << name;
    const std::string badge = std::string("UI/GameView/BottomBar/") + name + "/Count";
    // No neighbours are given, so only the type size and the fit inside the badge are checked.
    // SetAvailable is used instead of writing the text so that the badge can adjust its width.
    ExpectFits({badge + "/Value", badge, {}},
               [item = item](int value) { item->SetAvailable(value); });
  }
  // A single digit keeps the round badge.
  Hud().hintItem->SetAvailable(3);
  // The hint badge last held 9999999, so this also proves that it shrinks back when the count gets
  // short again.
  const engine::UiRect round = WorldRect(*harness->Find("UI/GameView/BottomBar/HintButton/Count"));
  EXPECT_FLOAT_EQ(round.width, round.height);
}

}  // namespace
