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
  auto file = resources.FilePath(LINKS_PATH);
  const std::string where = file ? *file : std::string(LINKS_PATH);
  if (!loaded->is_object()) return engine::Error{where + ": must be a JSON object"};
  const std::pair<const char*, std::string*> fields[] = {{"androidGameUrl", &view.androidGameUrl},
                                                         {"termUrl", &view.termUrl},
                                                         {"privacyUrl", &view.privacyUrl},
                                                         {"contactUrl", &view.contactUrl}};
  for (auto [name, out] : fields) {
    auto value = loaded->find(name);
    if (value == loaded->end() || !value->is_string()) {
      return engine::Error{where + ": \"" + name + "\" must be a text"};
    }
  }
  for (auto [name, out] : fields) *out = (*loaded)[name].get<std::string>();
  return engine::Status::Ok();
}

// A switch row: the setting's icon and name on the left, an on/off pill on the right that is
// the button.
void SwitchRow(UiKit& ui, engine::Transform& body, const std::string& name, const std::string& icon,
               const std::string& caption, float y, engine::Handle<engine::GameObject>& on,
               engine::Handle<engine::GameObject>& off, std::function<void()> onClick) {
  engine::Image* badge = ui.Picture(name + "Icon", body, Sprites::CIRCLE, Palette::BLUE,
                                    Anchor::CENTER, {84.0f, 84.0f}, {-210.0f, y});
  ui.Picture("Icon", badge->Owner().GetTransform(), icon, Palette::WHITE, Anchor::CENTER,
             {52.0f, 52.0f});
  engine::Text* label = ui.Label(name + "Caption", body, caption, 40.0f, Palette::INK,
                                 Anchor::CENTER, {220.0f, 60.0f}, {-30.0f, y}, true);
  label->alignment = engine::Text::Alignment::LEFT;

  engine::GameObject* toggle =
      ui.Node(name + "Switch", body, Anchor::CENTER, {160.0f, 72.0f}, {185.0f, y});
  toggle->AddComponent<engine::Button>()->AddListener(std::move(onClick));
  engine::Transform& t = toggle->GetTransform();
  auto state = [&](const char* part, glm::vec4 colour, const char* text) {
    engine::Image* pill =
        ui.Picture(part, t, Sprites::PILL, colour, Anchor::CENTER, {160.0f, 72.0f});
    pill->type = engine::Image::Type::SLICED;
    pill->preserveAspect = false;
    ui.Label("Label", pill->Owner().GetTransform(), text, 34.0f, Palette::WHITE, Anchor::CENTER,
             {140.0f, 60.0f}, {0.0f, 2.0f}, true);
    return &pill->Owner();
  };
  on = state("On", Palette::GREEN, "ON");
  off = state("Off", Palette::GREY, "OFF");
  off->SetActive(false);
}

}  // namespace

SettingView* BuildSettingView(SceneContext& context) {
  UiKit& ui = context.ui;
  // Where the app cannot quit (a browser tab) the transfer button takes the whole of the last
  // row, so no empty gap shows where the quit button would be.
  const bool canQuit = context.runtime.App().CanQuit();
  UiKit::Popup popup = ui.PopupFrame("SettingView", *context.canvas, "Settings", {620.0f, 1160.0f});
  auto* view = AttachView<SettingView>(popup);
  engine::Transform& body = *popup.body;
  if (engine::Status links = ReadLinks(context.runtime.GetResources(), *view); !links) {
    // The settings still work; the link buttons open nothing useful until the file is mended.
    engine::Log::Error(links.message());
  }

  constexpr float ROW_TOP = 330.0f;
  constexpr float ROW_STEP = 95.0f;
  float y = ROW_TOP;
  SwitchRow(ui, body, "Music", Sprites::MUSIC, "Music", y, view->musicOn, view->musicOff,
            [view] { view->ToggleMusic(); });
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

  // The buttons two to a row under the switches.
  const glm::vec2 half{245.0f, 90.0f};
  ui.Button(
      UiPaths::Name(UiPaths::SETTING_RATE), body, Palette::ORANGE, Anchor::CENTER, half,
      {-127.5f, -255.0f}, "Rate us", [view] { view->Rate(); }, Sprites::STAR);
  ui.Button(UiPaths::Name(UiPaths::SETTING_CONTACT), body, Palette::BLUE, Anchor::CENTER, half,
            {127.5f, -255.0f}, "Contact us", [view] { view->ContactUs(); });
  ui.Button(UiPaths::Name(UiPaths::SETTING_TERMS), body, Palette::BLUE, Anchor::CENTER, half,
            {-127.5f, -360.0f}, "Terms", [view] { view->Term(); });
  ui.Button(UiPaths::Name(UiPaths::SETTING_PRIVACY), body, Palette::BLUE, Anchor::CENTER, half,
            {127.5f, -360.0f}, "Privacy", [view] { view->Policy(); });
  view->quitButton =
      &ui.Button(UiPaths::Name(UiPaths::SETTING_QUIT), body, Palette::RED, Anchor::CENTER, half,
                 {-127.5f, -465.0f}, "Quit game", [view] { view->QuitGame(); })
           ->Owner();
  view->quitButton->SetActive(canQuit);
  ui.Button(UiPaths::Name(UiPaths::SETTING_TRANSFER), body, Palette::GREEN, Anchor::CENTER,
            canQuit ? half : glm::vec2(500.0f, 90.0f), {canQuit ? 127.5f : 0.0f, -465.0f},
            "Transfer progress", [view] { view->OpenTransfer(); });
  view->txtVersionNumber = ui.Label("Version", body, "", 28.0f, Palette::INK, Anchor::BOTTOM,
                                    {500.0f, 40.0f}, {0.0f, 30.0f});
  // Held, the version line saves a replay of the session (a developer's option).
  view->txtVersionNumber->raycastTarget = true;
  engine::GameObject& version = view->txtVersionNumber->Owner();
  version.AddComponent<engine::Button>()->pressedScale = 1.0f;
  version.AddComponent<LongPress>()->onLongPress = [view] { view->SaveReplay(); };
  ui.IconButton(UiPaths::Name(UiPaths::SETTING_CLOSE), body, Sprites::CLOSE, Palette::RED,
                Anchor::TOP_RIGHT, 84.0f, {30.0f, 30.0f}, [view] { view->HideView(); });
  view->transferView = BuildTransferView(context);
  return view;
}

RateView* BuildRateView(SceneContext& context) {
  UiKit::Popup popup =
      context.ui.PopupFrame("RateView", *context.canvas, "Enjoying it?", {600.0f, 480.0f});
  auto* view = AttachView<RateView>(popup);
  context.ui.Button("RateButton", *popup.body, Palette::GREEN, Anchor::BOTTOM, {240.0f, 110.0f},
                    {-135.0f, 90.0f}, "Rate", [view] { view->Rate(); });
  context.ui.Button("NoButton", *popup.body, Palette::GREY, Anchor::BOTTOM, {240.0f, 110.0f},
                    {135.0f, 90.0f}, "Later", [view] { view->No(); });
  return view;
}

}  // namespace game
