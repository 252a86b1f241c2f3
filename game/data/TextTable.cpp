/*
 * Translates the game's English texts and reads the language list and translation tables from
 * JSON. Translate looks a text up whole, then as a pattern with its numbers and quoted names taken
 * out, which it puts back at the marks of the translation. The language content must be loaded
 * first, since each table is checked against its texts: none missing, none extra, and the same
 * count of marks. Loading stops at the first problem, with an error naming the place.
 */
#include "game/data/TextTable.h"

#include <cctype>
#include <set>

#include "engine/core/Log.h"

namespace game {

using engine::Error;
using nlohmann::json;

namespace {

// The cast matters for bytes of UTF-8 letters, which may be negative as char, and isdigit is
// undefined for those.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Each mark of `text`: -1 for {}, N for {N}; `pieces` gets the literal runs around them.
std::vector<int> Marks(const std::string& text, std::vector<std::string>* pieces) {
  std::vector<int> marks;
  std::string piece;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      size_t end = i + 1;
      while (end < text.size() && IsDigit(text[end])) ++end;
      // Only a closed {} or {N} is a mark; any other brace, as in "{a}", stays in the literal
      // text.
      if (end < text.size() && text[end] == '}') {
        marks.push_back(end == i + 1 ? -1 : std::stoi(text.substr(i + 1, end - i - 1)));
        if (pieces) pieces->push_back(piece);
        piece.clear();
        i = end;
        continue;
      }
    }
    piece += text[i];
  }
  // The last run is added even when empty, so there is one more piece than marks: "Level {}" gives
  // the pieces "Level " and "".
  if (pieces) pieces->push_back(piece);
  return marks;
}

}  // namespace

// Swaps each run of digits and each quoted part for NUMBER and collects what was taken out, in
// order. `Buy 3 "Hint"` yields the args `3` and `"Hint"`, the quotes kept so that Translate can
// tell a name from a number. "1.5" yields two args, as the point stays in the pattern.
std::string TextTable::PatternOf(const std::string& text, std::vector<std::string>* args) {
  std::string pattern;
  for (size_t i = 0; i < text.size();) {
    size_t end = i;
    if (IsDigit(text[i])) {
      while (end < text.size() && IsDigit(text[end])) ++end;
    } else if (text[i] == '"' && text.find('"', i + 1) != std::string::npos) {
      // A quote without a partner fails the test above and is copied as plain text.
      end = text.find('"', i + 1) + 1;
    } else {
      pattern += text[i++];
      continue;
    }
    if (args) args->push_back(text.substr(i, end - i));
    pattern += NUMBER;
    i = end;
  }
  return pattern;
}

int TextTable::NumberCount(const std::string& text) {
  return static_cast<int>(Marks(text, nullptr).size());
}

std::string TextTable::Translate(const std::string& text) const {
  // The whole text goes first, so a sentence with a fixed number in it can have a translation of
  // its own.
  if (auto it = entries.find(text); it != entries.end()) return it->second;
  std::vector<std::string> numbers;
  const std::string pattern = PatternOf(text, &numbers);
  // With nothing taken out the pattern equals the text, which was just looked up in vain.
  if (numbers.empty()) return text;
  // A quoted name in a sentence is a text of its own (a button's label): it reads as the
  // button does.
  for (std::string& arg : numbers) {
    // The text between the quotes holds no further quote, because PatternOf ends at the next one,
    // so this call goes only one level deep.
    if (arg.size() >= 2 && arg.front() == '"')
      arg = '"' + Translate(arg.substr(1, arg.size() - 2)) + '"';
  }
  auto it = entries.find(pattern);
  // An unknown pattern gives back the English text untouched, dropping any names translated above.
  if (it == entries.end()) return text;
  std::vector<std::string> pieces;
  const std::vector<int> marks = Marks(it->second, &pieces);
  std::string out = pieces[0];
  size_t next = 0;
  for (size_t m = 0; m < marks.size(); ++m) {
    // {} takes the next number in order, while {N} picks one counted from 0 and does not move that
    // order on. With the numbers 3 and 10, "{1} / {0}" gives "10 / 3".
    const size_t index = marks[m] < 0 ? next++ : static_cast<size_t>(marks[m]);
    // A mark pointing past the last number puts in nothing.
    if (index < numbers.size()) out += numbers[index];
    out += pieces[m + 1];
  }
  return out;
}

// The pointer leads into the languages list, so it holds only while that list is unchanged; an
// unknown code gives nullptr.
const LanguageContent::Language* LanguageContent::Find(const std::string& code) const {
  for (const Language& language : languages) {
    if (language.code == code) return &language;
  }
  return nullptr;
}

// Takes the leading letters in lower case: "de_AT" becomes "de". A locale whose code is not
// listed, or that starts with no letter, falls back to English.
std::string LanguageContent::Match(const std::string& locale) const {
  std::string code;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return Find(code) ? code : ENGLISH;
}

