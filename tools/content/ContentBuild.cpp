// Builds the content folder the game loads: copies the authored files and writes the records
// made from the tables (one record per level, the ranking record) and one goods template per
// product. Every problem is reported with its file and row; any problem fails the build. After
// a build without problems the folders it fills hold exactly what it made: whatever an earlier
// build left there for a removed row, layout or product goes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/WallClock.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "game/data/CollectionRecords.h"
#include "game/data/ContentPaths.h"
#include "game/data/ContentRecords.h"
#include "game/data/LevelParser.h"
#include "game/data/LevelRules.h"
#include "game/data/RankParser.h"
#include "game/data/TextTable.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/ShelfContainer.h"
#include "game/gameplay/ShelfController.h"
#include "game/managers/GameManager.h"
#include "game/scene/GameApp.h"

namespace fs = std::filesystem;

namespace {

// The folders of the output that are the content build's alone; other files in the output
// folder (the build system's stamp, say) are left alone.
constexpr const char* OWNED_FOLDERS[] = {"Layouts", "Goods", "tables", "Levels", "Wares"};

std::vector<std::string> gProblems;
// Every file this run wrote or found up to date, as its path under the output folder.
std::set<fs::path> gMade;
fs::path gOutput;

void Problem(const std::string& text) { gProblems.push_back(text); }

// A link on the way to a file the build makes is removed, never written through: it could
// point anywhere outside the output folder.
void RemoveLinksOnTheWay(const fs::path& path) {
  fs::path at = gOutput;
  for (const fs::path& part : path.lexically_relative(gOutput)) {
    at /= part;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(at, ec))) fs::remove(at, ec);
  }
}

bool WriteFile(const fs::path& path, const std::string& text) {
  gMade.insert(path.lexically_normal());
  RemoveLinksOnTheWay(path);
  fs::create_directories(path.parent_path());
  // Unchanged files keep their time stamps, so nothing downstream rebuilds needlessly.
  if (fs::exists(path)) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream old;
    old << in.rdbuf();
    if (old.str() == text) return true;
  }
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

void CopyFile(const fs::path& from, const fs::path& to) {
  gMade.insert(to.lexically_normal());
  RemoveLinksOnTheWay(to);
  std::error_code ec;
  fs::create_directories(to.parent_path(), ec);
  if (!ec) fs::copy_file(from, to, fs::copy_options::update_existing, ec);
  if (ec) Problem(from.string() + ": cannot be copied: " + ec.message());
}

void CopyFolder(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::recursive_directory_iterator it(from, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file()) CopyFile(it->path(), to / it->path().lexically_relative(from));
  }
  if (ec) Problem(from.string() + ": cannot be read: " + ec.message());
}

// Removes from one of the owned folders every file this run did not make, and the folders left
// empty. A link is removed as a link, never followed, so nothing outside is touched.
void RemoveStale(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(folder, ec))) return;
  std::vector<fs::path> stale;
  std::vector<fs::path> folders;
  fs::recursive_directory_iterator it(folder, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const fs::path path = it->path();
    if (it->is_symlink(ec) || !it->is_directory(ec)) {
      if (!gMade.count(path.lexically_normal())) stale.push_back(path);
    } else {
      folders.push_back(path);
    }
  }
  if (ec) {
    Problem(folder.string() + ": cannot be read: " + ec.message());
    return;
  }
  for (const fs::path& path : stale) {
    if (!fs::remove(path, ec) && ec) {
      Problem(path.string() + ": cannot be removed: " + ec.message());
    }
  }
  // Deepest first, so a folder whose folders all went goes too.
  for (auto f = folders.rbegin(); f != folders.rend(); ++f) {
    if (fs::is_empty(*f, ec) && !ec) fs::remove(*f, ec);
  }
}

nlohmann::json WaresTemplate(const game::GoodsDefinition& g) {
  const float h = g.size.y;
  nlohmann::json collider = {{"type", "BoxCollider"},
                             {"center", {0.0f, h * 0.5f, 0.0f}},
                             {"size", {g.size.x, h, g.size.z}}};
  nlohmann::json mesh = {{"type", "MeshRenderer"}, {"mesh", "goods/" + std::to_string(g.id)}};
  nlohmann::json root = {{"name", std::to_string(g.id)}, {"layer", game::Layers::WARES}};
  if (g.meshOnRoot) {
    root["components"] = {collider, mesh};
  } else {
    root["components"] = {collider};
    root["children"] = {{{"name", "Mesh"}, {"components", {mesh}}}};
  }
  return root;
}

struct LayoutShelves {
  int triple = 0;
  int single = 0;
};

