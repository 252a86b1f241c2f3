/*
 * Turns JSON content into typed records, or into one message that says where the problem lies. The
 * Load functions share LoadRecord, which fetches the JSON and calls the matching FromJson
 * function. Those functions read fields through a Reader, which remembers the first problem, and
 * close with Finish, which yields the record or that problem. Product sets, chest steps, rank rows
 * and goods give each list entry a Reader of its own, so the message carries the entry's index.
 * Levels and rank data can also be turned into JSON.
 */
#include "game/data/ContentRecords.h"

#include <algorithm>
#include <climits>
#include <set>

#include "engine/core/Log.h"
#include "engine/resources/JsonLimits.h"
#include "game/data/ContentPaths.h"
#include "game/data/LevelRules.h"

namespace game {
namespace {

using engine::Error;
using nlohmann::json;

// The highest reward value accepted, both in reward lists and for rankRewardBonus.
constexpr int MAX_REWARD = 1'000'000;

// Whether a record must have a field; an optional one keeps its default when absent.
enum class Need { REQUIRED, OPTIONAL };

// Collects the first problem of a record; reads go on with defaults meanwhile.
class Reader {
 public:
  // Keeps a reference to the JSON but its own copy of where, so the JSON must outlive the Reader.
  Reader(const json& j, std::string where) : j_(j), where_(std::move(where)) {
    if (!j_.is_object()) Fail("", "must be a JSON object");
  }
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  void Fail(const std::string& field, const std::string& problem) {
    // The first problem wins. Later ones are dropped, so callers can read field after field and
    // test ok() once at the end.
    if (!error_.empty()) return;
    // With a field the text reads like: file: "time" is missing. With an empty field the problem
    // follows the place directly.
    error_ = where_ + (field.empty() ? "" : ": \"" + field + "\"") + " " + problem;
  }
  const json* Get(const std::string& field, Need need) {
    // The constructor has already recorded this problem, so no second one is raised here.
    if (!j_.is_object()) return nullptr;
    auto it = j_.find(field);
    if (it == j_.end()) {
      // A null result thus means either an absent optional field or a recorded problem. In both
      // cases the readers below return and leave the default in place.
      if (need == Need::REQUIRED) Fail(field, "is missing");
      return nullptr;
    }
    return &*it;
  }
  void Int(const std::string& field, int& out, Need need = Need::REQUIRED, int low = INT_MIN,
           int high = INT_MAX) {
    const json* v = Get(field, need);
    if (!v) return;
    auto value = engine::JsonLimits::WholeNumber(*v);
    if (!value) return Fail(field, "must be a whole number");
    // Never cut to 32 bits: 2^32 + 50 must not read as 50.
    if (*value < low || *value > high) {
      return Fail(field,
                  engine::Concat("must be from ", low, " to ", high, " (it is ", *value, ")"));
    }
    out = static_cast<int>(*value);
  }
  void Float(const std::string& field, float& out, Need need = Need::REQUIRED) {
    const json* v = Get(field, need);
    if (!v) return;
    // Whole numbers pass too, so 1 is as good as 1.0.
    if (!v->is_number()) return Fail(field, "must be a number");
    out = v->get<float>();
  }
  void String(const std::string& field, std::string& out, Need need = Need::REQUIRED) {
    const json* v = Get(field, need);
    if (!v) return;
    if (!v->is_string()) return Fail(field, "must be a text");
    out = v->get<std::string>();
  }
  void Bool(const std::string& field, bool& out) {
    // A flag is optional, so leaving it out keeps the default; a value such as 0 or "true" is
    // still refused.
    const json* v = Get(field, Need::OPTIONAL);
    if (!v) return;
    if (!v->is_boolean()) return Fail(field, "must be true or false");
    out = v->get<bool>();
  }
  void Vec3(const std::string& field, glm::vec3& out, Need need = Need::REQUIRED) {
    const json* v = Get(field, need);
    if (!v) return;
    if (!v->is_array() || v->size() != 3) return Fail(field, "must be a list of three numbers");
    for (int i = 0; i < 3; ++i) {
      if (!(*v)[static_cast<size_t>(i)].is_number()) {
        return Fail(field, "must be a list of three numbers");
      }
      // Components are written one at a time, so a bad third entry leaves the first two changed.
      // The recorded problem makes Finish or the caller's ok() test discard the record.
      out[i] = (*v)[static_cast<size_t>(i)].get<float>();
    }
  }
  void Rewards(const std::string& field, std::vector<RewardModel>& out,
               Need need = Need::REQUIRED) {
    const json* v = Get(field, need);
    if (!v) return;
    if (!v->is_array()) return Fail(field, "must be a list of rewards");
    for (size_t i = 0; i < v->size(); ++i) {
      const json& r = (*v)[i];
      std::string at = field + "[" + std::to_string(i) + "]";
      // Both keys are tested before operator[] reads them below, because on a const JSON object it
      // must not be given an absent key.
      if (!r.is_object() || !r.contains("rewardType") || !r.contains("rewardValue")) {
        return Fail(at, "needs \"rewardType\" and \"rewardValue\"");
      }
      static const std::pair<const char*, RewardModel::RewardType> kTypes[] = {
          {"COIN", RewardModel::RewardType::COIN},
          {"HINT", RewardModel::RewardType::HINT},
          {"SHUFFLE", RewardModel::RewardType::SHUFFLE},
          {"FREEZE", RewardModel::RewardType::FREEZE}};
      RewardModel model;
      bool known = false;
      for (const auto& [name, type] : kTypes) {
        if (r["rewardType"] == name) {
          model.rewardType = type;
          known = true;
        }
      }
      if (!known) return Fail(at, "has a rewardType other than COIN, HINT, SHUFFLE or FREEZE");
      // Tested apart from the range so that 5.5 or "5" is called not a whole number, while -1 is
      // called outside the range.
      if (!r["rewardValue"].is_number_integer())
        return Fail(at, "has a rewardValue that is not a whole number");
      auto value = engine::JsonLimits::WholeNumberIn(r["rewardValue"], 0, MAX_REWARD);
      if (!value) {
        return Fail(at, engine::Concat("has a rewardValue outside 0 to ", MAX_REWARD, " (",
                                       r["rewardValue"].dump(), ")"));
      }
      model.rewardValue = static_cast<int>(*value);
      out.push_back(model);
    }
  }

