#include "game/gameplay/BoardGenerator.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/data/ContentPaths.h"
#include "game/data/ContentRecords.h"
#include "game/data/LevelRules.h"
#include "game/gameplay/ClearVfx.h"
#include "game/gameplay/HintFlight.h"
#include "game/gameplay/HintItem.h"
#include "game/gameplay/ShelfContainer.h"
#include "game/gameplay/ShelfController.h"
#include "game/gameplay/TouchPick.h"
#include "game/gameplay/WaresController.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/views/GameView.h"

namespace game {
namespace {

using engine::Concat;

constexpr int EMPTY_PLACE = -1;
constexpr int UNFILLED = 0;

GameView* InGameView() {
  UIManager* ui = GameManager::Instance()->uiManager.Get();
  return ui ? ui->gameView.Get() : nullptr;
}

}  // namespace

// --- level start and clear ----------------------------------------------------------------

engine::Status BoardGenerator::StartLevel() {
  // A board still built (a caller that skipped ClearBoard) would leave two layouts behind.
  if (shelfRoot || !shelfControllerList.empty() || !productPoolList.empty()) ClearBoard();
  if (engine::Status s = ResolveLevel(); !s) return s;
  if (engine::Status s = PrepareProducts(); !s) return s;
  if (engine::Status s = GenerateTiles(); !s) return s;
  BuildShelves();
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
  engine::Transform& board = GetTransform();
  if (board.ChildCount() > 0) GetScene().Destroy(&board.Child(0)->Owner());
  shelfRoot.Reset();
  // A hint still in flight belonged to the board that is gone.
  StopAllRoutines();
  shelfControllerList.clear();
  singlePushControllerList.clear();
  waresTemplateList.clear();
  productPoolList.clear();
  originalTileList.clear();
  singlePushTileList.clear();
  cellListData.clear();
  productIDList.clear();
  productPairCountList.clear();
  currentSelectWares.Reset();
  dropShelf_.Reset();
}

engine::Status BoardGenerator::ResolveLevel() {
  engine::Services& services = GetServices();
  const int current = GameManager::Instance()->currentLevel;
  int level = current;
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
    if (replayLevel_ == 0) replayLevel_ = services.random->Range(REPLAY_LOW, REPLAY_HIGH);
    level = replayLevel_;
    engine::StoreTransaction saving(store);
    store.SetInt(REPLAY_FOR_KEY, current);
    store.SetInt(REPLAY_LEVEL_KEY, replayLevel_);
  }

  auto record = LoadLevelData(*services.resources, level);
  if (!record) return engine::Error{record.message()};
  currentLv = *record;

  auto layout = services.resources->LoadPrefab(ContentPaths::Layout(currentLv.sceneID));
  if (!layout) return engine::Error{layout.message()};
  auto root = services.resources->Instantiate(GetScene(), **layout, &GetTransform());
  if (!root) return engine::Error{root.message()};
  shelfRoot = *root;

  engine::Transform* holder = shelfRoot->GetTransform().Child(0);
  if (!holder) {
    return engine::Error{(*layout)->path + ": the layout has no shelf holder (its first child)"};
  }
  shelfCount = 0;
  singlePushCount = 0;
  for (engine::Transform* shelf : holder->Children()) {
    auto* controller = shelf->Owner().GetComponent<ShelfController>();
    if (!controller) continue;
    if (controller->type == ShelfController::ShelfType::TRIPLE) ++shelfCount;
    if (controller->type == ShelfController::ShelfType::SINGLE) ++singlePushCount;
  }
  const int depthMax = GameManager::Instance()->gamePlaySetting.deptSizeMax;
  if (engine::Status fits = LevelRules::CheckFitsLayout(currentLv, shelfCount, depthMax); !fits) {
    return engine::Error{Concat(ContentPaths::Level(level), ": ", fits.message())};
  }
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
    index = static_cast<size_t>(GetServices().random->Range(1, static_cast<int>(sets.size())));
  }
  productIDList = sets[index].productList;
  if (productIDList.empty()) {
    return engine::Error{Concat("product set ", sets[index].ID, " has no product id")};
  }

  std::string missing;
  engine::Resources& resources = *GetServices().resources;
  for (int id : productIDList) {
    auto prefab = resources.LoadPrefab(ContentPaths::WaresTemplate(id));
    if (prefab) {
      waresTemplateList.push_back(*prefab);
      continue;
    }
    engine::Log::Error(Concat("goods template of product ", id, " is missing: ", prefab.message()));
    waresTemplateList.push_back(nullptr);
    if (missing.empty()) missing = prefab.message();
  }
  productPairCount = currentLv.totalProductCount;

  const int need = productPairCount + shelfCount;
  for (int step = 0; step < DEPTH_STEPS; ++step) {
    if (shelfCount * shelfDeepMax < need) ++shelfDeepMax;
  }
  if (shelfCount * shelfDeepMax < need) {
    const std::string level = Concat("level ", currentLv.ID);
    engine::Log::Warning(Concat(level, ": shelf capacity ", shelfCount * shelfDeepMax, " tiles"));
    engine::Log::Warning(Concat(level, ": needed ", need, " tiles"));
    engine::Log::Error(Concat(level, ": the shelves are too shallow for the level's goods"));
  }
  if (!missing.empty()) return engine::Error{"a goods template is missing: " + missing};
  return engine::Status::Ok();
}

