/*
 * Guards for JSON from outside: a nesting check on the raw text, run before any recursive reader
 * sees it, plus range-checked whole numbers and helpers for messages.
 */
#include "engine/resources/JsonLimits.h"

#include <algorithm>

namespace engine::JsonLimits {

std::optional<size_t> FindTooDeep(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // An escaped character is skipped, so the quote in \" does not end the string.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With maxDepth 2, "[[[" answers offset 2.
      if (++depth > maxDepth) return i;
    } else if (c == ']' || c == '}') {
      // Stray closers stop at zero; a negative depth would let later brackets nest past the limit.
      depth = std::max(0, depth - 1);
    }
  }
  return std::nullopt;
}

std::string LineAndColumn(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  int line = 1;
  size_t lineStart = 0;
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  // Columns count bytes: offset 3 in "a\nbc" gives 2:2.
  return std::to_string(line) + ":" + std::to_string(offset - lineStart + 1);
}

std::optional<int64_t> WholeNumber(const nlohmann::json& j) {
  // Tested first because is_number_integer also accepts unsigned values, and those above INT64_MAX
  // would wrap.
  if (j.is_number_unsigned()) {
    const auto value = j.get<uint64_t>();
    if (value > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<int64_t>(value);
  }
  if (j.is_number_integer()) return j.get<int64_t>();
  return std::nullopt;
}

std::optional<int64_t> WholeNumberIn(const nlohmann::json& j, int64_t low, int64_t high) {
  auto value = WholeNumber(j);
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

std::string ToLine(const nlohmann::json& j) {
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine::JsonLimits
