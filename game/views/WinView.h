#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/views/BaseView.h"

namespace game {

struct AdReward;

// Shown at the end of a won level: counts the level towards the victory chest and the lucky
// wheel, shows the level's stars and offers to collect them, or to multiply them by 2 to 5
// (where the sweeping arrow stands) for a rewarded advertisement.
class WinView : public BaseView {
 public:
  static constexpr float OPEN_STEP_SECONDS = 0.15f;
  static constexpr float LIGHT_TURN_SECONDS = 2.0f;
  static constexpr float ARROW_SWEEP = 400.0f;
  static constexpr float ARROW_SWEEP_SECONDS = 1.5f;
  static constexpr float NEXT_BUTTON_DELAY = 0.5f;
  static constexpr float STAR_FLIGHT_SECONDS = 0.5f;
  static constexpr float STAR_STAGGER_SECONDS = 0.25f;
  static constexpr float CLAIM_TO_NEXT_LEVEL = 1.5f;

  engine::Handle<engine::RectTransform> contentTrans;
  engine::Handle<engine::RectTransform> victoryBanner;
  engine::Handle<engine::CanvasGroup> propBg;
  engine::Handle<engine::CanvasGroup> adsMulti;
  engine::Handle<engine::CanvasGroup> btnGroup;
  engine::Handle<engine::CanvasGroup> nextBtn;
  engine::Handle<engine::RectTransform> lightTrans;
  engine::Handle<engine::RectTransform> arrowTrans;
  engine::Handle<engine::Text> claimTxt;
  engine::Handle<engine::Text> gotStarTxt;
  engine::Handle<engine::Text> rewardVictoryProgressTxt;
  engine::Handle<engine::Image> rewardVictoryProgressImg;
  engine::Handle<engine::Text> luckySpinProgressTxt;
  engine::Handle<engine::Image> luckySpinProgressImg;
  engine::Handle<engine::RectTransform> starVfxTarget;
  engine::Handle<engine::GameObject> starVfx1;
  engine::Handle<engine::GameObject> starVfx2;
  engine::Handle<engine::GameObject> starVfx3;
  engine::Handle<engine::Button> claimButton;
  engine::Handle<engine::Button> nextButton;

  int multiAdsCount = 0;  // 0 until the arrow's first update
  engine::TweenHandle moveArrowTween;

  // The multiplier for an arrow at local x, or `current` outside the bar.
  static int MultiplierAt(float x, int current);
  static std::string MultiplierLabel(int multiplier);

  void InitView() override;
  void ShowView() override;
  void HideView() override;

  // Buttons.
  void ClaimRW();
  void NextLevel();

  // The rewarded advertisement of the claim was watched to the end.
  void OnClaimReward(const AdReward& reward);
  void UpdateMultiplier();
  void PlayStarFlight();

 protected:
  void Start() override;
  void Update(float deltaTime) override;

 private:
  // The reward pop-ups a win opens are shown one at a time, in the order they were won, each
  // once every other reward pop-up (a rank reward or a card of the last triple too) is gone.
  void QueueReward(BaseView& reward);
  void ShowNextReward();
  bool RewardPopupOnScreen() const;
  void OpenContent();
  void SetButtonsInteractable(bool interactable);
  // Whether a star's landing brings the shown count up to date (the last one does).
  enum class Landing { SILENT, UPDATES_COUNT };
  void FlyStar(const engine::Handle<engine::GameObject>& star, glm::vec3 start, float delay,
               Landing landing);

  std::vector<engine::Handle<BaseView>> pendingRewards_;
  // The view's buttons wait while its rewards are still to be shown.
  bool heldForRewards_ = false;
  engine::TweenHandle lightTurn_;
  glm::vec3 starStart1_{0.0f};
  glm::vec3 starStart2_{0.0f};
  glm::vec3 starStart3_{0.0f};
};

}  // namespace game
