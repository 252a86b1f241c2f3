#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Result.h"
#include "game/data/LevelData.h"
#include "game/data/ProductSet.h"

namespace game {

// The sensible ranges of a level's fields. The table reader, the record reader, the content
// build and the level start all check with these, so a level that would hang, overflow or time
// out at once is a content error naming its field instead.
namespace LevelRules {

constexpr int DEFAULT_TIME = -1;  // stands for 200 s
constexpr int MIN_TIME = 5;
constexpr int MAX_TIME = 3600;
constexpr int MAX_ID = 1'000'000;
// Bounds that hold before the layout is known; the layout narrows depth and product counts.
constexpr int MAX_DEPTH = 100;
constexpr int MAX_PRODUCT_COUNT = 10'000;
constexpr int MAX_EMPTY_PLACES = 10'000;
constexpr int RANDOM_PRODUCT_SET = 100000;  // picks a set at random
constexpr int FIRST_PRODUCT_SET = 0;        // the level table's blank marker: the first set

// The level's fields by their names in the records, in the records' order.
std::array<std::pair<const char*, int>, 7> Fields(const LevelData& level);

// Empty when the value is allowed for the field (named as in the records), else the problem,
// e.g. "must be -1 (200 s) or from 5 to 3600 seconds".
std::string FieldProblem(std::string_view field, int64_t value);
// The first field of the level that is out of range, as "\"field\" <problem>"; empty if none.
std::string LevelProblem(const LevelData& level);

// The level against its layout: tripleShelves TRIPLE shelves, each at most depthMax rows deep.
// The starting depth must be within depthMax and the triples must leave one empty row per shelf.
engine::Status CheckFitsLayout(const LevelData& level, int tripleShelves, int depthMax);

// The index in the sets of the level's product set; RANDOM_PRODUCT_SET gives 0 here and needs
// at least two sets. An ID with no set is an error.
engine::Result<size_t> ProductSetIndex(const ProductSet& sets, int id);

}  // namespace LevelRules
}  // namespace game
