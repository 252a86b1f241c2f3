/*
 * Reads the stamp, card and milestone content from JSON and checks it while reading. The Load
 * functions go through LoadFile, which fetches the JSON and passes it to the matching FromJson
 * function with a file name for messages. The field helpers return a problem as text, empty when
 * there is none, and the FromJson functions turn the first such text into an Error. A record is
 * handed out whole or not at all, so callers never see half-read content.
 */
#include "game/data/CollectionRecords.h"

#include <climits>

#include "engine/resources/JsonLimits.h"

namespace game {
namespace {

using engine::Error;
using nlohmann::json;

// The entries of a required list field, or an error naming it.
engine::Result<const json*> List(const json& j, const std::string& where, const char* field) {
  // Without this test a value that is not an object would be reported as lacking the field,
  // because find gives end() for it.
  if (!j.is_object()) return Error{where + " must be a JSON object"};
  auto it = j.find(field);
  if (it == j.end()) return Error{where + ": \"" + field + "\" is missing"};
  if (!it->is_array()) return Error{where + ": \"" + field + "\" must be a list"};
  // The pointer leads into j, so it holds only as long as the caller's JSON does.
  return &*it;
}

// A required whole number of at least `least`; empty text when it is fine.
std::string WholeNumber(const json& entry, const std::string& at, const char* field, int least,
                        int& out) {
  auto it = entry.find(field);
  if (it == entry.end()) return at + ": \"" + field + "\" is missing";
  auto value = engine::JsonLimits::WholeNumber(*it);
  if (!value) return at + ": \"" + field + "\" must be a whole number";
  // Both bounds are tested on the wide value before the cast: 3000000000 is refused here instead
  // of turning into some other int. On a problem, out keeps its old value.
  if (*value > INT_MAX)
    return at + ": \"" + field + "\" must be at most " + std::to_string(INT_MAX);
  if (*value < least) return at + ": \"" + field + "\" must be at least " + std::to_string(least);
  out = static_cast<int>(*value);
  return "";
}

// A required text. An empty one is refused like a wrong type, and out is written only when the
// text is accepted.
std::string Title(const json& entry, const std::string& at, const char* field, std::string& out) {
  auto it = entry.find(field);
  if (it == entry.end()) return at + ": \"" + field + "\" is missing";
  if (!it->is_string() || it->get<std::string>().empty()) {
    return at + ": \"" + field + "\" must be a text that is not empty";
  }
  out = it->get<std::string>();
  return "";
}

// An optional reward list: entries of a known rewardType and a rewardValue of 0 to 1,000,000.
std::string Rewards(const json& entry, const std::string& at, const char* field,
                    std::vector<RewardModel>& out) {
  auto it = entry.find(field);
  // A missing list is no problem and leaves out as it was, so a milestone may come without
  // rewards.
  if (it == entry.end()) return "";
  if (!it->is_array()) return at + ": \"" + field + "\" must be a list";
  static const std::pair<const char*, RewardModel::RewardType> kTypes[] = {
      {"COIN", RewardModel::RewardType::COIN},
      {"HINT", RewardModel::RewardType::HINT},
      {"SHUFFLE", RewardModel::RewardType::SHUFFLE},
      {"FREEZE", RewardModel::RewardType::FREEZE}};
  for (size_t i = 0; i < it->size(); ++i) {
    const json& r = (*it)[i];
    const std::string here = at + ": " + field + "[" + std::to_string(i) + "]";
    if (!r.is_object()) return here + " must be a JSON object";
    RewardModel model;
    bool known = false;
    for (const auto& [name, type] : kTypes) {
      // The contains test must come first, since operator[] on a const JSON object must not be
      // given a key that is absent.
      if (r.contains("rewardType") && r["rewardType"] == name) {
        model.rewardType = type;
        known = true;
      }
    }
    if (!known) return here + " needs a rewardType of COIN, HINT, SHUFFLE or FREEZE";
    std::string value = WholeNumber(r, here, "rewardValue", 0, model.rewardValue);
    if (!value.empty()) return value;
    if (model.rewardValue > 1000000) return here + ": \"rewardValue\" must be at most 1000000";
    // Entries accepted before a bad one stay in out; the caller drops the whole milestone on a
    // problem, so they go no further.
    out.push_back(model);
  }
  return "";
}

// Loads the JSON at a resource path and runs load on it. The return type is whatever Result load
// gives, so one template serves both kinds of content. Messages name the real file when FilePath
// knows it, otherwise the resource path.
template <class Load>
auto LoadFile(const engine::Resources& resources, const char* path, Load load)
    -> decltype(load(json(), std::string())) {
  auto loaded = resources.LoadJson(path);
  if (!loaded) return Error{loaded.message()};
  auto file = resources.FilePath(path);
  return load(*loaded, file ? *file : path);
}

}  // namespace

engine::Result<StampContent> StampContentFromJson(const json& j, const std::string& where) {
  StampContent content;
  auto stamps = List(j, where, "stamps");
  if (!stamps) return Error{stamps.message()};
  for (size_t i = 0; i < (*stamps)->size(); ++i) {
    const json& entry = (**stamps)[i];
    const std::string at = where + ": stamps[" + std::to_string(i) + "]";
    if (!entry.is_object()) return Error{at + " must be a JSON object"};
    StampData stamp;
    // Numbers count from 0 by position, so moving an entry in the list changes its stampID and
    // that of the entries between.
    stamp.stampID = static_cast<int>(i);
    // The braces run both reads, in this order, before the loop looks at the first text. Both
    // fields are therefore filled where valid, and a bad name is reported ahead of a bad level.
    for (const std::string& problem :
         {Title(entry, at, "stampName", stamp.stampName),
          WholeNumber(entry, at, "levelUnlock", 1, stamp.levelUnlock)}) {
      if (!problem.empty()) return Error{problem};
    }
    content.stamps.push_back(std::move(stamp));
  }

  auto cards = List(j, where, "cards");
  if (!cards) return Error{cards.message()};
  if ((*cards)->size() != StampData::CARD_COUNT) {
    return Error{where + ": \"cards\" must list exactly " + std::to_string(StampData::CARD_COUNT) +
                 " cards, one per card number"};
  }
  // Marks the card numbers met so far. With the exact count tested above and repeats refused
  // below, every number from 0 to CARD_COUNT - 1 must occur once: a list that has 3 twice
  // necessarily lacks another number.
  bool seen[StampData::CARD_COUNT] = {};
  for (size_t i = 0; i < (*cards)->size(); ++i) {
    const json& entry = (**cards)[i];
    const std::string at = where + ": cards[" + std::to_string(i) + "]";
    if (!entry.is_object()) return Error{at + " must be a JSON object"};
    CellItem card;
    for (const std::string& problem : {WholeNumber(entry, at, "cellID", 0, card.cellID),
                                       WholeNumber(entry, at, "rare", 1, card.rare)}) {
      if (!problem.empty()) return Error{problem};
    }
    // This has to precede the lookup in seen, which cellID indexes; negative numbers were already
    // refused by the lower bound of 0 above.
    if (card.cellID >= StampData::CARD_COUNT) {
      return Error{at + ": \"cellID\" must be a card number from 0 to " +
                   std::to_string(StampData::CARD_COUNT - 1)};
    }
    if (seen[card.cellID]) {
      return Error{at + ": card number " + std::to_string(card.cellID) + " is listed twice"};
    }
    seen[card.cellID] = true;
    if (card.rare > StampContent::MAX_RARE) {
      return Error{at + ": \"rare\" must be at most " + std::to_string(StampContent::MAX_RARE)};
    }
    // Cards are kept in the order of the file, not sorted by cellID, so an index into cards is not
    // a card number.
    content.cards.push_back(card);
  }
  return content;
}

engine::Result<MilestoneContent> MilestoneContentFromJson(const json& j, const std::string& where) {
  MilestoneContent content;
  auto milestones = List(j, where, "milestones");
  if (!milestones) return Error{milestones.message()};
  for (size_t i = 0; i < (*milestones)->size(); ++i) {
    const json& entry = (**milestones)[i];
    const std::string at = where + ": milestones[" + std::to_string(i) + "]";
    if (!entry.is_object()) return Error{at + " must be a JSON object"};
    MileStoneItem item;
    item.mileStoneID = static_cast<int>(i);
    // All three readers run before the first text is looked at. Each writes straight into item,
    // which is added to the content only when none of them found a problem.
    for (const std::string& problem : {Title(entry, at, "name", item.name),
                                       WholeNumber(entry, at, "levelUnlock", 1, item.levelUnlock),
                                       Rewards(entry, at, "reward", item.rewards)}) {
      if (!problem.empty()) return Error{problem};
    }
    content.milestones.push_back(std::move(item));
  }
  return content;
}

engine::Result<StampContent> LoadStampContent(const engine::Resources& resources) {
  return LoadFile(resources, StampContent::PATH, StampContentFromJson);
}

engine::Result<MilestoneContent> LoadMilestoneContent(const engine::Resources& resources) {
  return LoadFile(resources, MilestoneContent::PATH, MilestoneContentFromJson);
}

}  // namespace game