engine::Result<LanguageContent> LanguageContentFromJson(const json& j, const std::string& where) {
  if (!j.is_object()) return Error{where + " must be a JSON object"};
  LanguageContent content;
  const json* languages = j.contains("languages") ? &j["languages"] : nullptr;
  if (!languages || !languages->is_array() || languages->empty()) {
    return Error{where + ": \"languages\" must be a list of languages that is not empty"};
  }
  for (size_t i = 0; i < languages->size(); ++i) {
    const json& entry = (*languages)[i];
    const std::string at = where + ": languages[" + std::to_string(i) + "]";
    // The types are checked before the values are read as strings, because the JSON library throws
    // on a wrong type.
    if (!entry.is_object() || !entry.contains("code") || !entry["code"].is_string() ||
        !entry.contains("name") || !entry["name"].is_string()) {
      return Error{at + " must be an object with a \"code\" and a \"name\" text"};
    }
    LanguageContent::Language language{entry["code"], entry["name"]};
    // The size test must come first, as it guards the two index reads. Small letters are required
    // because Match looks codes up in lower case.
    if (language.code.size() != 2 || !std::islower(static_cast<unsigned char>(language.code[0])) ||
        !std::islower(static_cast<unsigned char>(language.code[1]))) {
      return Error{at + ": the code \"" + language.code + "\" must be two small letters"};
    }
    if (language.name.empty()) return Error{at + ": the name must not be empty"};
    // The content holds just the languages before this one, so a hit means a repeat.
    if (content.Find(language.code)) {
      return Error{at + ": the code \"" + language.code + "\" is there twice"};
    }
    content.languages.push_back(language);
  }
  // The list was checked to be not empty, so index 0 exists.
  if (content.languages[0].code != LanguageContent::ENGLISH) {
    return Error{where + ": the first language must be English (\"en\"), the texts' own"};
  }
  const json* texts = j.contains("texts") ? &j["texts"] : nullptr;
  if (!texts || !texts->is_array()) return Error{where + ": \"texts\" must be a list of texts"};
  std::set<std::string> seen;
  for (size_t i = 0; i < texts->size(); ++i) {
    const json& text = (*texts)[i];
    const std::string at = where + ": texts[" + std::to_string(i) + "]";
    if (!text.is_string() || text.get<std::string>().empty()) {
      return Error{at + " must be a text that is not empty"};
    }
    if (!seen.insert(text).second)
      return Error{at + ": \"" + text.get<std::string>() + "\" is there twice"};
    content.texts.push_back(text);
  }
  return content;
}

engine::Result<TextTable> TextTableFromJson(const json& j, const std::string& where,
                                            const LanguageContent& content) {
  if (!j.is_object() || !j.contains("texts") || !j["texts"].is_object()) {
    return Error{where + ": \"texts\" must be an object of English text to translation"};
  }
  TextTable table;
  for (const auto& [english, translation] : j["texts"].items()) {
    if (!translation.is_string() || translation.get<std::string>().empty()) {
      return Error{
          engine::Concat(where, ": \"", english, "\" must have a translation that is not empty")};
    }
    table.entries[english] = translation.get<std::string>();
  }
  for (const std::string& text : content.texts) {
    auto it = table.entries.find(text);
    if (it == table.entries.end())
      return Error{engine::Concat(where, ": \"", text, "\" is missing")};
    // Only the number of marks is compared, not their order, so a translation may use {1} before
    // {0} where the English has two {}.
    if (TextTable::NumberCount(it->second) != TextTable::NumberCount(text)) {
      return Error{engine::Concat(where, ": \"", text, "\" places ", TextTable::NumberCount(text),
                                  " numbers, its translation \"", it->second, "\" ",
                                  TextTable::NumberCount(it->second))};
    }
  }
  // Every listed text was found above and the list has no repeats, so a larger table must hold
  // extra entries. The set is built only then, to name one of them.
  if (table.entries.size() > content.texts.size()) {
    const std::set<std::string> listed(content.texts.begin(), content.texts.end());
    for (const auto& [english, translation] : table.entries) {
      if (!listed.count(english)) {
        return Error{engine::Concat(where, ": \"", english, "\" is not a text of the game (not in ",
                                    LanguageContent::PATH, ".json)")};
      }
    }
  }
  return table;
}

engine::Result<LanguageContent> LoadLanguageContent(const engine::Resources& resources) {
  auto loaded = resources.LoadJson(LanguageContent::PATH);
  if (!loaded) return Error{loaded.message()};
  // The file path is for messages only; without one the content path stands in.
  auto file = resources.FilePath(LanguageContent::PATH);
  return LanguageContentFromJson(*loaded, file ? *file : LanguageContent::PATH);
}

engine::Result<TextTable> LoadTextTable(const engine::Resources& resources,
                                        const LanguageContent& content, const std::string& code) {
  // English needs no file: with an empty table Translate returns each text as it came.
  if (code == LanguageContent::ENGLISH) return TextTable{};
  // Checked before the code becomes part of a path, so only listed languages are looked for.
  if (!content.Find(code)) return Error{"there is no language \"" + code + "\""};
  const std::string path = LanguageContent::FOLDER + code;
  auto loaded = resources.LoadJson(path);
  if (!loaded) return Error{loaded.message()};
  auto file = resources.FilePath(path);
  return TextTableFromJson(*loaded, file ? *file : path, content);
}

}  // namespace game
