/*
 * Assembles the running game in code: one scene holding the camera, audio, board, tables, views,
 * timers and managers, wired to each other by pointers and handles. GameApp::Create loads the two
 * required data sets first, then builds between BeginBuild and EndBuild, passing a shared
 * SceneContext to the builders. The context is filled in as the build goes on, so the order of
 * steps matters: audio and canvas must be in it before the builders that read them. The game
 * manager is added near the end and receives what the earlier steps produced.
 * RegisterGameComponents separately maps component names from data to the C++ types that implement
 * them.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/ContentPaths.h"
#include "game/data/ContentRecords.h"
#include "game/data/LevelParser.h"
#include "game/data/RankParser.h"
#include "game/gameplay/BoardBoosters.h"
#include "game/gameplay/BoardCamera.h"
#include "game/gameplay/BoardContext.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/gameplay/ClearVfx.h"
#include "game/gameplay/ShelfContainer.h"
#include "game/gameplay/ShelfController.h"
#include "game/managers/AdsControl.h"
#include "game/managers/AudioManager.h"
#include "game/managers/FreeAdsTimer.h"
#include "game/managers/GameManager.h"
#include "game/managers/LivesManager.h"
#include "game/managers/PlayerSettings.h"
#include "game/managers/UIManager.h"
#include "game/scene/GameApp.h"
#include "game/scene/Layouts.h"
#include "game/scene/Subsystems.h"
#include "game/views/AlbumView.h"
#include "game/views/BuyBoostView.h"
#include "game/views/CoinView.h"
#include "game/views/FailView.h"
#include "game/views/FlyingStarRoot.h"
#include "game/views/GameLoadingView.h"
#include "game/views/GameView.h"
#include "game/views/HomeView.h"
#include "game/views/LuckyWheelView.h"
#include "game/views/OpenLoading.h"
#include "game/views/PauseView.h"
#include "game/views/RateView.h"
#include "game/views/RewardAchievementView.h"
#include "game/views/RewardRankView.h"
#include "game/views/RewardVictoryView.h"
#include "game/views/SettingView.h"
#include "game/views/StampLayer.h"
#include "game/views/StoreLayer.h"
#include "game/views/StoreView.h"
#include "game/views/UnlockStampView.h"
#include "game/views/WinView.h"

namespace game {

// Each entry pairs a name used in data with a function that attaches the component to an object.
// For a shelf, the text "SINGLE" gives a SINGLE shelf and any other value ends as TRIPLE, which is
// also the default passed for a missing property.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
  registry.Register("ShelfController", [](engine::GameObject& o, const engine::PropReader& p) {
    auto* shelf = o.AddComponent<ShelfController>();
    std::string type = p.Choice("shelfType", {"TRIPLE", "SINGLE"}, "TRIPLE");
    shelf->type =
        type == "SINGLE" ? ShelfController::ShelfType::SINGLE : ShelfController::ShelfType::TRIPLE;
  });
  registry.Register("ShelfContainer", [](engine::GameObject& o, const engine::PropReader&) {
    o.AddComponent<ShelfContainer>();
  });
}

namespace {

// The camera looks down -z from in front of the board, at this distance; BoardCamera frames the
// shelves from here.
constexpr glm::vec3 CAMERA_POSITION{0.0f, 7.5f, 50.0f};

// Returns the BoardCamera with its board and free area still unset; Create fills both once the
// board and the game view exist.
BoardCamera* BuildCamera(SceneContext& context) {
  engine::GameObject* object = context.scene.CreateObject("Main Camera");
  object->GetTransform().SetLocalPosition(CAMERA_POSITION);
  object->AddComponent<engine::Camera>();
  return object->AddComponent<BoardCamera>();
}

// Gives each clip its own child object and AudioSource, named after the clip, and hands
// AudioManager handles to them.
AudioManager* BuildAudio(SceneContext& context) {
  engine::GameObject* object = context.scene.CreateObject("Audio");
  auto source = [&](const std::string& clip) {
    engine::GameObject* child = context.scene.CreateObject(clip, &object->GetTransform());
    auto* s = child->AddComponent<engine::AudioSource>();
    s->clip = clip;
    return engine::Handle<engine::AudioSource>(s);
  };
  auto* audio = object->AddComponent<AudioManager>();
  // Index 0 holds combo_1 and index 2 holds combo_3, so the list index is one less than the number
  // in the clip name.
  for (int i = 1; i <= 3; ++i) audio->comboSound.push_back(source("combo_" + std::to_string(i)));
  audio->winSound = source("win");
  audio->moreCoinSound = source("coins");
  audio->loadingGameSound = source("loading");
  audio->fireworkSound = source("firework");
  audio->openGiftSound = source("gift");
  audio->selectItemSound = source("select");
  audio->btnSound = source("button");
  audio->unlockMission = source("unlock");
  // The pieces start once the device has them: music is written a bar a frame after start-up.
  for (const char* piece : {"music_home", "music_levels", "music_late"}) {
    audio->musicPieces.push_back(source(piece));
    audio->musicPieces.back()->loop = true;
  }
  // The first piece in the list above, music_home, is the starting background music.
  audio->backgroundMusic = audio->musicPieces.front();
  // Collects the three combo sounds and the eight named effects, 11 sources in all. The looping
  // music pieces stay out, so code that walks soundList does not touch the music. A new effect has
  // to be added here as well as to its own field.
  audio->soundList = audio->comboSound;
  for (const auto& s :
       {audio->winSound, audio->moreCoinSound, audio->loadingGameSound, audio->fireworkSound,
        audio->openGiftSound, audio->selectItemSound, audio->btnSound, audio->unlockMission}) {
    audio->soundList.push_back(s);
  }
  return audio;
}

}  // namespace

// Returns an error with the loader's message if the settings or the products cannot be loaded.
// Both loads come before BeginBuild, so this function has created no scene object when it gives
// up.
engine::Result<std::unique_ptr<GameApp>> GameApp::Create(engine::Runtime& runtime,
                                                         const GameConfig& config) {
  engine::Resources& resources = runtime.GetResources();
  RegisterGameComponents(resources.Registry());
  auto settings = LoadGamePlaySetting(resources);
  if (!settings) return engine::Error{settings.message()};
  auto products = LoadProductSet(resources);
  if (!products) return engine::Error{products.message()};

  std::unique_ptr<GameApp> app(new GameApp(runtime));
  engine::Scene& scene = runtime.GetScene();
  // Audio and canvas are not set yet; they are assigned below, as soon as each exists.
  SceneContext context{runtime, scene, UiKit(scene)};
  scene.BeginBuild();

  BoardCamera* camera = BuildCamera(context);
  context.audio = BuildAudio(context);
  // Read before anything is laid out or moves: the text size and the motion apply from the start.
  auto* player = scene.CreateObject("PlayerSettings")->AddComponent<PlayerSettings>();

  // The product set is moved into the board here, so products must not be read after this line.
  BoardObjects board = BuildBoard(context, std::move(*products));

  // The authored tables, read once at start-up as the content build reads them.
  engine::GameObject* tables = scene.CreateObject("Tables");
  auto* levelParser = tables->AddComponent<LevelParser>();
  auto* rankParser = tables->AddComponent<RankParser>();
  for (auto [text, path] : {std::pair{&levelParser->levelCsvFile, ContentPaths::LEVEL_TABLE},
                            std::pair{&rankParser->levelCsvFile, ContentPaths::RANK_TABLE}}) {
    // A table that fails to load leaves its parser's text as it was and start-up goes on, unlike
    // the settings and products above, which end it.
    auto loaded = resources.LoadText(path);
    if (loaded) *text = std::move(*loaded);
  }

  engine::Canvas* canvas = engine::CreateCanvas(scene, "UI");
  // Must be set before the first view is built: the view builders dereference it as the parent of
  // their root.
  context.canvas = &canvas->Owner().GetTransform();
  engine::GameObject* managers = scene.CreateObject("Managers");
  auto* ui = managers->AddComponent<UIManager>();
  // Later views stack on top of earlier ones.
  ui->homeView = BuildHomeView(context);
  // The pages other views reach; the home screen's builder made them.
  ui->storeLayer = scene.FindObjectOfType<StoreLayer>(true);
  ui->stampLayer = scene.FindObjectOfType<StampLayer>(true);
  ui->gameView = BuildGameView(context);
  camera->board = board.board;
  // This is the rect BuildBoardArea lays out between the HUD's bands, so the camera can be wired
  // only after BuildGameView has returned.
  camera->freeArea = ui->gameView->boardArea;
  // Built between the game view and the pause view, so the stars fly over the HUD but under the
  // pause view and the views after it.
  FlyingStarRoot* starRoot = BuildFlyingStarRoot(context);
  ui->pauseView = BuildPauseView(context);
  ui->buyBoostView = BuildBuyBoostView(context);
  ui->failView = BuildFailView(context);
  ui->winView = BuildWinView(context);
  ui->rewardVictoryView = BuildRewardVictoryView(context);
  ui->luckyWheelView = BuildLuckyWheelView(context);
  ui->rwRankView = BuildRewardRankView(context);
  ui->albumView = BuildAlbumView(context);
  ui->unlockStampView = BuildUnlockStampView(context);
  ui->rewardAchievementView = BuildRewardAchievementView(context);
  ui->settingView = BuildSettingView(context);
  ui->rateView = BuildRateView(context);
  ui->storeView = BuildStoreView(context);
  ui->coinView = BuildCoinView(context);
  ui->gameLoadingView = BuildGameLoadingView(context);

  // Built after the other views, so it stacks above them. The level clock gets its object as the
  // start-up cover; without the option the clock's field keeps its default.
  if (config.openLoading) ui->gameView->clock->startupCover = &BuildOpenLoading(context)->Owner();

  TimerObjects timers = BuildTimersAndAds(context, *managers);
  // One notification of the allowance refreshes the store page and the in-level store alike.
  engine::Handle<StoreLayer> storeLayer = ui->storeLayer;
  // The listeners capture a handle and test it at each call, so a notification does nothing when
  // there is no store layer.
  timers.freeAds->OnLivesChanged.AddListener([storeLayer] {
    if (storeLayer) storeLayer->UpdateFreeAdsTxt();
  });
  timers.freeAds->OnRecoveryTimeChanged.AddListener([storeLayer] {
    if (storeLayer) storeLayer->UpdateFreeAdsTimerTxt();
  });
  // The game manager comes last: its start-up runs after every view and manager has started.
  auto* manager = managers->AddComponent<GameManager>();
  manager->gamePlaySetting = std::move(*settings);
  manager->comboVfx = board.comboVfx;
  manager->winVfx = board.winVfx;
  manager->clearVfx = board.clearVfx;
  manager->starRoot = starRoot;
  manager->gameBoard = board.board;
  manager->uiManager = ui;
  manager->livesManager = timers.lives;
  manager->freeAdsTimer = timers.freeAds;
  WireBoard(board, *manager, *context.audio, *ui->gameView, *starRoot);
  // The clear effect may be absent and is tested; the boosters and the board context are used
  // unchecked, so BuildBoard must supply them. All three point at the one motion field in
  // PlayerSettings, so they share a single value and that component has to outlive them.
  if (board.clearVfx) board.clearVfx->motion = &player->motion;
  board.boosters->motion = &player->motion;
  board.context->motion = &player->motion;
  // Runs after the manager's own fields are set, so the screens are wired to a manager that
  // already knows its views, board and timers.
  WireScreens(*manager, *ui);
  context.audio->game = manager;
  // Setting a test level switches the manager to test mode and passes the level number; otherwise
  // both fields keep their defaults.
  if (config.testLevel) {
    manager->isTestLevel = true;
    manager->testLevel = *config.testLevel;
  }
  scene.EndBuild();

  app->manager_ = manager;
  app->ui_ = ui;
  app->board_ = board.board;
  app->audio_ = context.audio;
  return app;
}

}  // namespace game
