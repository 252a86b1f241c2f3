#pragma once

#include <string>
#include <utility>

#include "engine/ui/TextLocalizer.h"
#include "game/data/TextTable.h"

namespace game {

// The player's language as the texts see it: the current table, and a version that tells every
// text to look again when the table changes.
class Translator : public engine::TextLocalizer {
 public:
  void Use(TextTable table) {
    table_ = std::move(table);
    ++version_;
  }
  std::string Localize(const std::string& text) const override { return table_.Translate(text); }
  int Version() const override { return version_; }

 private:
  TextTable table_;
  int version_ = 0;
};

}  // namespace game