// Builds every authored layout as the level start does, in a scene of its own, and counts its
// shelves; a layout that would not build, or whose shelves the board could not fill, is a
// problem. The counts let each level be checked against its layout.
std::map<int, LayoutShelves> CheckLayouts(const fs::path& source) {
  std::map<int, LayoutShelves> layouts;
  engine::RuntimeOptions options;
  options.contentRoot = source.string();
  options.clock = std::make_unique<engine::FakeClock>(0);
  engine::Runtime runtime(std::move(options));
  engine::Resources& resources = runtime.GetResources();
  game::RegisterGameComponents(resources.Registry());
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(source / "Layouts", ec)) {
    const std::string folder = entry.path().filename().string();
    int sceneID = 0;
    if (!entry.is_directory() || folder.rfind("Layout", 0) != 0 ||
        std::sscanf(folder.c_str() + 6, "%d", &sceneID) != 1 ||
        game::ContentPaths::Layout(sceneID) !=
            std::string("Layouts/").append(folder).append("/").append(folder)) {
      continue;
    }
    const std::string path = game::ContentPaths::Layout(sceneID);
    const std::string file = (source / (path + ".json")).string();
    auto prefab = resources.LoadPrefab(path);
    if (!prefab) {
      Problem(prefab.message());
      continue;
    }
    auto root = resources.Instantiate(runtime.GetScene(), **prefab, nullptr);
    if (!root) {
      Problem(root.message());
      continue;
    }
    engine::Transform* holder = (*root)->GetTransform().Child(0);
    LayoutShelves shelves;
    if (!holder) Problem(file + ": the layout has no shelf holder (its first child)");
    for (engine::Transform* child :
         holder ? holder->Children() : std::vector<engine::Transform*>{}) {
      const auto* shelf = child->Owner().GetComponent<game::ShelfController>();
      if (!shelf) continue;
      const engine::Transform* first = child->Child(0);
      if (!first || !first->Owner().GetComponent<game::ShelfContainer>()) {
        Problem(file + ": shelf \"" + child->Owner().name +
                "\" has no ShelfContainer on its first child");
      }
      if (shelf->type == game::ShelfController::ShelfType::TRIPLE)
        ++shelves.triple;
      else
        ++shelves.single;
    }
    runtime.GetScene().Destroy(*root);
    if (holder) layouts[sceneID] = shelves;
  }
  if (ec) Problem((source / "Layouts").string() + ": cannot be listed: " + ec.message());
  return layouts;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: shelfwise_content SOURCE_DIR OUTPUT_DIR\n");
    return 2;
  }
  const fs::path source = argv[1];
  const fs::path output = argv[2];
  engine::Resources authored(source.string());
  gOutput = output;

  // Authored files the game reads as they are.
  for (const char* folder : {"Layouts", "Goods", "tables", "Texts"}) {
    CopyFolder(source / folder, output / folder);
  }
  for (const char* file : {"ProductSets.json", "GamePlaySetting.json", "AdsSetting.json",
                           "Links.json", "Stamps.json", "Milestones.json"}) {
    CopyFile(source / file, output / file);
  }

  auto settings = game::LoadGamePlaySetting(authored);
  if (!settings) Problem(settings.message());
  auto products = game::LoadProductSet(authored);
  if (!products) Problem(products.message());
  auto stamps = game::LoadStampContent(authored);
  if (!stamps) Problem(stamps.message());
  auto milestones = game::LoadMilestoneContent(authored);
  if (!milestones) Problem(milestones.message());

  // Every language's table holds every text of the list, with as many numbers.
  auto languages = game::LoadLanguageContent(authored);
  if (!languages) {
    Problem(languages.message());
  } else {
    for (const game::LanguageContent::Language& language : languages->languages) {
      auto table = game::LoadTextTable(authored, *languages, language.code);
      if (!table) Problem(table.message());
    }
    // The names the content gives are shown too, so each must be a text the tables hold.
    const std::set<std::string> listed(languages->texts.begin(), languages->texts.end());
    auto listedName = [&](const std::string& name, const std::string& at) {
      if (!listed.count(name)) {
        Problem(at + ": the name \"" + name + "\" is not in " + game::LanguageContent::PATH +
                ".json, so no language can show it");
      }
    };
    for (size_t i = 0; stamps && i < stamps->stamps.size(); ++i) {
      listedName(stamps->stamps[i].stampName, std::string(game::StampContent::PATH) +
                                                  ".json: stamps[" + std::to_string(i) + "]");
    }
    for (size_t i = 0; milestones && i < milestones->milestones.size(); ++i) {
      listedName(milestones->milestones[i].name, std::string(game::MilestoneContent::PATH) +
                                                     ".json: milestones[" + std::to_string(i) +
                                                     "]");
    }
  }

  const std::map<int, LayoutShelves> layouts = CheckLayouts(source);

  // One record per level row.
  const std::string levelTable = (source / game::ContentPaths::LEVEL_TABLE).string();
  auto levelText = authored.LoadText(game::ContentPaths::LEVEL_TABLE);
  std::set<int> levelIds;
  if (!levelText) {
    Problem(levelText.message());
  } else {
    auto levels = game::LevelParser::ParseText(*levelText, levelTable);
    if (!levels) {
      Problem(levels.message());
    } else {
      for (size_t i = 0; i < levels->size(); ++i) {
        const game::LevelDataModel& level = (*levels)[i];
        const std::string row = levelTable + ": row " +
                                std::to_string(i + game::LevelParser::HEADING_ROWS + 1) +
                                " (level " + std::to_string(level.ID) + ")";
        // The parser has already turned away a level listed twice.
        levelIds.insert(level.ID);
        if (const std::string problem = game::LevelRules::LevelProblem(level); !problem.empty()) {
          Problem(std::string(row).append(": ").append(problem));
          continue;
        }
        if (products) {
          auto set = game::LevelRules::ProductSetIndex(*products, level.dynamicProductSet);
          if (!set) Problem(row + ": " + set.message());
        }
        if (auto layout = layouts.find(level.sceneID); layout == layouts.end()) {
          Problem(row + ": \"sceneID\" " + std::to_string(level.sceneID) + ": " +
                  game::ContentPaths::Layout(level.sceneID) + ".json is missing or broken");
        } else if (settings) {
          auto fits = game::LevelRules::CheckFitsLayout(level, layout->second.triple,
                                                        settings->deptSizeMax);
          if (!fits) Problem(row + ": " + fits.message());
        }
        fs::path file = output / (game::ContentPaths::Level(level.ID) + ".json");
        if (!WriteFile(file, game::LevelDataToJson(level).dump(2) + "\n")) {
          Problem(file.string() + ": cannot be written");
        }
      }
    }
  }

  // Every stamp fills from cards drawn in play: its package must be one a draw reaches on some
  // level of the table.
  if (stamps && !levelIds.empty()) {
    const int lastLevel = *levelIds.rbegin();
    for (size_t i = 0; i < stamps->stamps.size(); ++i) {
      const std::string at = std::string(game::StampContent::PATH) + ".json: stamps[" +
                             std::to_string(i) + "] (\"" + stamps->stamps[i].stampName + "\")";
      const int package = static_cast<int>(i);
      if (package >= game::GameManager::CARD_PACKAGES) {
        Problem(at + ": album package " + std::to_string(package) +
                " never gets a card; cards are drawn for packages 0.." +
                std::to_string(game::GameManager::CARD_PACKAGES - 1));
      } else if (game::GameManager::CARD_PACKAGE_LEVELS[i] > lastLevel) {
        Problem(at + ": album package " + std::to_string(package) + " gets cards from level " +
                std::to_string(game::GameManager::CARD_PACKAGE_LEVELS[i]) +
                ", past the last level " + std::to_string(lastLevel));
      }
    }
  }

  // The ranking record.
  const std::string rankTable = (source / game::ContentPaths::RANK_TABLE).string();
  auto rankText = authored.LoadText(game::ContentPaths::RANK_TABLE);
  if (!rankText) {
    Problem(rankText.message());
  } else {
    auto ranks = game::RankParser::ParseText(*rankText, rankTable);
    if (!ranks) {
      Problem(ranks.message());
    } else {
      game::RankData data{*ranks};
      WriteFile(output / (std::string(game::ContentPaths::RANK_DATA) + ".json"),
                game::RankDataToJson(data).dump(2) + "\n");
    }
  }

  // One goods template per product.
  auto goods = game::LoadGoodsCatalog(authored);
  if (!goods) {
    Problem(goods.message());
  } else {
    // Goods of one set can meet on one board, so each must carry a mark no other in the set
    // carries: told apart by shape, not only by colour.
    if (products) {
      std::map<int, const game::GoodsDefinition*> byId;
      for (const auto& g : goods->goods) byId[g.id] = &g;
      for (size_t i = 0; i < products->productSetList.size(); ++i) {
        const auto& set = products->productSetList[i];
        std::map<std::string, int> owner;
        for (int id : set.productList) {
          auto found = byId.find(id);
          if (found == byId.end()) continue;
          auto [it, fresh] = owner.emplace(found->second->mark, id);
          if (!fresh && it->second != id) {
            Problem("ProductSets.json: productSetList[" + std::to_string(i) + "] (ID " +
                    std::to_string(set.ID) + "): products " + std::to_string(it->second) + " and " +
                    std::to_string(id) + " both carry the mark \"" + it->first + "\"");
          }
        }
      }
    }
    for (const auto& g : goods->goods) {
      fs::path file = output / (game::ContentPaths::WaresTemplate(g.id) + ".json");
      WriteFile(file, WaresTemplate(g).dump(2) + "\n");
    }
  }

  // A failed build keeps what the last good one left, so the game still has its content.
  if (gProblems.empty()) {
    for (const char* folder : OWNED_FOLDERS) RemoveStale(output / folder);
  }
  for (const auto& p : gProblems) std::fprintf(stderr, "content: %s\n", p.c_str());
  if (!gProblems.empty()) return 1;
  std::printf("content: %zu levels, %zu goods templates written to %s\n", levelIds.size(),
              goods ? goods->goods.size() : 0u, output.string().c_str());
  return 0;
}