int BoardGenerator::FindProductIndex(int id) const {
  for (size_t i = 0; i < productIDList.size(); ++i) {
    if (productIDList[i] == id) return static_cast<int>(i);
  }
  return -1;
}

// --- tiles --------------------------------------------------------------------------------

engine::Status BoardGenerator::GenerateTiles() {
  if (engine::Status s = CountTriplesPerProduct(); !s) return s;
  BuildProductPools();
  FillTiles();
  if (currentLv.ID > TUTORIAL_LEVEL) {
    SwapInsideTiles();
    ShuffleFrontTiles();
    ShuffleBackTiles();
  }
  BuildShelfCells();
  if (unfilledPlaces_ > 0) {
    return engine::Error{Concat("the goods ran out with ", unfilledPlaces_,
                                " places still to fill (too few empty places for the shelves)")};
  }
  if (leftoverGoods_ > 0) {
    return engine::Error{Concat(leftoverGoods_,
                                " goods found no place on the shelves (the shelves are too "
                                "shallow)")};
  }
  return engine::Status::Ok();
}

engine::Status BoardGenerator::CountTriplesPerProduct() {
  productPairCountList.assign(productIDList.size(), 0);
  if (productIDList.empty()) {
    return engine::Error{"no product ids to deal triples to"};
  }
  for (int t = 0; t < productPairCount; ++t) {
    ++productPairCountList[static_cast<size_t>(t) % productIDList.size()];
  }
  positivePair = shelfCount * shelfDeepMax - productPairCount;
  return engine::Status::Ok();
}

void BoardGenerator::BuildProductPools() {
  productPoolList.clear();
  for (size_t i = 0; i < productIDList.size(); ++i) {
    ProductPool pool;
    pool.productID = productIDList[i];
    pool.productList.assign(3 * static_cast<size_t>(productPairCountList[i]), productIDList[i]);
    productPoolList.push_back(std::move(pool));
  }
  ProductPool empty;
  empty.productID = EMPTY_PLACE;
  if (positivePair > 0)
    empty.productList.assign(3 * static_cast<size_t>(positivePair), EMPTY_PLACE);
  // The goods of the SINGLE shelves leave as many places of the TRIPLE shelves empty.
  if (singlePushCount >= 1) {
    empty.productList.insert(empty.productList.end(), 4 * static_cast<size_t>(singlePushCount),
                             EMPTY_PLACE);
  }
  productPoolList.push_back(std::move(empty));
}

ProductPool* BoardGenerator::EmptyPool() {
  for (auto& pool : productPoolList) {
    if (pool.productID == EMPTY_PLACE) return &pool;
  }
  return nullptr;
}

void BoardGenerator::RemoveEmptyPool() {
  productPoolList.erase(
      std::remove_if(productPoolList.begin(), productPoolList.end(),
                     [](const ProductPool& p) { return p.productID == EMPTY_PLACE; }),
      productPoolList.end());
}

int BoardGenerator::FirstNonEmptyPool() {
  while (!productPoolList.empty() && productPoolList.front().IsEmpty()) {
    productPoolList.erase(productPoolList.begin());
  }
  return productPoolList.empty() ? -1 : 0;
}

