#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/views/BaseView.h"

namespace game {

// Announces an album card unlocked during a level; the level waits while it is up.
class UnlockStampView : public BaseView {
 public:
  static constexpr const char* CARD_ART_PREFIX = "cards/";
  static constexpr const char* SEPARATOR = "/";

  engine::Handle<engine::Image> icon;

  static std::string CardPicture(int package, int card);

  void InitView() override {}
  void SetCard(int package, int card);
  void ShowView() override;
  // The close button.
  void HideView() override;
};

}  // namespace game
