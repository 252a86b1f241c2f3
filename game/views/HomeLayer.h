#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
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
  engine::Handle<engine::Button> dailyButton;
  engine::Handle<engine::Text> dailyStatusTxt;
  glm::vec4 dailyColor{1.0f};
  glm::vec4 dailyDoneColor{0.6f, 0.6f, 0.6f, 1.0f};  // greyed once today's is won

  static constexpr const char* DAILY_DONE = "Done today";
  // The daily button's status: the day of the streak a win today would make, or done.
  static std::string DailyStatus(bool available, int streakShown);

  void InitNode() override;
  // The play button: starts the saved level while a life is left, else shows the store page.
  void PlayGame();
  // The daily button: today's puzzle, whatever the lives.
  void PlayDaily();
  // The star chest: one chest for every tap while the stars reach its threshold.
  void OpenChest();

  // "value/max", the text every progress display of the game shows.
  static std::string ProgressText(int value, int max);

 protected:
  // The daily button follows the calendar: past midnight it offers the new day's puzzle.
  void Update(float deltaTime) override;

 private:
  void RefreshChestProgress();
  void RefreshLuckySpinProgress();
  void RefreshDaily();

  int64_t dailyShownFor_ = -1;  // the day the daily button was last refreshed for
};

}  // namespace game
