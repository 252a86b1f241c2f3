/*
 * Pays the coins of a rank step, single or doubled, and hands the level back when it closes.
 * ShowView puts the game in the pop-up state, and HideView reports the closing to GameManager.
 * Both payments save the rank experience and the coins in one transaction, then share
 * FinishPayment, which closes after a delay. The doubled one is reached through the rewarded ad's
 * callback.
 */
#include "game/views/RewardRankView.h"

#include "engine/core/Services.h"
#include "engine/platform/KeyValueStore.h"
#include "game/managers/AdsControl.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/views/CoinView.h"
#include "game/views/RewardAchievementView.h"

namespace game {

void RewardRankView::ShowView() {
  BaseView::ShowView();
  AudioManager* audio = AudioManager::instance.Get();
  if (audio && audio->openGiftSound) audio->openGiftSound->Play();
  GameManager* manager = GameManager::Instance();
  manager->currentState = GAME_STATE::IN_GAME_POPUP;
  // A bonus of 50 reads "x50"; the doubled amount is not shown here.
  if (coinTxt)
    coinTxt->text = RewardAchievementView::AMOUNT_PREFIX +
                    std::to_string(manager->gamePlaySetting.rankRewardBonus);
}

void RewardRankView::HideView() {
  PlayButtonSound();
  FadeOut();
  GameManager::Instance()->OnLevelPopupClosed();
}

void RewardRankView::GetCoin() {
  PlayButtonSound();
  // Both buttons go off together, so neither payment can be started by a tap during the closing
  // delay.
  if (getCoinBtn) getCoinBtn->interactable = false;
  if (getCoinX2Btn) getCoinX2Btn->interactable = false;
  GameManager* manager = GameManager::Instance();
  CoinView* coins = manager->uiManager->coinView.Get();
  coins->ShowView();
  coins->RefreshCoinText();
  // Stays open to the end of the method, so the experience and the coins are saved together.
  engine::StoreTransaction saving(*GetServices().store);
  SaveRankExperience();
  manager->AddCoin(manager->gamePlaySetting.rankRewardBonus);
  coins->PlayCoinFly();
  AudioManager* audio = AudioManager::instance.Get();
  if (audio && audio->moreCoinSound) audio->moreCoinSound->Play();
  FinishPayment();
}

void RewardRankView::GetCoinX2() {
  PlayButtonSound();
  AdsControl* ads = AdsControl::instance.Get();
  // With no ad ready the tap only makes its sound, and the view stays open for the plain claim.
  if (ads && ads->IsRewardedAdReady()) {
    ads->ShowRewardedAd([this](const AdReward&) { PayRankRewardDoubled(); });
  }
}

void RewardRankView::PayRankRewardDoubled() {
  GameManager* manager = GameManager::Instance();
  CoinView* coins = manager->uiManager->coinView.Get();
  coins->ShowView();
  coins->RefreshCoinText();
  engine::StoreTransaction saving(*GetServices().store);
  SaveRankExperience();
  // Twice the bonus in one call: 50 pays 100.
  manager->AddCoin(2 * manager->gamePlaySetting.rankRewardBonus);
  coins->PlayCoinFly();
  FinishPayment();
}

void RewardRankView::SaveRankExperience() {
  GetServices().store->SetInt(GameManager::RANK_XP_KEY, GameManager::Instance()->currentXPRank);
}

void RewardRankView::FinishPayment() {
  StartRoutine(CLOSE_DELAY, [this] {
    // The same view serves the next rank step, so its buttons must work again before then.
    if (getCoinBtn) getCoinBtn->interactable = true;
    if (getCoinX2Btn) getCoinX2Btn->interactable = true;
    HideView();
    GameManager::Instance()->uiManager->coinView->HideView();
  });
}

}  // namespace game