bool BoardGenerator::TakeInRotation(int& j, int& entry) {
  if (j < 0 || j >= static_cast<int>(productPoolList.size())) j = FirstNonEmptyPool();
  if (j < 0) return false;
  auto at = [this](int k) { return productPoolList.begin() + k; };
  if (productPoolList[static_cast<size_t>(j)].IsEmpty()) {
    // A pool with nothing to give is dropped and the first one with goods serves this turn.
    productPoolList.erase(at(j));
    j = FirstNonEmptyPool();
    if (j < 0) return false;
    entry = productPoolList[static_cast<size_t>(j)].Take();
    if (productPoolList[static_cast<size_t>(j)].IsEmpty()) productPoolList.erase(at(j));
    return true;
  }
  entry = productPoolList[static_cast<size_t>(j)].Take();
  if (productPoolList[static_cast<size_t>(j)].IsEmpty()) productPoolList.erase(at(j));
  const int pools = static_cast<int>(productPoolList.size());
  j = j < pools - 1 ? j + 1 : 0;
  return true;
}

void BoardGenerator::FillTiles() {
  const int S = shelfCount;
  const int tiles = S * shelfDeepMax;
  originalTileList.assign(static_cast<size_t>(std::max(0, tiles)), ShelfTile{});
  unfilledPlaces_ = 0;
  leftoverGoods_ = 0;
  auto place = [this](int t, int p) -> int& {
    return originalTileList[static_cast<size_t>(t)].tileList[static_cast<size_t>(p)];
  };
  auto takeHole = [this] {
    ProductPool* empty = EmptyPool();
    if (!empty || empty->IsEmpty()) return false;
    empty->Take();
    return true;
  };

  if (currentLv.ID == TUTORIAL_LEVEL) {
    // The fixed layout that the tutorial's hand points at.
    const int holes[3][2] = {{0, 1}, {1, 2}, {2, 2}};
    for (const auto& h : holes) {
      takeHole();
      if (h[0] < tiles) place(h[0], h[1]) = EMPTY_PLACE;
    }
    for (int t = S; t < tiles; ++t) {
      if (!takeHole()) break;
      for (int p = 0; p < 3; ++p) place(t, p) = EMPTY_PLACE;
    }
    RemoveEmptyPool();
    const int fills[6][3] = {{0, 0, 1}, {0, 2, 0}, {2, 0, 1}, {2, 1, 1}, {1, 0, 0}, {1, 1, 0}};
    for (const auto& f : fills) {
      const size_t pool = static_cast<size_t>(f[2]);
      if (f[0] >= tiles || pool >= productPoolList.size() || productPoolList[pool].IsEmpty()) {
        ++unfilledPlaces_;
        continue;
      }
      place(f[0], f[1]) = productPoolList[pool].Take();
    }
  } else {
    for (int k = 0; k < S && k < currentLv.roundsEmptyPlaceCount; ++k) {
      if (takeHole()) place(k, 0) = EMPTY_PLACE;
    }
    for (int p = 0; p < 3; ++p) {
      // Place 2 of the rows behind opens only on deep shelves.
      if (p == 2 && shelfDeepMax <= 3) break;
      for (int t = S; t < tiles; ++t) {
        if (!takeHole()) break;
        place(t, p) = EMPTY_PLACE;
      }
    }
    RemoveEmptyPool();

    int j = 0;
    if (singlePushCount >= 1) {
      for (int n = 0; n < 4 * singlePushCount; ++n) {
        int entry = 0;
        if (!TakeInRotation(j, entry)) {
          ++unfilledPlaces_;
          continue;
        }
        singlePushTileList.push_back(entry);
      }
      ShuffleSinglePushTiles();
    }

    j = 0;
    for (int t = 0; t < tiles; ++t) {
      for (int p = 0; p < 3; ++p) {
        if (place(t, p) == EMPTY_PLACE) continue;
        int entry = 0;
        if (!TakeInRotation(j, entry)) {
          ++unfilledPlaces_;
          continue;
        }
        place(t, p) = entry;
      }
    }
  }
  for (const auto& pool : productPoolList) {
    if (pool.productID != EMPTY_PLACE) leftoverGoods_ += static_cast<int>(pool.productList.size());
  }
}

void BoardGenerator::SwapInsideTiles() {
  engine::Random& random = *GetServices().random;
  for (ShelfTile& tile : originalTileList) {
    auto& p = tile.tileList;
    switch (random.Range(0, 3)) {
      case 0:
        std::swap(p[0], p[1]);
        break;
      case 1:
        std::swap(p[1], p[2]);
        break;
      default:
        std::swap(p[0], p[2]);
        break;
    }
  }
}

