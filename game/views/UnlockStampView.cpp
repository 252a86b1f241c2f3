/*
 * Names and shows the picture of a card, puts the game in its pop-up state when the card is set,
 * and tells GameManager when the view closes.
 */
#include "game/views/UnlockStampView.h"

#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"

namespace game {

// Indices count from 0 but picture names from 1: package 0, card 4 gives "cards/1/5".
std::string UnlockStampView::CardPicture(int package, int card) {
  return CARD_ART_PREFIX + std::to_string(package + 1) + SEPARATOR + std::to_string(card + 1);
}

void UnlockStampView::SetCard(int package, int card) {
  GameManager::Instance()->currentState = GAME_STATE::IN_GAME_POPUP;
  if (icon) {
    icon->sprite = CardPicture(package, card);
    icon->SetNativeSize();
  }
}

void UnlockStampView::ShowView() {
  BaseView::ShowView();
  AudioManager* audio = AudioManager::instance.Get();
  if (audio && audio->unlockMission) audio->unlockMission->Play();
}

void UnlockStampView::HideView() {
  BaseView::HideView();
  GameManager::Instance()->OnLevelPopupClosed();
}

}  // namespace game
