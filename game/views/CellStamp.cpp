/*
 * Draws one stamp cell from a shared StampData record and answers its tap. SetStamp stores the
 * record and picks the locked, collecting or finished look from its state; each look sets the
 * tint, unlock text, progress and finish objects again, so a reused cell keeps none of them from
 * its last stamp. AddProgress counts and saves a new card, and ShowDetail turns a full stamp from
 * UNLOCKED to CLAIMED and opens the album. SetStamp has to come first, as the other two need a
 * record to work on.
 */
#include "game/views/CellStamp.h"

#include "engine/core/Services.h"
#include "engine/platform/KeyValueStore.h"
#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/views/AlbumView.h"
#include "game/views/BaseView.h"
#include "game/views/RewardAchievementView.h"

namespace game {
namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Switches the whole object that holds the text, not just the text component.
void SetActive(const engine::Handle<engine::Text>& text, bool active) {
  if (text) text->Owner().SetActive(active);
}

}  // namespace

void CellStamp::SetStamp(std::shared_ptr<StampData> data) {
  currentStamp = std::move(data);
  // A null record is still stored: the cell looks as before, but AddProgress returns at once and a
  // tap only plays the button sound.
  if (!currentStamp) return;
  if (stampNameTxt) stampNameTxt->text = currentStamp->stampName;
  const int id = currentStamp->stampID;
  // An id outside the list leaves the sprite as it was; with five sprites, only ids 0 to 4 change
  // it.
  if (stampIcon && id >= 0 && id < static_cast<int>(stampSprList.size())) {
    stampIcon->sprite = stampSprList[static_cast<size_t>(id)];
  }
  switch (currentStamp->stampState) {
    case StampData::CLAIMED:
      ShowFinished();
      break;
    case StampData::UNLOCKED:
      Unlock();
      break;
    case StampData::LOCKED:
      Tint(true);
      SetActive(unlockTxt, true);
      if (unlockTxt) unlockTxt->text = UNLOCK_PREFIX + std::to_string(currentStamp->levelUnlock);
      SetActive(progressRoot, false);
      SetActive(finishObj, false);
      break;
    default:
      break;
  }
}

void CellStamp::Unlock() {
  Tint(false);
  SetActive(unlockTxt, false);
  SetActive(progressRoot, true);
  ShowProgress();
  SetActive(finishObj, false);
}

void CellStamp::AddProgress() {
  if (!currentStamp) return;
  currentStamp->stampProgress += 1;
  ShowProgress();
  GetServices().store->SetInt(StampData::ProgressKey(currentStamp->stampID),
                              currentStamp->stampProgress);
  // The finish object shows with the last card while the state stays UNLOCKED; a full count in
  // that state is what ShowDetail accepts as a claim.
  if (currentStamp->stampProgress == StampData::CARD_COUNT) SetActive(finishObj, true);
}

void CellStamp::ShowDetail() {
  BaseView::PlayButtonSound();
  if (!currentStamp) return;
  GameManager* manager = GameManager::Instance();
  UIManager* ui = manager ? manager->uiManager.Get() : nullptr;
  // The one reward view holds one claim at a time: a stamp claimed while it fades in would
  // replace the claim before it.
  if (ui && ui->rewardAchievementView && ui->rewardAchievementView->IsUp()) return;
  if (currentStamp->stampProgress == StampData::CARD_COUNT &&
      currentStamp->stampState == StampData::UNLOCKED) {
    // Changed before the reward view opens, so another tap on this stamp cannot pass the check
    // above and claim again.
    currentStamp->stampState = StampData::CLAIMED;
    ShowFinished();
    if (ui && ui->rewardAchievementView) {
      // Claimed in the save with its rewards, when they are claimed.
      const std::string stateKey = StampData::StateKey(currentStamp->stampID);
      ui->rewardAchievementView->SetRewards(
          manager->gamePlaySetting.unlockStampReward,
          [stateKey](engine::KeyValueStore& store) { store.SetInt(stateKey, StampData::CLAIMED); });
      ui->rewardAchievementView->ShowView();
    }
  }
  // CLAIMED is accepted too, so the tap that claims also goes on to open the album. A locked stamp
  // stops here.
  if (currentStamp->stampState == StampData::UNLOCKED ||
      currentStamp->stampState == StampData::CLAIMED) {
    if (ui && ui->albumView) {
      ui->albumView->SetPackage(currentStamp->stampID, currentStamp->stampName);
      ui->albumView->ShowView();
    }
  }
}

void CellStamp::Tint(bool locked) {
  const glm::vec4& color = locked ? lockColor : unlockColor;
  if (bgImage) bgImage->color = color;
  if (stampIcon) stampIcon->color = color;
  if (nameBar) nameBar->color = locked ? lockedBarColor : unlockedBarColor;
  if (stampNameTxt) stampNameTxt->color = locked ? lockedNameColor : unlockedNameColor;
}

void CellStamp::ShowProgress() {
  const int progress = currentStamp ? currentStamp->stampProgress : 0;
  // Three cards fill 3 * 0.125 = 0.375 of the bar and read "3/8"; without a record the bar is
  // empty and reads "0/8".
  if (progressBar) progressBar->SetFillAmount(static_cast<float>(progress) * PROGRESS_PER_CARD);
  if (progressValueTxt) progressValueTxt->text = std::to_string(progress) + PROGRESS_SUFFIX;
}

void CellStamp::ShowFinished() {
  Tint(false);
  SetActive(unlockTxt, false);
  SetActive(progressRoot, false);
  SetActive(finishObj, true);
}

}  // namespace game
