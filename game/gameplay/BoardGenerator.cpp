/*
 * Builds the playable board of a level and takes it down again. StartLevel clears a board still
 * standing, then BuildLevel resolves the record and layout, loads the goods templates, has the
 * tiles dealt, collects the shelves and puts goods on them; these steps run in that order because
 * later ones read fields the earlier ones filled. A product's index is shared by productIDList and
 * waresTemplateList, and a shelf's index by its controller list and the deal. ClearBoard parks
 * goods in pool_ before the layout is destroyed, and the next build reuses them through MakeGoods.
 */
#include "game/gameplay/BoardGenerator.h"

#include <charconv>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/data/ContentPaths.h"
#include "game/data/ContentRecords.h"
#include "game/data/LevelRules.h"
#include "game/gameplay/BoardBoosters.h"
#include "game/gameplay/BoardTouch.h"
#include "game/gameplay/ShelfContainer.h"
#include "game/gameplay/ShelfController.h"
#include "game/gameplay/WaresController.h"

namespace game {
namespace {

using engine::Concat;

constexpr int EMPTY_PLACE = BoardDeal::EMPTY_PLACE;

// One object of a goods template as the template makes it; a pooled item is put back to this.
struct NodeLook {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  int layer = 0;
  bool active = true;
  size_t components = 0;      // the template's own; the rest were added on the board
  std::vector<bool> enabled;  // of each of the template's components
  bool hasRenderer = false;
  std::string mesh;
  std::vector<engine::Material> materials;
  bool hasOutline = false;
  bool highlighted = false;
  glm::vec4 outlineColor{1.0f};
  float outlineWidth = 0.0f;
};

// The template's objects, depth first, the item itself first.
template <class F>
void EachNode(engine::GameObject& object, F&& visit) {
  // Parents are visited before their children, and the recording, checking, restoring and pooling
  // code all walk this way. That shared order is what lets them match an object to its NodeLook by
  // position alone.
  visit(object);
  for (engine::Transform* child : object.GetTransform().Children()) EachNode(child->Owner(), visit);
}

// The component list can still hold destroyed entries, so its plain size would count too many.
size_t AliveComponents(const engine::GameObject& object) {
  size_t n = 0;
  for (const auto& c : object.Components()) n += c->IsAlive() ? 1 : 0;
  return n;
}

// Must run on a freshly instantiated item, before CreateWares adds its WaresController; otherwise
// the added component would be recorded as the template's own and later be kept in the pool.
std::vector<NodeLook> RecordLook(engine::GameObject& made) {
  std::vector<NodeLook> look;
  EachNode(made, [&](engine::GameObject& o) {
    NodeLook n;
    const engine::Transform& t = o.GetTransform();
    n.position = t.LocalPosition();
    n.rotation = t.LocalRotation();
    n.scale = t.LocalScale();
    n.layer = o.layer;
    n.active = o.ActiveSelf();
    n.components = AliveComponents(o);
    for (const auto& c : o.Components()) {
      // Dead components get no entry, so an index into `enabled` is a position among the live
      // ones. RestoreLook counts the same way.
      if (c->IsAlive()) n.enabled.push_back(c->enabled);
    }
    if (const auto* r = o.GetComponent<engine::MeshRenderer>()) {
      n.hasRenderer = true;
      n.mesh = r->mesh;
      n.materials = r->materials;
    }
    if (const auto* h = o.GetComponent<engine::OutlineHighlight>()) {
      n.hasOutline = true;
      n.highlighted = h->highlighted;
      n.outlineColor = h->color;
      n.outlineWidth = h->width;
    }
    look.push_back(std::move(n));
  });
  return look;
}

// Tells whether an item still has its template's objects. More components than recorded are
// accepted, since the board adds its own, but fewer are not. The counter runs on past the end of
// `look`, so with 3 recorded objects an item of 4 ends at 4 and is turned down.
bool SameShape(engine::GameObject& object, const std::vector<NodeLook>& look) {
  size_t i = 0;
  bool same = true;
  EachNode(object, [&](engine::GameObject& o) {
    same = same && i < look.size() && AliveComponents(o) >= look[i].components;
    ++i;
  });
  return same && i == look.size();
}

// Puts a pooled item back as its template makes it; the components the board added are gone
// already (PoolBoardGoods).
void RestoreLook(engine::GameObject& object, const std::vector<NodeLook>& look) {
  size_t i = 0;
  EachNode(object, [&](engine::GameObject& o) {
    // There is no bounds check here: the item must have exactly as many objects as `look`, which
    // SameShape confirmed before the item was pooled.
    const NodeLook& n = look[i++];
    engine::Transform& t = o.GetTransform();
    t.SetLocalPosition(n.position);
    t.SetLocalRotation(n.rotation);
    t.SetLocalScale(n.scale);
    o.layer = n.layer;
    // For the item itself this also undoes the SetActive(false) it got when it was pooled.
    o.SetActive(n.active);
    size_t k = 0;
    for (const auto& c : o.Components()) {
      // `k` moves on only for live components, so a dead one in between does not shift the flags
      // onto the wrong component.
      if (c->IsAlive() && k < n.enabled.size()) c->enabled = n.enabled[k++];
    }
    if (auto* r = n.hasRenderer ? o.GetComponent<engine::MeshRenderer>() : nullptr) {
      r->mesh = n.mesh;
      r->materials = n.materials;
    }
    if (auto* h = n.hasOutline ? o.GetComponent<engine::OutlineHighlight>() : nullptr) {
      h->highlighted = n.highlighted;
      h->color = n.outlineColor;
      h->width = n.outlineWidth;
    }
  });
}

}  // namespace

struct BoardGenerator::GoodsPool {
  struct Template {
    const engine::Prefab* prefab = nullptr;  // the look was taken from this
    std::vector<NodeLook> look;
    // Detached, inactive items ready for reuse. As handles they read as null once the object is
    // gone, and MakeGoods skips those.
    std::vector<engine::Handle<engine::GameObject>> idle;
  };
  std::unordered_map<int, Template> byProduct;
};

// Without a container the pose stays the identity. No goods are placed with it then, because
// CreateWares gives up on such a shelf.
BoardGenerator::ContainerPose BoardGenerator::ContainerPose::Of(const ShelfController& shelf) {
  ContainerPose pose;
  if (const ShelfContainer* container = shelf.container.Get()) {
    const engine::Transform& t = container->GetTransform();
    pose.toLocal = t.WorldToLocal();
    pose.rotation = t.Rotation();
    pose.scale = t.LossyScale();
  }
  return pose;
}

BoardGenerator::BoardGenerator() : pool_(std::make_unique<GoodsPool>()) {}
// Defined here rather than in the header because unique_ptr needs the complete GoodsPool to delete
// it.
BoardGenerator::~BoardGenerator() = default;

// --- level start and clear ----------------------------------------------------------------

engine::Status BoardGenerator::StartLevel() {
  // A board still built (a caller that skipped ClearBoard) would leave two layouts behind.
  if (shelfRoot || !shelfControllerList.empty() || !deal.cellListData.empty()) ClearBoard();
  engine::Random own(dealSeed);
  dealRandom_ = dealSeed != 0 ? &own : nullptr;
  engine::Status built = BuildLevel();
  // `own` lives on this function's stack, so the pointer must be dropped before returning.
  // BuildLevel's result is held in `built` so that this happens on failure too.
  dealRandom_ = nullptr;
  return built;
}

// The seeded source while StartLevel runs with a non-zero dealSeed, otherwise the game's. The
// product set draw and the deal share it, so adding or reordering draws changes the board a given
// seed produces.
engine::Random& BoardGenerator::DealRandom() {
  return dealRandom_ ? *dealRandom_ : *GetServices().random;
}

engine::Status BoardGenerator::BuildLevel() {
  // Goods this level does not take are not kept through it.
  struct DropLeftovers {
    BoardGenerator& board;
    // As a destructor it runs on every way out of BuildLevel, early errors included, and only
    // after PlaceWares has taken what it can reuse.
    ~DropLeftovers() { board.DestroyPooledGoods(); }
  } dropLeftovers{*this};
  // A failing step ends the build but leaves what was already made, such as the layout. The next
  // StartLevel notices it through shelfRoot and clears it.
  if (engine::Status s = ResolveLevel(); !s) return s;
  if (engine::Status s = PrepareProducts(); !s) return s;
  if (engine::Status s = GenerateTiles(); !s) return s;
  BuildShelves();
  // Checked before any goods are placed, because CreateWares returns null for a shelf without a
  // container and the shelf would just stay empty without a message.
  for (const auto* list : {&shelfControllerList, &singlePushControllerList}) {
    for (const auto& shelf : *list) {
      if (!shelf->container) {
        return engine::Error{Concat(ContentPaths::Layout(currentLv.sceneID), ": shelf \"",
                                    shelf->Owner().name,
                                    "\" has no ShelfContainer on its first child")};
      }
    }
  }
  PlaceWares();
  return engine::Status::Ok();
}

void BoardGenerator::ClearBoard() {
  // Has to come first: it walks the controller lists cleared below, and it detaches the goods from
  // the layout that the next lines destroy.
  PoolBoardGoods();
  engine::Transform& board = GetTransform();
  // Only the first child is destroyed, so the layout must be the first child of the board.
  if (board.ChildCount() > 0) GetScene().Destroy(&board.Child(0)->Owner());
  shelfRoot.Reset();
  if (boosters) boosters->CancelHint();
  shelfControllerList.clear();
  singlePushControllerList.clear();
  waresTemplateList.clear();
  deal = BoardDeal{};
  productIDList.clear();
  if (touch) touch->ForgetSelection();
}

engine::Status BoardGenerator::ResolveLevel() {
  engine::Services& services = GetServices();
  const int current = levelToPlay ? levelToPlay() : TUTORIAL_LEVEL;
  int level = current;
  // Levels past the last authored one replay an earlier record. The choice is saved with the level
  // number it was made for, so starting level 237 again gives the same record, for example 88,
  // while level 238 draws anew.
  if (current > LAST_AUTHORED_LEVEL) {
    engine::KeyValueStore& store = *services.store;
    replayLevel_ = 0;
    if (current == store.GetInt(REPLAY_FOR_KEY)) {
      replayLevel_ = store.GetInt(REPLAY_LEVEL_KEY);
      if (replayLevel_ < REPLAY_LOW || replayLevel_ >= REPLAY_HIGH) {
        engine::Log::Warning(Concat("save key ", REPLAY_LEVEL_KEY, " holds ", replayLevel_,
                                    ", not a replay level (", REPLAY_LOW, " to ", REPLAY_HIGH - 1,
                                    "); drawing another"));
        replayLevel_ = 0;
      }
    }
    // Zero means nothing usable was saved. This draw uses the game's source and not DealRandom, so
    // dealSeed does not decide which record is replayed.
    if (replayLevel_ == 0) replayLevel_ = services.random->Range(REPLAY_LOW, REPLAY_HIGH);
    level = replayLevel_;
    // The two keys only have meaning as a pair, so they are written within one transaction.
    engine::StoreTransaction saving(store);
    store.SetInt(REPLAY_FOR_KEY, current);
    store.SetInt(REPLAY_LEVEL_KEY, replayLevel_);
  }

  // Looked up by the record's number, not by the level being played, so levels replaying the same
  // record share one entry. A failed load is not stored and is tried again next time.
  auto known = levelRecords_.find(level);
  if (known == levelRecords_.end()) {
    auto record = LoadLevelData(*services.resources, level);
    if (!record) return engine::Error{record.message()};
    known = levelRecords_.emplace(level, *record).first;
  }
  currentLv = known->second;

  auto layout = services.resources->LoadPrefab(ContentPaths::Layout(currentLv.sceneID));
  if (!layout) return engine::Error{layout.message()};
  auto root = services.resources->Instantiate(GetScene(), **layout, &GetTransform());
  if (!root) return engine::Error{root.message()};
  // Set before the checks below, so that a layout refused by one of them can still be found and
  // cleared.
  shelfRoot = *root;

  engine::Transform* holder = shelfRoot->GetTransform().Child(0);
  if (!holder) {
    return engine::Error{(*layout)->path + ": the layout has no shelf holder (its first child)"};
  }
  // These counts are the shelf numbers handed to the deal. Children of the holder without a
  // ShelfController are passed over, here and in BuildShelves.
  shelfCount = 0;
  singlePushCount = 0;
  for (engine::Transform* shelf : holder->Children()) {
    auto* controller = shelf->Owner().GetComponent<ShelfController>();
    if (!controller) continue;
    if (controller->type == ShelfController::ShelfType::TRIPLE) ++shelfCount;
    if (controller->type == ShelfController::ShelfType::SINGLE) ++singlePushCount;
  }
  const int depthMax = setting ? setting->deptSizeMax : GamePlaySetting{}.deptSizeMax;
  if (engine::Status fits = LevelRules::CheckFitsLayout(currentLv, shelfCount, depthMax); !fits) {
    return engine::Error{Concat(ContentPaths::Level(level), ": ", fits.message())};
  }
  // Provisional: PrepareProducts replaces this with the depth from DealDepth.
  shelfDeepMax = currentLv.singlePush;
  return engine::Status::Ok();
}

// --- products and depth -------------------------------------------------------------------

engine::Status BoardGenerator::PrepareProducts() {
  const auto& sets = productSetData.productSetList;
  auto found = LevelRules::ProductSetIndex(productSetData, currentLv.dynamicProductSet);
  if (!found)
    return engine::Error{Concat(ContentPaths::Level(currentLv.ID), ": ", found.message())};
  size_t index = *found;
  if (currentLv.dynamicProductSet == RANDOM_PRODUCT_SET) {
    // The first set is the tutorial's and is never drawn.
    index = static_cast<size_t>(DealRandom().Range(1, static_cast<int>(sets.size())));
  }
  productIDList = sets[index].productList;
  if (productIDList.empty()) {
    return engine::Error{Concat("product set ", sets[index].ID, " has no product id")};
  }

  // The loop goes on after a missing template so that the log names each one; the returned error
  // carries only the first.
  std::string missing;
  engine::Resources& resources = *GetServices().resources;
  for (int id : productIDList) {
    auto prefab = resources.LoadPrefab(ContentPaths::WaresTemplate(id));
    if (prefab) {
      waresTemplateList.push_back(*prefab);
      continue;
    }
    engine::Log::Error(Concat("goods template of product ", id, " is missing: ", prefab.message()));
    // The null keeps this list parallel to productIDList, as CreateWares uses one index for both.
    waresTemplateList.push_back(nullptr);
    if (missing.empty()) missing = prefab.message();
  }
  productPairCount = currentLv.totalProductCount;

  // Counted in tiles, one tile being one row of a TRIPLE shelf: the level's goods plus one empty
  // tile per shelf. With 20 tiles of goods on 6 shelves 26 are needed, so 4 rows (24) are too few
  // and 5 rows (30) are enough.
  const int need = productPairCount + shelfCount;
  shelfDeepMax = DealDepth(currentLv, shelfCount);
  // Too little depth is only logged here and does not stop the build; whether the level can be
  // dealt is left to DealBoard.
  if (shelfCount * shelfDeepMax < need) {
    const std::string level = Concat("level ", currentLv.ID);
    engine::Log::Warning(Concat(level, ": shelf capacity ", shelfCount * shelfDeepMax, " tiles"));
    engine::Log::Warning(Concat(level, ": needed ", need, " tiles"));
    engine::Log::Error(Concat(level, ": the shelves are too shallow for the level's goods"));
  }
  if (!missing.empty()) return engine::Error{"a goods template is missing: " + missing};
  return engine::Status::Ok();
}

// Gives -1 for an id outside the level's product set, which is how an EMPTY_PLACE ends up without
// goods. If an id is listed twice, the first position wins.
int BoardGenerator::FindProductIndex(int id) const {
  for (size_t i = 0; i < productIDList.size(); ++i) {
    if (productIDList[i] == id) return static_cast<int>(i);
  }
  return -1;
}

// --- tiles --------------------------------------------------------------------------------

engine::Status BoardGenerator::GenerateTiles() {
  auto dealt = DealBoard(currentLv, {shelfCount, singlePushCount}, productIDList, DealRandom());
  if (!dealt) return dealt.status();
  // Replaced only on success; after an error `deal` keeps its earlier value.
  deal = std::move(*dealt);
  return engine::Status::Ok();
}

// --- shelves and goods --------------------------------------------------------------------

void BoardGenerator::BuildShelves() {
  if (!shelfRoot) return;
  engine::Transform* holder = shelfRoot->GetTransform().Child(0);
  if (!holder) return;
  for (engine::Transform* child : holder->Children()) {
    auto* shelf = child->Owner().GetComponent<ShelfController>();
    if (!shelf) continue;
    // Slots must exist before PlaceWares runs, since it reads their rows and rest points. The
    // order of the holder's children fixes the list order, and with it which dealt cell a shelf
    // receives.
    shelf->BuildSlots();
    if (shelf->type == ShelfController::ShelfType::SINGLE) {
      singlePushControllerList.emplace_back(shelf);
    } else {
      shelfControllerList.emplace_back(shelf);
    }
  }
}

// Returns null when the template, the rest point or the container is missing, or when the item
// cannot be made. The indices are not checked, so the caller must keep them within the lists.
WaresController* BoardGenerator::CreateWares(int templateIndex, ShelfController& shelf, int row,
                                             int col, const ContainerPose& container) {
  const engine::Prefab* prefab = waresTemplateList[static_cast<size_t>(templateIndex)].get();
  engine::GameObject* point =
      shelf.shelfSlotList[static_cast<size_t>(row)].warePointList[static_cast<size_t>(col)].Get();
  if (!prefab || !point || !shelf.container) return nullptr;
  engine::GameObject* object =
      MakeGoods(productIDList[static_cast<size_t>(templateIndex)], *prefab);
  if (!object) return nullptr;
  engine::Transform& t = object->GetTransform();
  // Goods stand upright in the world; the tilted container only sets where they rest. The
  // container's pose is the shelf's, worked out once for all its goods.
  const glm::vec3 scale = t.LocalScale();
  t.SetParent(&shelf.container->GetTransform(), false);
  // Takes the rest point's world position into the container's space; the 1 in the fourth
  // component makes the matrix's translation count.
  t.SetLocalPosition(
      glm::vec3(container.toLocal * glm::vec4(point->GetTransform().Position(), 1.0f)));
  // The inverse cancels the container's own rotation: in a container tilted by 20 degrees the item
  // is turned back by 20 and has no rotation in the world.
  t.SetLocalRotation(glm::inverse(container.rotation) * glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // Division cancels the container's scale: size 1 in a container scaled by 0.5 becomes local 2.
  // `scale` must be the template's own, so RestoreLook has to reset a pooled item first, or the
  // factor would build up with each reuse.
  t.SetLocalScale(scale / container.scale);
  auto* wares = object->AddComponent<WaresController>();
  const std::string& name = object->name;
  int id = 0;
  auto parsed = std::from_chars(name.data(), name.data() + name.size(), id);
  // The whole name must be a number. "12a" is reported yet leaves id 12, and "abc" is reported and
  // leaves 0; the item is made either way.
  if (parsed.ec != std::errc() || parsed.ptr != name.data() + name.size()) {
    engine::Log::Error(prefab->path + ": a goods template must be named by its product id");
  }
  // PoolBoardGoods finds the item's template by this id, while MakeGoods files it under the
  // product id, so the two must agree for the item to be reused.
  wares->waresID = id;
  wares->InitWares();
  wares->shelfController = &shelf;
  wares->colID = col;
  wares->deptID = row;
  return wares;
}

engine::GameObject* BoardGenerator::MakeGoods(int productID, const engine::Prefab& prefab) {
  // Creates an empty entry on a product's first use. Its null prefab then takes the branch below,
  // which has nothing to destroy.
  GoodsPool::Template& kept = pool_->byProduct[productID];
  if (kept.prefab != &prefab) {
    // Another template under the same product (content read again): its goods are not these.
    for (const auto& item : kept.idle) GetScene().Destroy(item.Get());
    kept = GoodsPool::Template{};
  }
  while (!kept.idle.empty()) {
    engine::GameObject* object = kept.idle.back().Get();
    kept.idle.pop_back();
    if (!object) continue;
    RestoreLook(*object, kept.look);
    return object;
  }
  auto made = GetServices().resources->Instantiate(GetScene(), prefab, nullptr);
  if (!made) {
    engine::Log::Error("goods item cannot be made: " + made.message());
    return nullptr;
  }
  // The look is taken from the first item made of a template and kept for later levels, even after
  // its idle items are destroyed.
  if (!kept.prefab) {
    kept.prefab = &prefab;
    kept.look = RecordLook(**made);
  }
  return *made;
}

void BoardGenerator::PoolBoardGoods() {
  engine::Scene& scene = GetScene();
  for (const auto* list : {&shelfControllerList, &singlePushControllerList}) {
    for (const auto& shelf : *list) {
      if (!shelf) continue;
      for (const auto& row : shelf->shelfSlotList) {
        for (const auto& entry : row.waresInRowSlot) {
          WaresController* wares = entry.Get();
          if (!wares) continue;
          // Uses find, not the index operator, so an unknown id does not add an entry.
          auto kept = pool_->byProduct.find(wares->waresID);
          engine::GameObject& object = wares->Owner();
          // An item whose objects differ from its template's is left to go with the layout.
          if (kept == pool_->byProduct.end() || !SameShape(object, kept->second.look)) continue;
          size_t i = 0;
          EachNode(object, [&](engine::GameObject& o) {
            // Counts down the template's components. They must come first in the list, with the
            // board's additions after them: with 2 of its own and 3 live, the first two stay and
            // the third is destroyed.
            size_t own = kept->second.look[i++].components;
            for (const auto& c : o.Components()) {
              if (!c->IsAlive()) continue;
              if (own > 0) {
                --own;
                // Whatever still refers to the item (a hint, a selection, a tween, a routine)
                // finds it gone, as it would had it been destroyed.
                c->ForgetHandles();
              } else {
                scene.Destroy(c.get());
              }
            }
            o.ForgetHandles();
          });
          object.SetActive(false);
          // Detached so that destroying the layout does not take the item along.
          object.GetTransform().SetParent(nullptr, false);
          // This handle must be made after the ForgetHandles call above, which would otherwise
          // empty it too.
          kept->second.idle.emplace_back(&object);
        }
      }
    }
  }
}

// Only the items go. The prefab and look of each product stay, so the next item made needs no new
// recording.
void BoardGenerator::DestroyPooledGoods() {
  for (auto& [id, kept] : pool_->byProduct) {
    for (const auto& item : kept.idle) GetScene().Destroy(item.Get());
    kept.idle.clear();
  }
}

void BoardGenerator::PlaceWares() {
  for (size_t i = 0; i < shelfControllerList.size() && i < deal.cellListData.size(); ++i) {
    ShelfController* shelf = shelfControllerList[i].Get();
    if (!shelf) continue;
    const ShelfCell& cell = deal.cellListData[i];
    const ContainerPose container = ContainerPose::Of(*shelf);
    for (int r = 0; r < shelf->deptSize && r < static_cast<int>(shelf->shelfSlotList.size()); ++r) {
      ShelfSlot& row = shelf->shelfSlotList[static_cast<size_t>(r)];
      for (int c = 0; c < shelf->colSize; ++c) {
        int id = EMPTY_PLACE;
        // Rows or columns beyond the dealt cell stay empty; 3 is the number of places read from a
        // tile.
        if (r < static_cast<int>(cell.shelfTileList.size()) && c < 3) {
          id = cell.shelfTileList[static_cast<size_t>(r)].tileList[static_cast<size_t>(c)];
        }
        const int k = FindProductIndex(id);
        WaresController* wares = k < 0 ? nullptr : CreateWares(k, *shelf, r, c, container);
        if (wares) {
          wares->ApplyDepthLook(r);
          // Only the two front rows are drawn at first.
          wares->SetDrawn(r < 2);
        }
        // Null is stored for an empty place too, so an entry's position in the row stays its
        // column.
        row.waresInRowSlot.emplace_back(wares);
      }
    }
    shelf->CompactRows();
  }
  for (size_t s = 0; s < singlePushControllerList.size(); ++s) {
    ShelfController* shelf = singlePushControllerList[s].Get();
    if (!shelf) continue;
    const ContainerPose container = ContainerPose::Of(*shelf);
    for (int r = 0;
         r < ShelfController::SINGLE_ROWS && r < static_cast<int>(shelf->shelfSlotList.size());
         ++r) {
      // The deal lists four goods per SINGLE shelf, front first, so shelf 2, row 1 reads entry 9.
      // The 4 must stay equal to BoardDeal::SINGLE_SHELF_GOODS.
      const size_t entry = 4 * s + static_cast<size_t>(r);
      const int id =
          entry < deal.singlePushTileList.size() ? deal.singlePushTileList[entry] : EMPTY_PLACE;
      const int k = FindProductIndex(id);
      WaresController* wares = k < 0 ? nullptr : CreateWares(k, *shelf, r, 0, container);
      if (wares) {
        wares->ApplyDepthLook(r);
        // Here only the front item is drawn, against two rows on the other shelves.
        wares->SetDrawn(r == 0);
      }
      shelf->shelfSlotList[static_cast<size_t>(r)].waresInRowSlot.emplace_back(wares);
    }
  }
}

// --- touch and boosters, in their own components ------------------------------------------

bool BoardGenerator::TryPickWares() { return touch && touch->TryPickWares(); }

void BoardGenerator::DragSelected() {
  if (touch) touch->DragSelected();
}

// Also null when no touch component is set, so callers must check the result.
ShelfController* BoardGenerator::RaycastShelf() const {
  return touch ? touch->RaycastShelf() : nullptr;
}

// Without a boosters component, this and the two shuffles below do nothing and report nothing.
void BoardGenerator::ApplyHint() {
  if (boosters) boosters->ApplyHint();
}

void BoardGenerator::ShuffleBoard() {
  if (boosters) boosters->ShuffleBoard();
}

void BoardGenerator::ShuffleShelfRows(ShelfController& shelf) {
  if (boosters) boosters->ShuffleShelfRows(shelf);
}

}  // namespace game
