#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/ui/Text.h"
#include "game/data/TextTable.h"
#include "game/managers/PlayerSettings.h"
#include "game/managers/SaveTransfer.h"
#include "game/scene/UiPaths.h"
#include "game/views/AlbumView.h"
#include "game/views/BuyBoostView.h"
#include "game/views/FailView.h"
#include "game/views/LuckyWheelView.h"
#include "game/views/PauseView.h"
#include "game/views/RateView.h"
#include "game/views/RewardAchievementView.h"
#include "game/views/RewardRankView.h"
#include "game/views/RewardVictoryView.h"
#include "game/views/SettingView.h"
#include "game/views/StoreView.h"
#include "game/views/TransferView.h"
#include "game/views/UnlockStampView.h"
#include "game/views/WinView.h"
#include "tests/game/rewards/RewardsFixture.h"
#include "tests/support/UiGeometry.h"

namespace {

using game::PlayerSettings;

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name;
  for (const engine::Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) {
    path = t->Owner().name + "/" + path;
  }
  return path;
}

bool HasLetter(const std::string& text) {
  for (char c : text) {
    if (std::isalpha(static_cast<unsigned char>(c))) return true;
  }
  return false;
}

class LanguagesTest : public rewardtest::RewardsFixture {
 protected:
  struct Seen {
    std::string screen;
    std::string english;
    std::string shown;
    float size = 0.0f;  // as drawn, after any shrinking to fit
    bool leaves = false;
  };

  // Every text on screen now: as the game wrote it, as the player reads it, and how it fits.
  void Look(const std::string& screen) {
    for (engine::Text* text : runtime->GetScene().FindObjectsOfType<engine::Text>()) {
      if (text->text.empty() || !text->IsActiveAndEnabled() || !HasLetter(text->text) ||
          text->EffectiveAlpha() <= 0.0f) {
        continue;
      }
      seen.emplace(PathOf(text->Owner()) + " " + text->text,
                   Seen{screen, text->text, text->Shown(), testsupport::LayOut(*text).size,
                        testsupport::LeavesItsRect(*text)});
    }
  }

  template <class View>
  void Visit(const std::string& screen, engine::Handle<View>& view) {
    ASSERT_TRUE(view) << screen;
    view->ShowView();
    Seconds(0.6);
    Look(screen);
    view->HideView();
    Seconds(0.6);
  }

  // Home with each page and pop-up over it, then a level with its pop-ups, all in `language`.
  void VisitEveryScreen(const std::string& language, bool largerText) {
    seen.clear();
    Stop();
    save = engine::MakeMemoryStore();
    save->SetString(PlayerSettings::LANGUAGE_KEY, language);
    save->SetInt(PlayerSettings::LARGER_TEXT_KEY, largerText ? 1 : 0);
    // A first start: the tutorial level with its hand and tip.
    Start();
    Seconds(0.6);
    Look("tutorial");
    StartHome({.coins = 500, .hint = 2, .shuffle = 2, .freeze = 2});
    Look("home");
    Visit("settings", Ui().settingView);
    Ui().settingView->ShowView();
    Seconds(0.6);
    Ui().settingView->OpenTransfer();
    Seconds(0.6);
    Look("transfer");
    const struct {
      const char* screen;
      std::string pasted;  // nothing: the step does not paste
      const char* tap;
    } transfer[] = {
        {"code copied", "", game::UiPaths::TRANSFER_COPY},
        {"code refused", "ABCD-EFGH", game::UiPaths::TRANSFER_ENTER},
        {"nothing pasted", " ", game::UiPaths::TRANSFER_ENTER},
        {"replace asked", game::SaveTransfer::Export(*save), game::UiPaths::TRANSFER_ENTER},
        {"replace cancelled", "", game::UiPaths::TRANSFER_CANCEL}};
    for (const auto& step : transfer) {
      if (!step.pasted.empty()) runtime->App().CopyText(step.pasted);
      ASSERT_TRUE(harness->Tap(step.tap).ok()) << step.screen;
      Seconds(0.3);
      Look(step.screen);
    }
    Ui().settingView->transferView->HideView();
    Ui().settingView->HideView();
    Seconds(0.6);
    Visit("store", Ui().storeView);
    Visit("album", Ui().albumView);
    Visit("wheel", Ui().luckyWheelView);
    Visit("victory chest", Ui().rewardVictoryView);
    Visit("star chest", Ui().rewardAchievementView);
    Visit("rank reward", Ui().rwRankView);
    Visit("rate", Ui().rateView);
    Visit("new card", Ui().unlockStampView);
    if (WaitForRewardedAd()) {
      Ui().storeView->ShowView();
      Seconds(0.6);
      ASSERT_TRUE(harness->Tap(game::UiPaths::STORE_FREE_COINS).ok());
      Seconds(1.0);
      Look("advert");
      WatchAd();
    }

    StartLevel(12, {500, 1, 1, 1});
    Look("level");
    ASSERT_TRUE(harness->Tap(game::UiPaths::GAME_FREEZE).ok());
    Seconds(0.3);
    Look("frozen");
    Visit("pause", Ui().pauseView);
    Visit("booster offer", Ui().buyBoostView);
    Visit("time out", Ui().failView);
    Visit("win", Ui().winView);
  }

