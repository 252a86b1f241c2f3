#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Result.h"
#include "engine/runtime/Runtime.h"

namespace game {

class AudioManager;
class BoardGenerator;
class GameManager;
class UIManager;

struct GameConfig {
  std::optional<int> testLevel;  // play this level instead of the saved one
  // The loading bar over the first screen: for a player's front end. Scripted, tool and test
  // runs start without it, so their first taps reach the first screen.
  bool openLoading = false;
};

// The built game on a runtime: every front end, tool and test starts the game through this.
class GameApp {
 public:
  // Builds the whole game scene; fails only when the content the game cannot start without
  // (gameplay settings, product sets) is missing or malformed.
  static engine::Result<std::unique_ptr<GameApp>> Create(engine::Runtime& runtime,
                                                         const GameConfig& config);

  engine::Runtime& GetRuntime() const { return runtime_; }
  GameManager& Manager() const { return *manager_; }
  UIManager& Ui() const { return *ui_; }
  BoardGenerator& Board() const { return *board_; }
  AudioManager& Audio() const { return *audio_; }

  // The game state as one JSON object (the --dump-state output).
  nlohmann::json DumpState() const;

 private:
  explicit GameApp(engine::Runtime& runtime) : runtime_(runtime) {}

  engine::Runtime& runtime_;
  GameManager* manager_ = nullptr;
  UIManager* ui_ = nullptr;
  BoardGenerator* board_ = nullptr;
  AudioManager* audio_ = nullptr;
};

// Registers the game's components that content files name (shelves, containers).
void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace game
