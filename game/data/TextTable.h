#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/resources/Resources.h"

namespace game {

// One language's table: every player-visible text as the game writes it (in English) and what
// the player reads instead. A text whose numbers change ("Level 12", "+60s") is found by its
// pattern, the numbers standing as {} ("Level {}"), and so is a sentence naming a button in
// double quotes (tap {} here), the quoted name translated on its own; the translation places
// them in order, or by position where a language wants another order ({1} before {0}).
class TextTable {
 public:
  static constexpr const char* NUMBER = "{}";

  // The pattern of `text`: each run of digits and each double-quoted run replaced by {};
  // `args` gets the runs in order.
  static std::string PatternOf(const std::string& text, std::vector<std::string>* args);
  // How many numbers a text of the table places: its {} and {N} marks.
  static int NumberCount(const std::string& text);

  // `text` in this language: its own entry, else its pattern's, else `text` as written.
  std::string Translate(const std::string& text) const;
  bool Has(const std::string& text) const { return entries.count(text) > 0; }

  std::map<std::string, std::string> entries;
};

// The languages the game speaks (content/Texts/Languages.json): each with its code and its own
// name, English first, and the list of every text a table must hold.
struct LanguageContent {
  static constexpr const char* PATH = "Texts/Languages";
  static constexpr const char* FOLDER = "Texts/";
  static constexpr const char* ENGLISH = "en";

  struct Language {
    std::string code;
    std::string name;  // as its speakers write it
  };
  std::vector<Language> languages;
  std::vector<std::string> texts;

  const Language* Find(const std::string& code) const;
  // The language of a system or browser locale ("de_DE.UTF-8", "pt-BR", "fr"), or English.
  std::string Match(const std::string& locale) const;
};

engine::Result<LanguageContent> LanguageContentFromJson(const nlohmann::json& json,
                                                        const std::string& where);
// A table read against the list: every listed text must be there with as many numbers, and
// nothing else; a problem names the file and the text.
engine::Result<TextTable> TextTableFromJson(const nlohmann::json& json, const std::string& where,
                                            const LanguageContent& content);
engine::Result<LanguageContent> LoadLanguageContent(const engine::Resources& resources);
engine::Result<TextTable> LoadTextTable(const engine::Resources& resources,
                                        const LanguageContent& content, const std::string& code);

}  // namespace game
