/*
 * Builds the settings popup and the rating popup out of UiKit parts and hands back their views.
 * Each builder makes a frame, attaches the view to it, then adds controls whose handlers call that
 * view through a captured pointer or reference, so the view has to exist before its controls and
 * outlive their listeners. The settings builder also fills the view's handles to the parts it
 * changes later, and its link addresses from a JSON resource. Positions are worked out by hand
 * from the centre or an edge of the popup body, so sizes and offsets have to be changed together.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/Sprites.h"
#include "game/scene/Layouts.h"
#include "game/scene/UiPaths.h"
#include "game/views/LongPress.h"
#include "game/views/RateView.h"
#include "game/views/SettingView.h"
#include "game/views/TransferView.h"

namespace game {
namespace {

// content/Links.json: the addresses the settings view opens.
constexpr const char* LINKS_PATH = "Links";

// Every address must be there and be a text; an empty text is allowed (a link not set yet).
engine::Status ReadLinks(const engine::Resources& resources, SettingView& view) {
  auto loaded = resources.LoadJson(LINKS_PATH);
  if (!loaded) return engine::Error{loaded.message()};
  // The path serves the error texts alone; if it cannot be resolved, the resource name takes its
  // place.
  auto file = resources.FilePath(LINKS_PATH);
  const std::string where = file ? *file : std::string(LINKS_PATH);
  // Without this check, a file holding an array, say, would be reported as lacking its first key,
  // because find returns end() on anything but an object.
  if (!loaded->is_object()) return engine::Error{where + ": must be a JSON object"};
  // Pairs each key with the view field it fills. Both loops below walk this table, so a further
  // address needs just one more row.
  const std::pair<const char*, std::string*> fields[] = {{"androidGameUrl", &view.androidGameUrl},
                                                         {"termUrl", &view.termUrl},
                                                         {"privacyUrl", &view.privacyUrl},
                                                         {"contactUrl", &view.contactUrl}};
  // Checks the whole table before anything is written, so a bad file leaves the view's addresses
  // as they were. If termUrl were a number, androidGameUrl would pass its check and still not be
  // stored.
  for (auto [name, out] : fields) {
    auto value = loaded->find(name);
    if (value == loaded->end() || !value->is_string()) {
      return engine::Error{where + ": \"" + name + "\" must be a text"};
    }
  }
  // The keys are known to exist and hold strings by now, so the lookup cannot insert a null and
  // get cannot throw.
  for (auto [name, out] : fields) *out = (*loaded)[name].get<std::string>();
  return engine::Status::Ok();
}

// A settings row's left side: the setting's icon on a blue disc and its name, `captionWidth`
// wide from the same left edge on every row.
void RowHead(UiKit& ui, engine::Transform& body, const std::string& name, const std::string& icon,
             const std::string& caption, float y, float captionWidth) {
  // At 84 wide and centred on -210, the disc covers -252 to -168, which leaves 28 units before the
  // caption's left edge.
  engine::Image* badge = ui.Picture({.name = name + "Icon",
                                     .parent = body,
                                     .sprite = Sprites::CIRCLE,
                                     .color = Palette::BLUE,
                                     .anchor = Anchor::CENTER,
                                     .size = {84.0f, 84.0f},
                                     .position = {-210.0f, y}});
  ui.Picture({.name = "Icon",
              .parent = badge->Owner().GetTransform(),
              .sprite = icon,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {52.0f, 52.0f}});
  // Positions give a part's centre, so half the width is added to hold the left edge still. A
  // width of 220 puts the centre at -30 and the right edge at 80; 190 gives -45 and 50.
  constexpr float CAPTION_LEFT = -140.0f;
  engine::Text* label = ui.Label({.name = name + "Caption",
                                  .parent = body,
                                  .text = caption,
                                  .fontSize = 40.0f,
                                  .color = Palette::INK,
                                  .anchor = Anchor::CENTER,
                                  .size = {captionWidth, 60.0f},
                                  .position = {CAPTION_LEFT + captionWidth / 2.0f, y},
                                  .bold = true});
  // Starts the text at the shared left edge, so captions of different lengths line up.
  label->alignment = engine::Text::Alignment::LEFT;
}

// A switch row: the setting's icon and name on the left, an on/off pill on the right that is
// the button.
void SwitchRow(UiKit& ui, engine::Transform& body, const std::string& name, const std::string& icon,
               const std::string& caption, float y, engine::Handle<engine::GameObject>& on,
               engine::Handle<engine::GameObject>& off, std::function<void()> onClick) {
  RowHead(ui, body, name, icon, caption, y, 220.0f);

  // The button sits on this parent node and the two pills are its children, so showing one pill
  // and hiding the other leaves the button and its listener in place. It spans 105 to 265, clear
  // of the caption that ends at 80.
  engine::GameObject* toggle = ui.Node({.name = name + "Switch",
                                        .parent = body,
                                        .anchor = Anchor::CENTER,
                                        .size = {160.0f, 72.0f},
                                        .position = {185.0f, y}});
  toggle->AddComponent<engine::Button>()->AddListener(std::move(onClick));
  engine::Transform& t = toggle->GetTransform();
  // Makes one of the two faces. Both have the same size and place and would overlap, so one should
  // be active at a time. Capturing by reference is fine here, as the lambda is not kept after this
  // function ends.
  auto state = [&](const char* part, glm::vec4 colour, const char* text) {
    engine::Image* pill = ui.Picture({.name = part,
                                      .parent = t,
                                      .sprite = Sprites::PILL,
                                      .color = colour,
                                      .anchor = Anchor::CENTER,
                                      .size = {160.0f, 72.0f}});
    // Slicing stretches the middle of the sprite and keeps its round ends in shape; with the
    // aspect preserved, the pill would not fill its 160 by 72 box.
    pill->type = engine::Image::Type::SLICED;
    pill->preserveAspect = false;
    ui.Label({.name = "Label",
              .parent = pill->Owner().GetTransform(),
              .text = text,
              .fontSize = 34.0f,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {140.0f, 60.0f},
              .position = {0.0f, 2.0f},
              .bold = true});
    return &pill->Owner();
  };
  // These parameters refer to the view's own handles, which is how the view gets hold of the two
  // faces.
  on = state("On", Palette::GREEN, "ON");
  off = state("Off", Palette::GREY, "OFF");
  // The row starts out showing ON whatever the setting is, since no setting is read here.
  off->SetActive(false);
}

// The language row: its name on the left and, on the right, a wide pill with the current
// language's own name; each tap moves on to the next language.
void LanguageRow(UiKit& ui, engine::Transform& body, float y, SettingView& view) {
  // The caption is narrower than on the switch rows because the pill is wider: it covers 55 to
  // 265, so a caption of 220, ending at 80, would run under it. The right edge still matches the
  // switches.
  RowHead(ui, body, "Language", Sprites::GLOBE, "Language", y, 190.0f);
  engine::Image* pill = ui.Picture({.name = UiPaths::Name(UiPaths::SETTING_LANGUAGE),
                                    .parent = body,
                                    .sprite = Sprites::PILL,
                                    .color = Palette::ORANGE,
                                    .anchor = Anchor::CENTER,
                                    .size = {210.0f, 72.0f},
                                    .position = {160.0f, y}});
  pill->type = engine::Image::Type::SLICED;
  pill->preserveAspect = false;
  pill->raycastTarget = true;
  // Capturing the reference parameter binds the listener to the view itself, so it stays valid
  // after this function returns, for as long as the view lives.
  pill->Owner().AddComponent<engine::Button>()->AddListener([&view] { view.NextLanguage(); });
  // The view keeps this label so that the name can be changed; the text set here does not depend
  // on the current language.
  view.languageName = ui.Label({.name = "Label",
                                .parent = pill->Owner().GetTransform(),
                                .text = "English",
                                .fontSize = 34.0f,
                                .color = Palette::WHITE,
                                .anchor = Anchor::CENTER,
                                .size = {186.0f, 60.0f},
                                .position = {0.0f, 2.0f},
                                .bold = true});
}

}  // namespace

// The canvas in the context must already be set, because it is dereferenced without a check.
SettingView* BuildSettingView(SceneContext& context) {
  UiKit& ui = context.ui;
  // Where the app cannot quit (a browser tab) the transfer button takes the whole of the last
  // row, so no empty gap shows where the quit button would be.
  const bool canQuit = context.runtime.App().CanQuit();
  UiKit::Popup popup = ui.PopupFrame("SettingView", *context.canvas, "Settings", {620.0f, 1160.0f});
  // Attached before any row is made, since the rows store handles in the view and their handlers
  // capture its pointer.
  auto* view = AttachView<SettingView>(popup);
  engine::Transform& body = *popup.body;
  if (engine::Status links = ReadLinks(context.runtime.GetResources(), *view); !links) {
    // The settings still work; the link buttons open nothing useful until the file is mended.
    engine::Log::Error(links.message());
  }

  // Seven rows run down from 345 in steps of 88 to -183. The discs are 84 tall, so 4 units
  // separate them, and the last one ends at -225, just above the buttons, whose top is at -233.
  // One more row would land at -271, on top of those buttons.
  constexpr float ROW_TOP = 345.0f;
  constexpr float ROW_STEP = 88.0f;
  float y = ROW_TOP;
  SwitchRow(ui, body, "Music", Sprites::MUSIC, "Music", y, view->musicOn, view->musicOff,
            [view] { view->ToggleMusic(); });
  // The step is taken inside the argument, so the row gets the lowered value (257 here) and the
  // next call goes on from it. The order of these calls is therefore the order on screen.
  SwitchRow(ui, body, "Sound", Sprites::SOUND, "Sound", y -= ROW_STEP, view->soundOn,
            view->soundOff, [view] { view->ToggleSound(); });
  SwitchRow(ui, body, "Vibration", Sprites::VIBRATION, "Vibration", y -= ROW_STEP,
            view->vibrationOn, view->vibrationOff, [view] { view->ToggleHaptic(); });
  SwitchRow(ui, body, "ReducedMotion", Sprites::SHUFFLE, "Reduced motion", y -= ROW_STEP,
            view->reducedMotionOn, view->reducedMotionOff, [view] { view->ToggleReducedMotion(); });
  SwitchRow(ui, body, "LargerText", Sprites::STAR, "Larger text", y -= ROW_STEP, view->largerTextOn,
            view->largerTextOff, [view] { view->ToggleLargerText(); });
  SwitchRow(ui, body, "LeftHanded", Sprites::HAND, "Left-handed", y -= ROW_STEP, view->leftHandedOn,
            view->leftHandedOff, [view] { view->ToggleLeftHanded(); });
  LanguageRow(ui, body, y -= ROW_STEP, *view);

  // The buttons two to a row under the switches.
  const glm::vec2 half{245.0f, 84.0f};
  // Two buttons of 245 centred on -127.5 and 127.5 cover -250 to -5 and 5 to 250, a gap of 10.
  // Rows 94 apart with buttons 84 tall leave the same gap between rows.
  ui.Button({.name = UiPaths::Name(UiPaths::SETTING_RATE),
             .parent = body,
             .label = "Rate us",
             .icon = Sprites::STAR,
             .color = Palette::ORANGE,
             .anchor = Anchor::CENTER,
             .size = half,
             .position = {-127.5f, -275.0f},
             .onClick = [view] { view->Rate(); }});
  ui.Button({.name = UiPaths::Name(UiPaths::SETTING_CONTACT),
             .parent = body,
             .label = "Contact us",
             .color = Palette::BLUE,
             .anchor = Anchor::CENTER,
             .size = half,
             .position = {127.5f, -275.0f},
             .onClick = [view] { view->ContactUs(); }});
  ui.Button({.name = UiPaths::Name(UiPaths::SETTING_TERMS),
             .parent = body,
             .label = "Terms",
             .color = Palette::BLUE,
             .anchor = Anchor::CENTER,
             .size = half,
             .position = {-127.5f, -369.0f},
             .onClick = [view] { view->Term(); }});
  ui.Button({.name = UiPaths::Name(UiPaths::SETTING_PRIVACY),
             .parent = body,
             .label = "Privacy",
             .color = Palette::BLUE,
             .anchor = Anchor::CENTER,
             .size = half,
             .position = {127.5f, -369.0f},
             .onClick = [view] { view->Policy(); }});
  view->quitButton = &ui.Button({.name = UiPaths::Name(UiPaths::SETTING_QUIT),
                                 .parent = body,
                                 .label = "Quit game",
                                 .color = Palette::RED,
                                 .anchor = Anchor::CENTER,
                                 .size = half,
                                 .position = {-127.5f, -463.0f},
                                 .onClick = [view] { view->QuitGame(); }})
                          ->Owner();
  // The button is made even where quitting is impossible and then hidden, so the view's handle to
  // it is filled in both cases.
  view->quitButton->SetActive(canQuit);
  // Beside the quit button it takes the right half; alone, it is 500 wide around 0, the same -250
  // to 250 that a full pair covers.
  ui.Button({.name = UiPaths::Name(UiPaths::SETTING_TRANSFER),
             .parent = body,
             .label = "Transfer progress",
             .color = Palette::GREEN,
             .anchor = Anchor::CENTER,
             .size = canQuit ? half : glm::vec2(500.0f, 84.0f),
             .position = {canQuit ? 127.5f : 0.0f, -463.0f},
             .onClick = [view] { view->OpenTransfer(); }});
  view->txtVersionNumber = ui.Label({.name = "Version",
                                     .parent = body,
                                     .text = "",
                                     .fontSize = 28.0f,
                                     .color = Palette::INK,
                                     .anchor = Anchor::BOTTOM,
                                     .size = {500.0f, 40.0f},
                                     .position = {0.0f, 30.0f}});
  // Held, the version line saves a replay of the session (a developer's option).
  view->txtVersionNumber->raycastTarget = true;
  engine::GameObject& version = view->txtVersionNumber->Owner();
  // A scale of 1 keeps the line at its normal size while it is held. The button gets no click
  // listener; the action hangs on the long press below.
  version.AddComponent<engine::Button>()->pressedScale = 1.0f;
  version.AddComponent<LongPress>()->onLongPress = [view] { view->SaveReplay(); };
  // Positive offsets from the top right corner move the button up and to the right, towards the
  // outside of the frame.
  ui.IconButton({.name = UiPaths::Name(UiPaths::SETTING_CLOSE),
                 .parent = body,
                 .icon = Sprites::CLOSE,
                 .color = Palette::RED,
                 .anchor = Anchor::TOP_RIGHT,
                 .size = 84.0f,
                 .position = {30.0f, 30.0f},
                 .onClick = [view] { view->HideView(); }});
  // Can be filled after the transfer button exists, because that button's handler captures the
  // view and not this field.
  view->transferView = BuildTransferView(context);
  return view;
}

// Both buttons are 240 wide and centred on -135 and 135, so they cover -255 to -15 and 15 to 255:
// a gap of 30, and 510 in all against the popup's 600. A change to one width needs both offsets
// moved. As with the settings, the context's canvas must be set first.
RateView* BuildRateView(SceneContext& context) {
  UiKit::Popup popup =
      context.ui.PopupFrame("RateView", *context.canvas, "Enjoying it?", {600.0f, 480.0f});
  auto* view = AttachView<RateView>(popup);
  context.ui.Button({.name = "RateButton",
                     .parent = *popup.body,
                     .label = "Rate",
                     .color = Palette::GREEN,
                     .anchor = Anchor::BOTTOM,
                     .size = {240.0f, 110.0f},
                     .position = {-135.0f, 90.0f},
                     .onClick = [view] { view->Rate(); }});
  context.ui.Button({.name = "NoButton",
                     .parent = *popup.body,
                     .label = "Later",
                     .color = Palette::GREY,
                     .anchor = Anchor::BOTTOM,
                     .size = {240.0f, 110.0f},
                     .position = {135.0f, 90.0f},
                     .onClick = [view] { view->No(); }});
  return view;
}

}  // namespace game