  // Names and codes are shown as they are in every language: the ranking's players, each
  // language's own name and a transfer code.
  static bool IsName(const std::string& where) {
    for (const char* part : {"/Rows/Row", "LanguageSwitch", "TransferView/Panel/Code "}) {
      if (where.find(part) != std::string::npos) return true;
    }
    return false;
  }

  std::map<std::string, Seen> seen;  // by object path and English text, as first seen
};

TEST_F(LanguagesTest, EveryScreenInEveryLanguageIsTranslatedAndFitsItsPlace) {
  // A text may shrink to fit, but not to much under the size it has in English at the normal
  // text size, whatever the player's text size.
  std::map<std::string, Seen> readable;
  for (const bool larger : {false, true}) {
    SCOPED_TRACE(larger ? "larger text" : "normal text");
    VisitEveryScreen(game::LanguageContent::ENGLISH, larger);
    const std::map<std::string, Seen> english = seen;
    if (!larger) readable = english;
    const game::LanguageContent content = PlayerSettings::instance->languages;
    ASSERT_EQ(content.languages.size(), 5u) << "English, German, Spanish, French and Portuguese";
    // Every text the screens show is one the tables must hold.
    const std::set<std::string> listed(content.texts.begin(), content.texts.end());
    for (const auto& [where, s] : english) {
      if (IsName(where)) continue;
      EXPECT_TRUE(listed.count(s.english) ||
                  listed.count(game::TextTable::PatternOf(s.english, nullptr)))
          << where << ": \"" << s.english << "\" is not in the list of texts to translate";
    }
    for (const game::LanguageContent::Language& language : content.languages) {
      if (language.code != game::LanguageContent::ENGLISH) VisitEveryScreen(language.code, larger);
      EXPECT_EQ(PlayerSettings::instance->language, language.code);
      size_t translated = 0;
      for (const auto& [where, s] : seen) {
        const std::string at =
            language.code + ", " + s.screen + ", " + where + ": \"" + s.shown + "\"";
        EXPECT_FALSE(s.leaves) << at << " spills out of its place";
        if (auto e = readable.find(where); e != readable.end()) {
          EXPECT_GE(s.size, 0.7f * e->second.size) << at << " is drawn too small to read";
        }
        if (s.shown != s.english) ++translated;
      }
      if (language.code != game::LanguageContent::ENGLISH) {
        EXPECT_GT(translated, seen.size() / 2)
            << language.code << ": most texts read as in English";
      }
    }
  }
}

TEST_F(LanguagesTest, TheFirstStartSpeaksTheSystemsLanguageAndTheSettingIsKept) {
  systemLanguage = "fr_FR.UTF-8";
  StartHome();
  EXPECT_EQ(save->GetString(PlayerSettings::LANGUAGE_KEY), "fr");
  const auto* play =
      harness->Find(game::UiPaths::HOME_PLAY)->GetComponentInChildren<engine::Text>();
  ASSERT_TRUE(play);
  EXPECT_EQ(play->text, "Play");
  EXPECT_NE(play->Shown(), "Play");

  // The settings button moves on through the list and saves the choice; a restart keeps it,
  // whatever the system says.
  ASSERT_TRUE(harness->Tap(game::UiPaths::HOME_SETTINGS).ok());
  Seconds(0.6);
  ASSERT_TRUE(harness->Tap(game::UiPaths::SETTING_LANGUAGE).ok());
  EXPECT_EQ(save->GetString(PlayerSettings::LANGUAGE_KEY), "pt");
  EXPECT_EQ(Ui().settingView->languageName->text, "Português");
  ASSERT_TRUE(harness->Tap(game::UiPaths::SETTING_LANGUAGE).ok());
  EXPECT_EQ(save->GetString(PlayerSettings::LANGUAGE_KEY), "en");
  EXPECT_EQ(play->Shown(), "Play");
  systemLanguage = "de";
  StartHome();
  EXPECT_EQ(PlayerSettings::instance->language, "en");

  // A code the content does not have reads as English.
  save->SetString(PlayerSettings::LANGUAGE_KEY, "xx");
  StartHome();
  EXPECT_EQ(PlayerSettings::instance->language, "en");
}

}  // namespace
