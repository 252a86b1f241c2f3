#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/data/TextTable.h"
#include "game/gameplay/Motion.h"
#include "game/managers/Translator.h"

namespace game {

// The player's comfort settings: reduced motion, larger text, the left-handed layout and the
// language. Like the audio switches, each is applied and saved the moment it changes.
class PlayerSettings : public engine::Component {
 public:
  static constexpr const char* REDUCED_MOTION_KEY = "Settings.ReducedMotion";
  static constexpr const char* LARGER_TEXT_KEY = "Settings.LargerText";
  static constexpr const char* LEFT_HANDED_KEY = "Settings.LeftHanded";
  static constexpr const char* LANGUAGE_KEY = "Settings.Language";
  // Every text is drawn this much larger, and shrinks back only where its rect is too small.
  static constexpr float LARGER_TEXT_SCALE = 1.3f;

  static inline engine::Handle<PlayerSettings> instance;

  Motion motion;  // reduced or not
  bool largerText = false;
  bool leftHanded = false;
  std::string language = LanguageContent::ENGLISH;  // a code of `languages`
  LanguageContent languages;  // what the content offers; English alone if it cannot be read

  void SetReducedMotion(bool on);
  void SetLargerText(bool on);
  void SetLeftHanded(bool on);
  // Shows every text in the language of `code`; English where the code or its table is unknown.
  void SetLanguage(const std::string& code);
  // The next language of the list after the current one, round to the first.
  void NextLanguage();
  // The current language's own name ("Deutsch").
  const std::string& LanguageName() const;
  // Reads every setting from the save, as at start-up (after a transferred save replaced it).
  void Load();

  // The current settings; full motion and a right-handed layout before any are read.
  static Motion CurrentMotion();
  static bool LeftHanded();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void LoadLanguages();
  Translator translator_;
};

}  // namespace game
