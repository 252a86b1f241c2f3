#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// Every full-screen view and pop-up. Views exist from the start; showing and hiding fades the
// canvas group over 0.1 s. A view takes input only from the end of its fade-in to the start of
// its fade-out.
class BaseView : public engine::Component {
 public:
  static constexpr float FADE_SECONDS = 0.1f;

  engine::Handle<engine::CanvasGroup> canvasGroup;
  bool isShow = false;

  virtual void InitView() = 0;
  virtual void ShowView();
  virtual void HideView();
  // Every button handler plays this first.
  static void PlayButtonSound();
  // Asked to show and not yet asked to hide. isShow follows the ends of the fades; this follows
  // their starts, so a view fading in already counts and one fading out no longer does.
  bool IsUp() const { return up_; }

 protected:
  // The fade-in of the base ShowView, without the rest of a subclass's ShowView.
  void FadeIn();
  void FadeOut();
  void OnShown();
  void OnHidden();

 private:
  bool up_ = false;
};

}  // namespace game
