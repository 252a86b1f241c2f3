#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Outside text (content, scripts) is read with these bounds, so that a hostile file ends in a
// message rather than in a stack overflow or a number silently cut to 32 bits.
namespace JsonLimits {

// Deeper than any authored file; recursive readers and writers stay far from the stack's end.
constexpr int MAX_DEPTH = 64;

// The byte offset of the first '[' or '{' that opens a level deeper than maxDepth, if any.
// Brackets inside strings do not count. The text need not be valid JSON.
std::optional<size_t> FindTooDeep(std::string_view text, int maxDepth = MAX_DEPTH);

// "line:column" (both from 1) of a byte offset.
std::string LineAndColumn(std::string_view text, size_t offset);

// A JSON whole number as a 64-bit value; empty for floats, other types and unsigned numbers
// beyond the signed range.
std::optional<int64_t> WholeNumber(const nlohmann::json& j);

// A whole number within [low, high]; empty otherwise.
std::optional<int64_t> WholeNumberIn(const nlohmann::json& j, int64_t low, int64_t high);

// One line of JSON; text that is not UTF-8 is written with replacement characters instead of
// failing.
std::string ToLine(const nlohmann::json& j);

}  // namespace JsonLimits
}  // namespace engine