  // Optional: [{"fromLevel": L, "openChestNumber": n}, ...], levels rising.
  void ChestSteps(const std::string& field, std::vector<ChestStep>& out) {
    const json* v = Get(field, Need::OPTIONAL);
    if (!v) return;
    if (!v->is_array()) return Fail(field, "must be a list of {fromLevel, openChestNumber}");
    for (size_t i = 0; i < v->size() && ok(); ++i) {
      // The entry's place already holds the outer place and the index, so its messages are
      // complete, as in: file: "openChestSteps[1]": "fromLevel" is missing.
      Reader item((*v)[i], where_ + ": \"" + field + "[" + std::to_string(i) + "]\"");
      ChestStep step;
      item.Int("fromLevel", step.fromLevel, Need::REQUIRED, 1, LevelRules::MAX_ID);
      item.Int("openChestNumber", step.openChestNumber, Need::REQUIRED, 1, INT_MAX);
      if (!item.ok()) {
        // Copied as it stands, since Fail would put the outer place in front a second time.
        if (error_.empty()) error_ = item.error();
        return;
      }
      // Levels must rise strictly: after steps at 1 and 10, another at 10 is refused. The first
      // step has nothing before it to compare with.
      if (!out.empty() && step.fromLevel <= out.back().fromLevel) {
        return Fail(
            field + "[" + std::to_string(i) + "]",
            engine::Concat("starts at level ", step.fromLevel,
                           ", not after the step before it (level ", out.back().fromLevel, ")"));
      }
      out.push_back(step);
    }
  }

