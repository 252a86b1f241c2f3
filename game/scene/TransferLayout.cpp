/*
 * Lays out the popup for moving progress by a code: a message, a box for the code, three actions,
 * and a question that covers them until it is answered. The view is attached before any control is
 * made, because the button callbacks capture it. Texts and objects that change later are stored in
 * the view, and what a press does is left to the view's methods. Positions count from the panel's
 * centre unless another anchor is given.
 */
#include "game/data/Sprites.h"
#include "game/scene/Layouts.h"
#include "game/scene/UiPaths.h"
#include "game/views/TransferView.h"

namespace game {
namespace {

// Used for the popup and again for the question, which must be just as large to cover it. From the
// centre the panel reaches 580 up and down, and the rows below are fitted to that.
constexpr glm::vec2 PANEL_SIZE{620.0f, 1160.0f};
constexpr glm::vec4 CODE_BOX{0.93f, 0.86f, 0.72f, 1.0f};

}  // namespace

// Returns the view with its popup hidden and the question switched off.
TransferView* BuildTransferView(SceneContext& context) {
  UiKit& ui = context.ui;
  // The settings' own size: opened from them, it covers them whole, their close button too.
  UiKit::Popup popup =
      ui.PopupFrame("TransferView", *context.canvas, "Transfer progress", PANEL_SIZE);
  auto* view = AttachView<TransferView>(popup);
  engine::Transform& body = *popup.body;

  // Covers y from 295 to 445, so it ends 10 above the code box, whose top is at 15 + 270 = 285. A
  // longer message needs room taken from the box.
  view->message = ui.Label({.name = "Message",
                            .parent = body,
                            .text = TransferView::INTRO,
                            .fontSize = 32.0f,
                            .color = Palette::INK,
                            .anchor = Anchor::CENTER,
                            .size = {560.0f, 150.0f},
                            .position = {0.0f, 370.0f}});
  // A sunken box where the code shows: framed before there is one, and the code kept off the
  // buttons under it.
  ui.Panel({.name = "CodeBox",
            .parent = body,
            .color = CODE_BOX,
            .anchor = Anchor::CENTER,
            .size = {580.0f, 540.0f},
            .position = {0.0f, 15.0f}})
      ->raycastTarget = false;
  // Shares the box's centre and is 30 smaller each way, which leaves a margin of 15 all round.
  // Move or resize the two together.
  view->codeText = ui.Label({.name = "Code",
                             .parent = body,
                             .text = "",
                             // Wrapped at this size: smaller type takes more groups a line and
                             // fits the box whole, where larger type wraps short and overflows.
                             .fontSize = 24.0f,
                             .color = Palette::INK,
                             .anchor = Anchor::CENTER,
                             .size = {550.0f, 510.0f},
                             .position = {0.0f, 15.0f},
                             .bold = true});
  // The three buttons are 90 high and 100 apart, so 10 stays free between them. This one's top is
  // at -270, 15 under the code box, and the last one ends at -560, 20 above the panel's edge. A
  // fourth would not fit without shrinking the box.
  ui.Button({.name = UiPaths::Name(UiPaths::TRANSFER_COPY),
             .parent = body,
             .label = "Copy my code",
             .color = Palette::GREEN,
             .anchor = Anchor::CENTER,
             .size = {500.0f, 90.0f},
             .position = {0.0f, -315.0f},
             .onClick = [view] { view->CopyCode(); }});
  ui.Button({.name = UiPaths::Name(UiPaths::TRANSFER_ENTER),
             .parent = body,
             .label = "Enter a code",
             .color = Palette::BLUE,
             .anchor = Anchor::CENTER,
             .size = {500.0f, 90.0f},
             .position = {0.0f, -415.0f},
             .onClick = [view] { view->EnterCode(); }});
  // Keeps the button's object and not the Button component, so the view can show or hide the whole
  // thing, background and label included.
  view->restoreButton = &ui.Button({.name = UiPaths::Name(UiPaths::TRANSFER_RESTORE),
                                    .parent = body,
                                    .label = "Undo the last code",
                                    .color = Palette::ORANGE,
                                    .anchor = Anchor::CENTER,
                                    .size = {500.0f, 90.0f},
                                    .position = {0.0f, -515.0f},
                                    .onClick = [view] { view->AskRestore(); }})
                             ->Owner();
  // The positive offsets from the top right corner push it up and outwards, over the panel's edge.
  ui.IconButton({.name = UiPaths::Name(UiPaths::TRANSFER_CLOSE),
                 .parent = body,
                 .icon = Sprites::CLOSE,
                 .color = Palette::RED,
                 .anchor = Anchor::TOP_RIGHT,
                 .size = 84.0f,
                 .position = {30.0f, 30.0f},
                 .onClick = [view] { view->HideView(); }});

  // The question covers the panel, so nothing under it can be pressed meanwhile.
  engine::Image* confirm = ui.Panel({.name = UiPaths::Name(UiPaths::TRANSFER_CONFIRM),
                                     .parent = body,
                                     .color = Palette::CREAM,
                                     .anchor = Anchor::CENTER,
                                     .size = PANEL_SIZE});
  // Title, text and both answers are children of the question, so they appear and vanish with it.
  engine::Transform& question = confirm->Owner().GetTransform();
  view->confirm = &confirm->Owner();
  // Title and text are created empty and kept in the view, which has to word the question before
  // showing it.
  view->confirmTitle = ui.Label({.name = "Title",
                                 .parent = question,
                                 .text = "",
                                 .fontSize = 44.0f,
                                 .color = Palette::INK,
                                 .anchor = Anchor::CENTER,
                                 .size = {560.0f, 100.0f},
                                 .position = {0.0f, 300.0f},
                                 .bold = true});
  view->confirmText = ui.Label({.name = "Text",
                                .parent = question,
                                .text = "",
                                .fontSize = 34.0f,
                                .color = Palette::INK,
                                .anchor = Anchor::CENTER,
                                .size = {560.0f, 300.0f},
                                .position = {0.0f, 80.0f}});
  ui.Button({.name = UiPaths::Name(UiPaths::TRANSFER_REPLACE),
             .parent = question,
             .label = "Replace",
             .color = Palette::RED,
             .anchor = Anchor::CENTER,
             .size = {500.0f, 100.0f},
             .position = {0.0f, -170.0f},
             .onClick = [view] { view->Replace(); }});
  ui.Button({.name = UiPaths::Name(UiPaths::TRANSFER_CANCEL),
             .parent = question,
             .label = "Keep mine",
             .color = Palette::GREY,
             .anchor = Anchor::CENTER,
             .size = {500.0f, 100.0f},
             .position = {0.0f, -290.0f},
             .onClick = [view] { view->Cancel(); }});
  // The popup hides through its CanvasGroup, the question by being inactive. The two are separate,
  // so showing the popup doesn't bring up the question.
  view->confirm->SetActive(false);
  return view;
}

}  // namespace game
