#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/views/BaseView.h"

namespace game {

// "Transfer progress" of the settings: shows (and copies) this save's code, takes a code from
// the clipboard or the browser's prompt, asks before it replaces the progress, and offers the
// one way back.
class TransferView : public BaseView {
 public:
  static constexpr const char* INTRO =
      "Moving to another phone or browser? Copy your code there, or enter the code from there "
      "here.";
  static constexpr const char* ENTER_PROMPT = "Enter your transfer code";

  // Set when the scene is built.
  engine::Handle<engine::Text> message;
  engine::Handle<engine::Text> codeText;
  engine::Handle<engine::GameObject> restoreButton;
  engine::Handle<engine::GameObject> confirm;
  engine::Handle<engine::Text> confirmTitle;
  engine::Handle<engine::Text> confirmText;

  void InitView() override;
  void ShowView() override;
  void HideView() override;

  // Buttons.
  void CopyCode();
  void EnterCode();
  void AskRestore();
  void Replace();
  void Cancel();

 private:
  enum class Asked { NOTHING, IMPORT, RESTORE };

  void Ask(Asked what, const std::string& title, const std::string& text);
  void Say(const std::string& text);
  // The managers and pages read the save once; after a replacement they read it again.
  void ReloadGame();

  Asked asked_ = Asked::NOTHING;
  std::string askedCode_;
};

}  // namespace game