void BoardGenerator::ShuffleFrontTiles() {
  engine::Random& random = *GetServices().random;
  const int S = std::min(shelfCount, static_cast<int>(originalTileList.size()));
  std::vector<ShelfTile> scratch(originalTileList.begin(), originalTileList.begin() + S);
  for (int n = 0; n < S; ++n) {
    const int k = random.Range(0, static_cast<int>(scratch.size()));
    originalTileList.erase(originalTileList.begin() + (S - 1));
    originalTileList.insert(originalTileList.begin(), scratch[static_cast<size_t>(k)]);
    scratch.erase(scratch.begin() + k);
  }
}

void BoardGenerator::ShuffleBackTiles() {
  engine::Random& random = *GetServices().random;
  const int S = shelfCount;
  const int total = static_cast<int>(originalTileList.size());
  if (total <= S) return;
  std::vector<ShelfTile> scratch(originalTileList.begin() + S, originalTileList.end());
  for (int n = 0; n < total - S; ++n) {
    const int k = random.Range(0, static_cast<int>(scratch.size()));
    originalTileList.erase(originalTileList.begin() + (total - 1));
    originalTileList.insert(originalTileList.begin() + S, scratch[static_cast<size_t>(k)]);
    scratch.erase(scratch.begin() + k);
  }
}

void BoardGenerator::ShuffleSinglePushTiles() {
  engine::Random& random = *GetServices().random;
  std::vector<int> scratch = singlePushTileList;
  const size_t count = singlePushTileList.size();
  for (size_t n = 0; n < count; ++n) {
    const int k = random.Range(0, static_cast<int>(scratch.size()));
    singlePushTileList.pop_back();
    singlePushTileList.insert(singlePushTileList.begin(), scratch[static_cast<size_t>(k)]);
    scratch.erase(scratch.begin() + k);
  }
}

void BoardGenerator::BuildShelfCells() {
  cellListData.clear();
  for (int i = 0; i < shelfCount; ++i) {
    ShelfCell cell;
    for (int j = 0; j < shelfDeepMax; ++j) {
      const size_t t =
          static_cast<size_t>(i) + static_cast<size_t>(j) * static_cast<size_t>(shelfCount);
      cell.shelfTileList.push_back(t < originalTileList.size() ? originalTileList[t] : ShelfTile{});
    }
    cellListData.push_back(std::move(cell));
  }
}

// --- shelves and goods --------------------------------------------------------------------

void BoardGenerator::BuildShelves() {
  if (!shelfRoot) return;
  engine::Transform* holder = shelfRoot->GetTransform().Child(0);
  if (!holder) return;
  for (engine::Transform* child : holder->Children()) {
    auto* shelf = child->Owner().GetComponent<ShelfController>();
    if (!shelf) continue;
    shelf->BuildSlots();
    if (shelf->type == ShelfController::ShelfType::SINGLE) {
      singlePushControllerList.emplace_back(shelf);
    } else {
      shelfControllerList.emplace_back(shelf);
    }
  }
}

WaresController* BoardGenerator::CreateWares(int templateIndex, ShelfController& shelf, int row,
                                             int col) {
  const engine::Prefab* prefab = waresTemplateList[static_cast<size_t>(templateIndex)].get();
  engine::GameObject* point =
      shelf.shelfSlotList[static_cast<size_t>(row)].warePointList[static_cast<size_t>(col)].Get();
  if (!prefab || !point || !shelf.container) return nullptr;
  auto made = GetServices().resources->Instantiate(GetScene(), *prefab, nullptr);
  if (!made) {
    engine::Log::Error("goods item cannot be made: " + made.message());
    return nullptr;
  }
  engine::GameObject* object = *made;
  engine::Transform& t = object->GetTransform();
  // Goods stand upright in the world; the tilted container only sets where they rest.
  t.SetPosition(point->GetTransform().Position());
  t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  t.SetParent(&shelf.container->GetTransform(), true);
  auto* wares = object->AddComponent<WaresController>();
  const std::string& name = object->name;
  int id = 0;
  auto parsed = std::from_chars(name.data(), name.data() + name.size(), id);
  if (parsed.ec != std::errc() || parsed.ptr != name.data() + name.size()) {
    engine::Log::Error(prefab->path + ": a goods template must be named by its product id");
  }
  wares->waresID = id;
  wares->InitWares();
  wares->shelfController = &shelf;
  wares->colID = col;
  wares->deptID = row;
  return wares;
}

