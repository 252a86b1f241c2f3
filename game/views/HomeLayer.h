#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/views/SliderNode.h"

namespace game {

// The home pager's middle page: the way into the next level, the star chest and the progress
// towards the lucky wheel.
class HomeLayer : public SliderNode {
 public:
  engine::Handle<engine::Text> levelTxt;
  engine::Handle<engine::Text> openChestProgressTxt;
  engine::Handle<engine::Image> openChestProgressBar;
  engine::Handle<engine::Text> luckySpinProgressTxt;
  engine::Handle<engine::Image> luckySpinProgressBar;

  void InitNode() override;
  // The play button: starts the saved level while a life is left, else shows the store page.
  void PlayGame();
  // The star chest: one chest for every tap while the stars reach its threshold.
  void OpenChest();

  // "value/max", the text every progress display of the game shows.
  static std::string ProgressText(int value, int max);

 private:
  void RefreshChestProgress();
  void RefreshLuckySpinProgress();
};

}  // namespace game
