/*
 * Loads the comfort settings from the save, applies them, and writes each change straight back.
 * Awake reads the language list before the settings, because matching and setting a language both
 * search that list. Load passes the saved values through the same setters a player's choice uses,
 * so applying and saving stay in one place. The results reach other code through shared services
 * (the text scale and the localizer) and through the static handle that the static getters read.
 */
#include "game/managers/PlayerSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/AppServices.h"
#include "engine/platform/KeyValueStore.h"

namespace game {

void PlayerSettings::Awake() {
  LoadLanguages();
  Load();
  // Set last, so the static getters cannot find this object before its settings are read.
  instance = this;
}

void PlayerSettings::Load() {
  engine::KeyValueStore& store = *GetServices().store;
  // On the very first start reduced motion follows the system's own preference; after that it
  // is the player's choice.
  if (!store.HasKey(REDUCED_MOTION_KEY)) {
    const bool system = GetServices().app && GetServices().app->PrefersReducedMotion();
    store.SetInt(REDUCED_MOTION_KEY, system ? 1 : 0);
  }
  for (const char* key : {LARGER_TEXT_KEY, LEFT_HANDED_KEY}) {
    if (!store.HasKey(key)) store.SetInt(key, 0);
  }
  // Anything but 1 counts as off.
  SetReducedMotion(store.GetInt(REDUCED_MOTION_KEY) == 1);
  SetLargerText(store.GetInt(LARGER_TEXT_KEY) == 1);
  SetLeftHanded(store.GetInt(LEFT_HANDED_KEY) == 1);
  // The first start speaks the system's language where the game has it.
  if (!store.HasKey(LANGUAGE_KEY)) {
    const std::string locale = GetServices().app ? GetServices().app->SystemLanguage() : "";
    store.SetString(LANGUAGE_KEY, languages.Match(locale));
  }
  SetLanguage(store.GetString(LANGUAGE_KEY));
}

void PlayerSettings::LoadLanguages() {
  auto content =
      GetServices().resources
          ? LoadLanguageContent(*GetServices().resources)
          : engine::Result<LanguageContent>(engine::Error{"no content to read languages from"});
  if (content) {
    languages = std::move(*content);
    return;
  }
  engine::Log::Error("languages: " + content.message() + "; every text stays in English");
  languages = LanguageContent{};
  // One entry keeps the fallback list from being empty, which NextLanguage and LanguageName need
  // when they take its front.
  languages.languages.push_back({LanguageContent::ENGLISH, "English"});
}

void PlayerSettings::SetLanguage(const std::string& code) {
  TextTable table;
  std::string chosen = LanguageContent::ENGLISH;
  // English needs no table of its own: the empty one is handed to the translator.
  if (languages.Find(code) && code != LanguageContent::ENGLISH) {
    auto loaded = LoadTextTable(*GetServices().resources, languages, code);
    if (loaded) {
      table = std::move(*loaded);
      chosen = code;
    } else {
      engine::Log::Error("languages: " + loaded.message() + "; showing English instead");
    }
  }
  language = chosen;
  translator_.Use(std::move(table));
  GetServices().localizer = &translator_;
  // Saves the language really shown, not the one asked for, so a code that is unknown or whose
  // table fails to load is replaced by English in the save too.
  GetServices().store->SetString(LANGUAGE_KEY, chosen);
}

void PlayerSettings::NextLanguage() {
  const auto& list = languages.languages;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].code == language) {
      // The remainder wraps the end round to the start: with three languages, index 2 leads to (2
      // + 1) % 3 = 0.
      SetLanguage(list[(i + 1) % list.size()].code);
      return;
    }
  }
  SetLanguage(list.front().code);
}

const std::string& PlayerSettings::LanguageName() const {
  const LanguageContent::Language* current = languages.Find(language);
  return current ? current->name : languages.languages.front().name;
}

void PlayerSettings::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
  // The localizer points at a member of this object and would dangle after it is gone; one set by
  // another object is left alone.
  if (GetServices().localizer == &translator_) GetServices().localizer = nullptr;
}

void PlayerSettings::SetReducedMotion(bool on) {
  motion.reduced = on;
  GetServices().store->SetInt(REDUCED_MOTION_KEY, on ? 1 : 0);
}

void PlayerSettings::SetLargerText(bool on) {
  largerText = on;
  GetServices().textScale = on ? LARGER_TEXT_SCALE : 1.0f;
  GetServices().store->SetInt(LARGER_TEXT_KEY, on ? 1 : 0);
}

void PlayerSettings::SetLeftHanded(bool on) {
  leftHanded = on;
  GetServices().store->SetInt(LEFT_HANDED_KEY, on ? 1 : 0);
}

Motion PlayerSettings::CurrentMotion() {
  const PlayerSettings* settings = instance.Get();
  return settings ? settings->motion : Motion{};
}

bool PlayerSettings::LeftHanded() {
  const PlayerSettings* settings = instance.Get();
  return settings && settings->leftHanded;
}

}  // namespace game