void BoardGenerator::PlaceWares() {
  for (size_t i = 0; i < shelfControllerList.size() && i < cellListData.size(); ++i) {
    ShelfController* shelf = shelfControllerList[i].Get();
    if (!shelf) continue;
    const ShelfCell& cell = cellListData[i];
    for (int r = 0; r < shelf->deptSize && r < static_cast<int>(shelf->shelfSlotList.size()); ++r) {
      ShelfSlot& row = shelf->shelfSlotList[static_cast<size_t>(r)];
      for (int c = 0; c < shelf->colSize; ++c) {
        int id = EMPTY_PLACE;
        if (r < static_cast<int>(cell.shelfTileList.size()) && c < 3) {
          id = cell.shelfTileList[static_cast<size_t>(r)].tileList[static_cast<size_t>(c)];
        }
        const int k = FindProductIndex(id);
        WaresController* wares = k < 0 ? nullptr : CreateWares(k, *shelf, r, c);
        if (wares) {
          wares->ApplyDepthLook(r);
          wares->SetDrawn(r < 2);
        }
        row.waresInRowSlot.emplace_back(wares);
      }
    }
    shelf->CompactRows();
  }
  for (size_t s = 0; s < singlePushControllerList.size(); ++s) {
    ShelfController* shelf = singlePushControllerList[s].Get();
    if (!shelf) continue;
    for (int r = 0;
         r < ShelfController::SINGLE_ROWS && r < static_cast<int>(shelf->shelfSlotList.size());
         ++r) {
      const size_t entry = 4 * s + static_cast<size_t>(r);
      const int id = entry < singlePushTileList.size() ? singlePushTileList[entry] : EMPTY_PLACE;
      const int k = FindProductIndex(id);
      WaresController* wares = k < 0 ? nullptr : CreateWares(k, *shelf, r, 0);
      if (wares) {
        wares->ApplyDepthLook(r);
        wares->SetDrawn(r == 0);
      }
      shelf->shelfSlotList[static_cast<size_t>(r)].waresInRowSlot.emplace_back(wares);
    }
  }
}

// --- moves --------------------------------------------------------------------------------

void BoardGenerator::Update(float) {
  GameManager* manager = GameManager::Instance();
  if (!manager || manager->currentState != GAME_STATE::IN_GAME) {
    // The board stopped taking input under the finger (a pop-up, the time-out, the level's end):
    // the release will never come, so what it holds goes back now, as a refused drop does.
    if (currentSelectWares) ReturnSelected();
    return;
  }
  const engine::Input& input = *GetServices().input;
  if (input.WorldPointerDown() && !currentSelectWares && TryPickWares()) {
    WaresController* picked = currentSelectWares.Get();
    dragDepth_ = picked->GetTransform().Position().z + DRAG_LIFT;
    picked->TakeFromShelf();
    // The finger owns the item now; a move still running would pull it away.
    picked->StopMove();
    DragSelected();
  }
  if (input.WorldPointerHeld() && currentSelectWares) DragSelected();
  if (input.WorldPointerUp() && currentSelectWares) Release();
}

bool BoardGenerator::TryPickWares() {
  const engine::Camera* camera = engine::Camera::Main(GetScene());
  if (!camera) return false;
  std::vector<engine::Handle<ShelfController>> shelves = shelfControllerList;
  shelves.insert(shelves.end(), singlePushControllerList.begin(), singlePushControllerList.end());
  WaresController* wares =
      TouchPick::FrontWaresAt(*camera, shelves, GetServices().input->PointerPosition(),
                              GetServices().metrics.pixelsPerPoint);
  if (!wares) return false;
  currentSelectWares = wares;
  return true;
}

