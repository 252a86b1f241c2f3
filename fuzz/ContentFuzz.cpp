// Every content record reader on one JSON file read the way the game reads it (through the
// resources, so the parse-error position is found too): levels, product sets, settings, the
// ranking, goods, stamps, milestones, and layouts as prefabs built into a
// scene. Records that read must survive writing back.
#include <cstddef>
#include <cstdint>
#include <regex>
#include <string>

#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "fuzz/FuzzSupport.h"
#include "game/data/CollectionRecords.h"
#include "game/data/ContentRecords.h"

namespace {

engine::Runtime& SharedRuntime() {
  static engine::Runtime* runtime = [] {
    engine::RuntimeOptions options;
    options.contentRoot = fuzz::ScratchDir();
    options.clock = std::make_unique<engine::FakeClock>(1000);
    return new engine::Runtime(std::move(options));
  }();
  return *runtime;
}

bool SameLevel(const game::LevelData& a, const game::LevelData& b) {
  return a.ID == b.ID && a.sceneID == b.sceneID && a.time == b.time &&
         a.totalProductCount == b.totalProductCount && a.dynamicProductSet == b.dynamicProductSet &&
         a.singlePush == b.singlePush && a.roundsEmptyPlaceCount == b.roundsEmptyPlaceCount;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  SharedRuntime();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Runtime& runtime = SharedRuntime();
  engine::Resources& resources = runtime.GetResources();
  fuzz::WriteFile(fuzz::ScratchDir() + "/Record.json", data, size);
  auto json = resources.LoadJson("Record");
  if (!json) {
    // Either the parser's own message or the depth bound's "file:line:column:" names the place.
    static const std::regex placed(R"(Record\.json(: not valid JSON|:[0-9]+:[0-9]+: ))");
    if (!std::regex_search(json.message(), placed)) {
      fuzz::Fail("parse error without its place: " + json.message());
    }
    return 0;
  }
  const std::string where = "Record.json";

  if (auto level = game::LevelDataFromJson(*json, where)) {
    auto again = game::LevelDataFromJson(game::LevelDataToJson(*level), where);
    if (!again || !SameLevel(*level, *again)) fuzz::Fail("a level record does not read back");
  }
  if (auto rank = game::RankDataFromJson(*json, where)) {
    auto again = game::RankDataFromJson(game::RankDataToJson(*rank), where);
    if (!again || again->rankDataList.size() != rank->rankDataList.size()) {
      fuzz::Fail("a ranking does not read back");
    }
    for (size_t i = 0; i < rank->rankDataList.size(); ++i) {
      const auto& a = rank->rankDataList[i];
      const auto& b = again->rankDataList[i];
      if (a.rankID != b.rankID || a.userName != b.userName || a.score != b.score) {
        fuzz::Fail("a ranking row does not read back");
      }
    }
  }
  (void)game::ProductSetFromJson(*json, where);
  (void)game::GamePlaySettingFromJson(*json, where);
  (void)game::GoodsCatalogFromJson(*json, where);
  (void)game::StampContentFromJson(*json, where);
  (void)game::MilestoneContentFromJson(*json, where);

  auto prefab = engine::ParsePrefab(*json, where);
  if (prefab) {
    engine::Scene& scene = runtime.GetScene();
    auto built = resources.Instantiate(scene, *prefab, nullptr);
    if (built) scene.Destroy(*built);
    // Destruction completes at the end of a frame.
    runtime.Frame(1.0f / 60.0f);
  }
  return 0;
}
