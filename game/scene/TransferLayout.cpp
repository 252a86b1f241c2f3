#include "game/data/Sprites.h"
#include "game/scene/Layouts.h"
#include "game/scene/UiPaths.h"
#include "game/views/TransferView.h"

namespace game {

TransferView* BuildTransferView(SceneContext& context) {
  UiKit& ui = context.ui;
  UiKit::Popup popup =
      ui.PopupFrame("TransferView", *context.canvas, "Transfer progress", {640.0f, 1100.0f});
  auto* view = AttachView<TransferView>(popup);
  engine::Transform& body = *popup.body;

  view->message = ui.Label("Message", body, TransferView::INTRO, 32.0f, Palette::INK,
                           Anchor::CENTER, {560.0f, 150.0f}, {0.0f, 370.0f});
  view->codeText = ui.Label("Code", body, "", 30.0f, Palette::INK, Anchor::CENTER, {560.0f, 440.0f},
                            {0.0f, 50.0f}, true);
  ui.Button(UiPaths::Name(UiPaths::TRANSFER_COPY), body, Palette::GREEN, Anchor::CENTER,
            {500.0f, 90.0f}, {0.0f, -245.0f}, "Copy my code", [view] { view->CopyCode(); });
  ui.Button(UiPaths::Name(UiPaths::TRANSFER_ENTER), body, Palette::BLUE, Anchor::CENTER,
            {500.0f, 90.0f}, {0.0f, -350.0f}, "Enter a code", [view] { view->EnterCode(); });
  view->restoreButton = &ui.Button(UiPaths::Name(UiPaths::TRANSFER_RESTORE), body, Palette::ORANGE,
                                   Anchor::CENTER, {500.0f, 90.0f}, {0.0f, -455.0f},
                                   "Undo the last code", [view] { view->AskRestore(); })
                             ->Owner();
  ui.IconButton(UiPaths::Name(UiPaths::TRANSFER_CLOSE), body, Sprites::CLOSE, Palette::RED,
                Anchor::TOP_RIGHT, 84.0f, {30.0f, 30.0f}, [view] { view->HideView(); });

  // The question covers the panel, so nothing under it can be pressed meanwhile.
  engine::Image* confirm = ui.Panel(UiPaths::Name(UiPaths::TRANSFER_CONFIRM), body, Palette::CREAM,
                                    Anchor::CENTER, {640.0f, 1100.0f});
  engine::Transform& question = confirm->Owner().GetTransform();
  view->confirm = &confirm->Owner();
  view->confirmTitle = ui.Label("Title", question, "", 44.0f, Palette::INK, Anchor::CENTER,
                                {560.0f, 100.0f}, {0.0f, 300.0f}, true);
  view->confirmText = ui.Label("Text", question, "", 34.0f, Palette::INK, Anchor::CENTER,
                               {560.0f, 300.0f}, {0.0f, 80.0f});
  ui.Button(UiPaths::Name(UiPaths::TRANSFER_REPLACE), question, Palette::RED, Anchor::CENTER,
            {500.0f, 100.0f}, {0.0f, -170.0f}, "Replace", [view] { view->Replace(); });
  ui.Button(UiPaths::Name(UiPaths::TRANSFER_CANCEL), question, Palette::GREY, Anchor::CENTER,
            {500.0f, 100.0f}, {0.0f, -290.0f}, "Keep mine", [view] { view->Cancel(); });
  view->confirm->SetActive(false);
  return view;
}

}  // namespace game