void BoardGenerator::DragSelected() {
  WaresController* wares = currentSelectWares.Get();
  const engine::Camera* camera = engine::Camera::Main(GetScene());
  if (!wares || !camera) return;
  engine::Transform& t = wares->GetTransform();
  const glm::vec2 finger = GetServices().input->PointerPosition();
  touchScreenPoint_ = {finger.x, finger.y, camera->WorldToScreenPoint(t.Position()).z};
  touchWorldPoint_ = camera->ScreenToWorldPoint(touchScreenPoint_);
  const float tileY = GameManager::Instance()->gamePlaySetting.tileSizeY;
  // The item hangs half an item below the finger, so the finger never hides it.
  t.SetPosition({touchWorldPoint_.x, touchWorldPoint_.y - 0.5f * tileY, dragDepth_});
}

ShelfController* BoardGenerator::RaycastShelf() const {
  const engine::Camera* camera = engine::Camera::Main(GetScene());
  if (!camera) return nullptr;
  const engine::Ray ray = camera->ScreenPointToRay(GetServices().input->PointerPosition());
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(GetScene(), ray, RAY_LENGTH, shelfLayerMask, hit)) return nullptr;
  return hit.object->GetComponent<ShelfController>();
}

void BoardGenerator::Release() {
  WaresController* wares = currentSelectWares.Get();
  GameManager* manager = GameManager::Instance();
  if (ShelfController* shelf = RaycastShelf()) {
    if (manager->currentLevel == TUTORIAL_LEVEL) {
      if (GameView* view = InGameView()) view->HideTutorial();
    }
    if (shelf->type == ShelfController::ShelfType::TRIPLE) {
      const int place = shelf->FindNearestEmptySlot(wares->GetTransform().Position());
      if (place != -1) {
        if (AudioManager* audio = AudioManager::instance.Get()) {
          if (audio->selectItemSound) audio->selectItemSound->Play();
        }
        engine::Handle<ShelfController> source = wares->shelfController;
        dropShelf_ = shelf;
        wares->MoveToSlot(*shelf, place);
        if (source) source->CheckShelf();
        currentSelectWares.Reset();
        if (dropShelf_ && dropShelf_.Get() != source.Get()) dropShelf_->CheckShelf();
        dropShelf_.Reset();
        return;
      }
    }
  }
  ReturnSelected();
}

void BoardGenerator::ReturnSelected() {
  WaresController* wares = currentSelectWares.Get();
  currentSelectWares.Reset();
  if (!wares) return;
  wares->PutBackInSlot();
  wares->ReturnToRestPosition();
}

// --- boosters -----------------------------------------------------------------------------

void BoardGenerator::ApplyHint() {
  auto usable = [](const WaresController* w) {
    return w && w->currentState == WaresController::STATE::IDLE;
  };
  std::vector<HintItem> found;
  for (size_t s = 0; s < shelfControllerList.size() && found.empty(); ++s) {
    ShelfController* shelf = shelfControllerList[s].Get();
    if (!shelf || shelf->shelfSlotList.empty()) continue;
    const auto& front = shelf->shelfSlotList.front().waresInRowSlot;
    for (size_t e = 0; e < front.size(); ++e) {
      if (!usable(front[e].Get())) continue;
      found.push_back({front[e], static_cast<int>(s), 0, static_cast<int>(e)});
      break;
    }
  }
  if (!found.empty()) {
    const int id = found.front().waresController->waresID;
    for (size_t s = 0; s < shelfControllerList.size() && found.size() < 3; ++s) {
      ShelfController* shelf = shelfControllerList[s].Get();
      if (!shelf) continue;
      for (size_t r = 0; r < shelf->shelfSlotList.size() && found.size() < 3; ++r) {
        const auto& row = shelf->shelfSlotList[r].waresInRowSlot;
        for (size_t e = 0; e < row.size() && found.size() < 3; ++e) {
          WaresController* w = row[e].Get();
          if (!usable(w) || w->waresID != id) continue;
          bool held = false;
          for (const HintItem& h : found) held = held || h.waresController.Get() == w;
          if (!held) {
            found.push_back(
                {row[e], static_cast<int>(s), static_cast<int>(r), static_cast<int>(e)});
          }
        }
      }
    }
  }
  if (found.size() < 3) {
    engine::Log::Info(Concat("hint: found ", found.size(), " of three matching goods"));
    if (!singlePushControllerList.empty()) {
      engine::Log::Info("hint: goods on SINGLE shelves are not searched");
    }
    return;
  }

  const HintFlight flight = PlanHintFlight(found);
  std::vector<engine::Handle<WaresController>> flying;
  for (size_t k = 0; k < found.size(); ++k) {
    WaresController* w = found[k].waresController.Get();
    w->SetDrawn(true);
    w->SetLit();
    ShelfController* shelf = shelfControllerList[static_cast<size_t>(found[k].shelfIndex)].Get();
    shelf->shelfSlotList[static_cast<size_t>(found[k].slotIndex)]
        .waresInRowSlot[static_cast<size_t>(found[k].elementIndex)]
        .Reset();
    // Off the board: it can be neither picked nor hit on its way past the camera.
    w->shelfController.Reset();
    w->currentState = WaresController::STATE::PROCESS;
    if (auto* collider = w->Owner().GetComponent<engine::BoxCollider>()) collider->enabled = false;
    w->TrackMove(engine::TweenMove(w->GetTransform(), flight.targets[k], HINT_FLIGHT_SECONDS)
                     .SetEase(engine::Ease::IN_QUAD));
    flying.emplace_back(w);
  }
  const glm::vec3 effectPoint = flight.effectPoint;
  StartRoutine(HINT_SECONDS, [flying, effectPoint] {
    for (const auto& w : flying) {
      if (w) w->DestroyWares();
    }
    GameManager* manager = GameManager::Instance();
    if (engine::ParticleSystem* combo = manager->comboVfx.Get()) {
      combo->GetTransform().SetPosition(effectPoint);
      combo->Play();
    }
    if (ClearVfx* flash = manager->clearVfx.Get()) {
      flash->GetTransform().SetLocalPosition(effectPoint);
      flash->PlayClearEffect();
    }
  });
  for (const HintItem& h : found) {
    if (ShelfController* shelf = shelfControllerList[static_cast<size_t>(h.shelfIndex)].Get()) {
      shelf->CompactRows();
    }
  }
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayComboSound();
  if (GameView* view = InGameView()) view->OnTripleCleared();
}

