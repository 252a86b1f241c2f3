#include "game/views/BaseView.h"

#include "engine/ui/UiTweens.h"
#include "game/managers/AudioManager.h"

namespace game {

void BaseView::ShowView() { FadeIn(); }

void BaseView::HideView() {
  PlayButtonSound();
  FadeOut();
}

void BaseView::PlayButtonSound() {
  AudioManager* audio = AudioManager::instance.Get();
  if (audio && audio->btnSound) audio->btnSound->Play();
}

void BaseView::FadeIn() {
  up_ = true;
  engine::CanvasGroup* group = canvasGroup.Get();
  if (!group) return;
  // A hidden view takes no taps until shown, yet from the first frame it catches those aimed
  // at the screen under it: a second tap there would start a level under a pop-up or open a
  // second chest over the first.
  group->alpha = 0.0f;
  group->blocksRaycasts = true;
  engine::TweenFade(*group, 1.0f, FADE_SECONDS).SetEase(engine::Ease::LINEAR).OnComplete([this] {
    OnShown();
  });
}

void BaseView::FadeOut() {
  up_ = false;
  engine::CanvasGroup* group = canvasGroup.Get();
  if (!group) return;
  // A tap on a closing view would answer it twice (a reward paid again, a booster bought again).
  group->interactable = false;
  engine::TweenFade(*group, 0.0f, FADE_SECONDS).SetEase(engine::Ease::LINEAR).OnComplete([this] {
    OnHidden();
  });
}

void BaseView::OnShown() {
  engine::CanvasGroup* group = canvasGroup.Get();
  if (!group) return;
  group->alpha = 1.0f;
  group->interactable = true;
  group->blocksRaycasts = true;
  isShow = true;
}

void BaseView::OnHidden() {
  engine::CanvasGroup* group = canvasGroup.Get();
  if (!group) return;
  group->alpha = 0.0f;
  group->interactable = false;
  group->blocksRaycasts = false;
  isShow = false;
}

}  // namespace game
