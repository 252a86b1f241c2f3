#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/views/BaseView.h"

namespace game {

class SliderView;

// The screen between levels: the wallet counters, the lives, the settings and shop buttons,
// and the pager with the home pages. It also reads the developer keys for the lives.
class HomeView : public BaseView {
 public:
  engine::Handle<SliderView> sliderView;
  engine::Handle<engine::Text> coinTxt;
  engine::Handle<engine::Text> starTxt;
  engine::Handle<engine::Text> heartTxt;
  engine::Handle<engine::Text> heartFullTxt;
  // The add-lives control next to the lives counter; the layout decides what it does.
  engine::Handle<engine::GameObject> addHeart;

  void InitView() override;
  void ShowView() override;
  void HideView() override;
  void RefreshCoinText();
  void RefreshStarText();
  // Both also refresh the store view's copies of the lives texts.
  void OnLivesChanged();
  void OnTimeToNextLifeChanged();
  void ShowSetting();
  void ShowShop();
  // Lives back to a first run's; for a control of the layout, nothing else calls it.
  void ResetLives();

 protected:
  void Update(float deltaTime) override;
};

}  // namespace game