HintFlight BoardGenerator::PlanHintFlight(const std::vector<HintItem>& found) const {
  const float tileX = GameManager::Instance()->gamePlaySetting.tileSizeX;
  const engine::Camera* camera = engine::Camera::Main(GetScene());
  if (!camera || !hintArea) {
    return HintFlight::At(tileX, HintFlight::PREFERRED_Y, HintFlight::PREFERRED_Z);
  }
  std::array<HintFlight::Box, HintFlight::COUNT> boxes{};
  for (size_t k = 0; k < boxes.size() && k < found.size(); ++k) {
    const WaresController* w = found[k].waresController.Get();
    const auto* collider = w ? w->Owner().GetComponent<engine::BoxCollider>() : nullptr;
    if (!collider) continue;
    // The pick box is the item's drawn size; its corners as they stand in the world now.
    const engine::Transform& t = w->GetTransform();
    const glm::vec3 half = 0.5f * collider->size;
    for (size_t c = 0; c < boxes[k].size(); ++c) {
      const glm::vec3 sign{(c & 1) ? 1.0f : -1.0f, (c & 2) ? 1.0f : -1.0f, (c & 4) ? 1.0f : -1.0f};
      boxes[k][c] = t.TransformPoint(collider->center + sign * half) - t.Position();
    }
  }
  const std::array<glm::vec3, 4> corners = hintArea->WorldCorners();
  const engine::UiRect area{corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                            corners[2].y - corners[0].y};
  return HintFlight::Plan(*camera, area, tileX, boxes);
}

void BoardGenerator::ShuffleBoard() {
  for (auto& handle : shelfControllerList) {
    if (ShelfController* shelf = handle.Get()) ShuffleShelfRows(*shelf);
  }
}

void BoardGenerator::ShuffleShelfRows(ShelfController& shelf) {
  engine::Random& random = *GetServices().random;
  auto& rows = shelf.shelfSlotList;
  // A row whose triple is being cleared keeps the front, so its clear drops it and no other.
  const size_t kept = !rows.empty() && rows.front().clearing ? 1 : 0;
  std::vector<ShelfSlot> scratch;
  for (size_t m = 0; m < rows.size() - kept; ++m) {
    const int pool = static_cast<int>(rows.size() - kept);
    const size_t k = kept + static_cast<size_t>(random.Range(0, pool));
    scratch.push_back(std::move(rows[k]));
    rows.erase(rows.begin() + static_cast<long>(k));
  }
  for (auto& row : scratch) rows.push_back(std::move(row));
  shelf.RelayoutRows();
}

}  // namespace game