 private:
  const json& j_;
  std::string where_;
  // Empty as long as no problem was found, which is what ok() tests.
  std::string error_;
};

// The last step of a FromJson function: a problem recorded at any time before it turns the whole
// record into an Error, so partly filled values do not get out.
template <class T>
engine::Result<T> Finish(const Reader& reader, T value) {
  if (!reader.ok()) return Error{reader.error()};
  return value;
}

// T is named by the caller, and parse must return a Result of it. Messages name the real file when
// FilePath knows it, otherwise the resource path.
template <class T, class Parse>
engine::Result<T> LoadRecord(const engine::Resources& resources, const std::string& path,
                             Parse parse) {
  auto json = resources.LoadJson(path);
  if (!json) return Error{json.message()};
  auto file = resources.FilePath(path);
  return parse(*json, file ? *file : path);
}

}  // namespace

// Starts as an object so that the result is one even before a field is added. The field names come
// from LevelRules::Fields and need no second list here.
json LevelDataToJson(const LevelData& l) {
  json out = json::object();
  for (const auto& [field, value] : LevelRules::Fields(l)) out[field] = value;
  return out;
}

engine::Result<LevelData> LevelDataFromJson(const json& j, const std::string& where) {
  Reader r(j, where);
  LevelData l;
  r.Int("ID", l.ID);
  r.Int("sceneID", l.sceneID);
  r.Int("time", l.time);
  r.Int("totalProductCount", l.totalProductCount);
  r.Int("dynamicProductSet", l.dynamicProductSet);
  r.Int("singlePush", l.singlePush);
  r.Int("roundsEmptyPlaceCount", l.roundsEmptyPlaceCount);
  // The rules are asked only when every field was read. Otherwise they would judge default values
  // and hide the missing or mistyped field behind a misleading message.
  if (r.ok()) {
    if (const std::string problem = LevelRules::LevelProblem(l); !problem.empty()) {
      return Error{where + ": " + problem};
    }
  }
  return Finish(r, l);
}

engine::Result<ProductSet> ProductSetFromJson(const json& j, const std::string& where) {
  Reader r(j, where);
  ProductSet set;
  const json* list = r.Get("productSetList", Need::REQUIRED);
  if (list && !list->is_array()) r.Fail("productSetList", "must be a list");
  // Fail only records the problem and does not stop the function, so the type is tested again
  // before the entries are indexed.
  if (list && list->is_array()) {
    for (size_t i = 0; i < list->size() && r.ok(); ++i) {
      Reader item((*list)[i], where + ": productSetList[" + std::to_string(i) + "]");
      ProductItem p;
      item.Int("ID", p.ID);
      const json* ids = item.Get("productList", Need::REQUIRED);
      if (ids && !ids->is_array()) item.Fail("productList", "must be a list of product ids");
      if (ids && ids->is_array()) {
        for (const auto& id : *ids) {
          // Ids start at 1; zero, negative numbers and values beyond int stop the reading of this
          // entry.
          auto value = engine::JsonLimits::WholeNumberIn(id, 1, INT_MAX);
          if (!value) {
            item.Fail("productList", "must hold positive whole numbers");
            break;
          }
          p.productList.push_back(static_cast<int>(*value));
        }
      }
      if (!item.ok()) return Error{item.error()};
      set.productSetList.push_back(std::move(p));
    }
  }
  return Finish(r, set);
}

engine::Result<GamePlaySetting> GamePlaySettingFromJson(const json& j, const std::string& where) {
  Reader r(j, where);
  GamePlaySetting s;
  r.Int("colSizeMax", s.colSizeMax);
  // Optional, so a file without it keeps the default depth; a given value must lie from 2 to
  // MAX_DEPTH.
  r.Int("deptSizeMax", s.deptSizeMax, Need::OPTIONAL, 2, LevelRules::MAX_DEPTH);
  r.Float("tileSizeX", s.tileSizeX);
  r.Float("tileSizeY", s.tileSizeY);
  r.Float("tileSizeZ", s.tileSizeZ);
  r.Int("openChestNumber", s.openChestNumber);
  r.Int("luckySpinProgressMax", s.luckySpinProgressMax);
  r.Int("rewardVictoryProgressMax", s.rewardVictoryProgressMax);
  r.Int("rankStep", s.rankStep);
  r.Int("rankRewardBonus", s.rankRewardBonus, Need::REQUIRED, 0, MAX_REWARD);
  r.Int("rankingSize", s.rankingSize);
  r.Rewards("openChestReward", s.openChestReward);
  r.Rewards("unlockStampReward", s.unlockStampReward);
  r.Rewards("rewardPackage1", s.rewardPackage1, Need::OPTIONAL);
  r.Rewards("rewardPackage2", s.rewardPackage2, Need::OPTIONAL);
  r.Rewards("rewardPackage3", s.rewardPackage3, Need::OPTIONAL);
  r.ChestSteps("openChestSteps", s.openChestSteps);
  // These limits are tested after all the reads, so a missing field is reported first:
  // openChestNumber 0 together with an absent rankingSize gives the message about rankingSize.
  if (r.ok() && s.openChestNumber < 1) r.Fail("openChestNumber", "must be at least 1");
  if (r.ok() && s.rankStep < 1) r.Fail("rankStep", "must be at least 1");
  if (r.ok() && s.colSizeMax != 3) r.Fail("colSizeMax", "must be 3 (the matching rules assume it)");
  return Finish(r, s);
}

json RankDataToJson(const RankData& data) {
  // An explicit array makes empty rank data come out as an empty list, which RankDataFromJson
  // accepts, rather than as null, which it refuses.
  json list = json::array();
  for (const auto& m : data.rankDataList) {
    list.push_back({{"rankID", m.rankID}, {"userName", m.userName}, {"score", m.score}});
  }
  return {{"rankDataList", list}};
}

engine::Result<RankData> RankDataFromJson(const json& j, const std::string& where) {
  Reader r(j, where);
  RankData data;
  const json* list = r.Get("rankDataList", Need::REQUIRED);
  if (list && !list->is_array()) r.Fail("rankDataList", "must be a list");
  if (list && list->is_array()) {
    for (size_t i = 0; i < list->size(); ++i) {
      // Rows keep the order of the file; nothing here sorts them by rankID or score.
      Reader row((*list)[i], where + ": rankDataList[" + std::to_string(i) + "]");
      RankDataModel m;
      row.Int("rankID", m.rankID);
      row.String("userName", m.userName);
      row.Int("score", m.score);
      if (!row.ok()) return Error{row.error()};
      data.rankDataList.push_back(std::move(m));
    }
  }
  return Finish(r, data);
}

// Searches the goods one by one and gives null for an unknown id. The pointer leads into the goods
// vector, so it must not be kept across a change to that vector.
const GoodsDefinition* GoodsCatalog::Find(int id) const {
  for (const auto& g : goods) {
    if (g.id == id) return &g;
  }
  return nullptr;
}

// The shape names a goods entry may use, compared exactly, letter case included. The list is built
// on the first call and lives until the program ends, so the reference may be kept.
const std::vector<std::string>& GoodsShapes() {
  static const std::vector<std::string> shapes{"box",   "can", "bottle", "jar", "carton",
                                               "fruit", "cup", "tube",   "bag", "cone"};
  return shapes;
}

// With 18 marks and 10 shapes there are 180 pairs. As no two goods may share a pair, a catalog can
// hold at most 180 goods.
const std::vector<std::string>& GoodsMarks() {
  static const std::vector<std::string> marks{
      "circle", "star", "stripe", "cross", "triangle", "heart",  "square", "diamond", "ring",
      "wave",   "dots", "leaf",   "moon",  "drop",     "flower", "bolt",   "chevron", "hexagon"};
  return marks;
}

engine::Result<GoodsCatalog> GoodsCatalogFromJson(const json& j, const std::string& where) {
  Reader r(j, where);
  GoodsCatalog catalog;
  const json* list = r.Get("goods", Need::REQUIRED);
  if (list && !list->is_array()) r.Fail("goods", "must be a list");
  std::set<int> ids;
  std::set<std::pair<std::string, std::string>> looks;
  if (list && list->is_array()) {
    for (size_t i = 0; i < list->size(); ++i) {
      const std::string at = where + ": goods[" + std::to_string(i) + "]";
      Reader g((*list)[i], at);
      GoodsDefinition d;
      g.Int("id", d.id);
      g.String("name", d.name);
      g.String("shape", d.shape);
      g.Vec3("color", d.color);
      g.Vec3("accent", d.accent);
      g.String("mark", d.mark);
      g.Vec3("size", d.size);
      g.Bool("meshOnRoot", d.meshOnRoot);
      // The entry's own reads are settled before the checks below, which would otherwise test
      // default values.
      if (!g.ok()) return Error{g.error()};
      auto known = [](const std::vector<std::string>& list, const std::string& v) {
        return std::find(list.begin(), list.end(), v) != list.end();
      };
      if (d.id <= 0) return Error{at + ": \"id\" must be a positive whole number"};
      if (!known(GoodsShapes(), d.shape)) return Error{at + ": unknown shape \"" + d.shape + "\""};
      if (!known(GoodsMarks(), d.mark)) return Error{at + ": unknown mark \"" + d.mark + "\""};
      // insert reports false in second when the id is already present, so the later of two entries
      // is the one named in the message.
      if (!ids.insert(d.id).second) {
        return Error{at + ": product id " + std::to_string(d.id) + " is defined twice"};
      }
      // Shape and mark count as a pair: two boxes with different marks are fine, while two boxes
      // with a star are refused whatever their colours.
      if (!looks.insert({d.shape, d.mark}).second) {
        return Error{at + ": another product already has shape \"" + d.shape + "\" and mark \"" +
                     d.mark + "\" (goods must never differ by colour alone)"};
      }
      catalog.goods.push_back(std::move(d));
    }
  }
  return Finish(r, catalog);
}

// Level 7 is read from the path that ContentPaths::Level(7) builds. Nothing is cached here, so
// each call loads and checks the record again.
engine::Result<LevelData> LoadLevelData(const engine::Resources& resources, int level) {
  return LoadRecord<LevelData>(resources, ContentPaths::Level(level), LevelDataFromJson);
}
engine::Result<ProductSet> LoadProductSet(const engine::Resources& resources) {
  return LoadRecord<ProductSet>(resources, ContentPaths::PRODUCT_SETS, ProductSetFromJson);
}
engine::Result<GamePlaySetting> LoadGamePlaySetting(const engine::Resources& resources) {
  return LoadRecord<GamePlaySetting>(resources, ContentPaths::GAMEPLAY_SETTING,
                                     GamePlaySettingFromJson);
}
engine::Result<RankData> LoadRankData(const engine::Resources& resources) {
  return LoadRecord<RankData>(resources, ContentPaths::RANK_DATA, RankDataFromJson);
}
engine::Result<GoodsCatalog> LoadGoodsCatalog(const engine::Resources& resources) {
  return LoadRecord<GoodsCatalog>(resources, ContentPaths::GOODS, GoodsCatalogFromJson);
}

}  // namespace game
