/*
 * Adds lives, the free-ad allowance and the advertising control to the managers object, and builds
 * the panel on which the built-in advertisements are shown. Changes in lives go to the home view
 * through listeners. The ad service is made on top of the finished panel, given its settings, and
 * then handed to the advertising control, which owns it from there on. The UI manager must already
 * be on the managers object, because its handle is taken here once.
 */
#include <memory>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/Sprites.h"
#include "game/managers/AdsControl.h"
#include "game/managers/FreeAdsTimer.h"
#include "game/managers/LivesManager.h"
#include "game/managers/UIManager.h"
#include "game/managers/ads/AdsSetting.h"
#include "game/managers/ads/BuiltInAdPanel.h"
#include "game/managers/ads/BuiltInAdService.h"
#include "game/scene/Subsystems.h"
#include "game/views/HomeView.h"

namespace game {
namespace {

// Above every view, the loading curtain included.
constexpr int AD_CANVAS_ORDER = 100;
// Slightly see-through, so a trace of the game remains visible behind the card.
constexpr glm::vec4 AD_BACKDROP{0.02f, 0.02f, 0.05f, 0.92f};
constexpr glm::vec4 AD_CARD{0.13f, 0.14f, 0.2f, 1.0f};

// Builds the advertisement's whole picture on a canvas of its own and fills in the panel's
// pointers. The component sits on the canvas object and not on the root it shows and hides, so
// switching the root off leaves the component's own object active.
BuiltInAdPanel* BuildAdPanel(SceneContext& context) {
  UiKit& ui = context.ui;
  engine::Canvas* canvas = engine::CreateCanvas(context.scene, "AdCanvas", AD_CANVAS_ORDER);
  auto* panel = canvas->Owner().AddComponent<BuiltInAdPanel>();

  engine::GameObject* root = ui.Fill("AdPanel", canvas->Owner().GetTransform());
  engine::Transform& t = root->GetTransform();
  // Everything visible hangs under this one object, so a single SetActive shows or hides the
  // advertisement.
  panel->root = root;
  // Comes before the card so that it lies behind it and fills the canvas around it.
  engine::GameObject* backdropObject = ui.Fill("Backdrop", t);
  auto* backdrop = backdropObject->AddComponent<engine::Image>();
  backdrop->sprite = Sprites::WHITE;
  backdrop->color = AD_BACKDROP;
  backdrop->bleedToScreenEdge = true;
  panel->backdrop = backdrop;

  engine::Image* card = ui.Panel({.name = "Card",
                                  .parent = t,
                                  .color = AD_CARD,
                                  .anchor = Anchor::CENTER,
                                  .size = {600.0f, 780.0f}});
  engine::Transform& c = card->Owner().GetTransform();
  // Room for the word in every language, read from the card's corner.
  ui.Label({.name = "Tag",
            .parent = c,
            .text = "Ad",
            .fontSize = 26.0f,
            .color = Palette::GREY,
            .anchor = Anchor::TOP_LEFT,
            .size = {150.0f, 40.0f},
            .position = {100.0f, -30.0f}})
      ->alignment = engine::Text::Alignment::LEFT;
  ui.Label({.name = "Headline",
            .parent = c,
            .text = "Shelfwise",
            .fontSize = 76.0f,
            .color = Palette::GOLD,
            .anchor = Anchor::TOP,
            .size = {540.0f, 100.0f},
            .position = {0.0f, -100.0f},
            .bold = true});
  ui.Picture({.name = "Art",
              .parent = c,
              .sprite = Sprites::GIFT,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {200.0f, 200.0f},
              .position = {0.0f, 90.0f}});
  ui.Label({.name = "Message",
            .parent = c,
            .text = "Spin the lucky wheel!",
            .fontSize = 44.0f,
            .color = Palette::WHITE,
            .anchor = Anchor::CENTER,
            .size = {540.0f, 60.0f},
            .position = {0.0f, -50.0f},
            .bold = true});
  ui.Label({.name = "Subline",
            .parent = c,
            .text = "Collect stars to open the star chest.",
            .fontSize = 30.0f,
            .color = Palette::GREY,
            .anchor = Anchor::CENTER,
            .size = {540.0f, 44.0f},
            .position = {0.0f, -105.0f}});
  // Empty until the panel writes the remaining time; kept in the panel for that.
  panel->countdownTxt = ui.Label({.name = "Countdown",
                                  .parent = c,
                                  .text = "",
                                  .fontSize = 40.0f,
                                  .color = Palette::ORANGE,
                                  .anchor = Anchor::BOTTOM,
                                  .size = {540.0f, 56.0f},
                                  .position = {0.0f, 190.0f},
                                  .bold = true});
  panel->skipButton = ui.Button({.name = "SkipButton",
                                 .parent = c,
                                 .label = "Skip (no reward)",
                                 .color = Palette::GREY,
                                 .anchor = Anchor::BOTTOM,
                                 .size = {440.0f, 100.0f},
                                 .position = {0.0f, 70.0f},
                                 .onClick = [panel] { panel->Skip(); }});
  // Switched off once complete. Left on, it would cover the game from the start, since its canvas
  // is above the others.
  root->SetActive(false);
  return panel;
}

// Carries the loaded ad settings to the two objects that use them: unit id and ad type to the
// control, provider settings to the service. If loading fails, the error is logged, the type
// becomes SECONDARY, and the unit id and the service's settings stay as they were.
void ApplyAdsSetting(SceneContext& context, AdsControl& ads, BuiltInAdService& service) {
  auto setting = LoadAdsSetting(context.runtime.GetResources());
  if (!setting) {
    // Without an ad unit there is nothing to load; the game runs on without rewarded ads.
    engine::Log::Error(setting.message());
    ads.currentAdsType = AdsControl::ADS_TYPE::SECONDARY;
    return;
  }
  ads.Android_RW_Key = setting->adUnitId;
  ads.currentAdsType = setting->adsType;
  // Set through the reference while the caller still owns the service.
  service.settings = setting->builtInProvider;
}

}  // namespace

// Returns plain pointers to the three components; the managers object holds them.
TimerObjects BuildTimersAndAds(SceneContext& context, engine::GameObject& managers) {
  TimerObjects objects;
  objects.lives = managers.AddComponent<LivesManager>();
  objects.freeAds = managers.AddComponent<FreeAdsTimer>();
  objects.ads = managers.AddComponent<AdsControl>();

  // Both listeners copy this handle and test it at each event, along with the home view. An event
  // that comes before the home view exists is therefore dropped without harm, and so are all of
  // them if no UI manager was found here.
  engine::Handle<UIManager> ui = managers.GetComponent<UIManager>();
  objects.lives->OnLivesChanged.AddListener([ui] {
    if (ui && ui->homeView) ui->homeView->OnLivesChanged();
  });
  // A separate signal from the one above: the countdown to the next life changes while the number
  // of lives stays the same.
  objects.lives->OnRecoveryTimeChanged.AddListener([ui] {
    if (ui && ui->homeView) ui->homeView->OnTimeToNextLifeChanged();
  });

  // Built first, because the service takes a reference to it and so needs it for as long as the
  // service lives.
  BuiltInAdPanel* panel = BuildAdPanel(context);
  auto service = std::make_unique<BuiltInAdService>(*panel, objects.ads->MainThread());
  // Has to come before SetService: the move leaves this pointer empty, and dereferencing it
  // afterwards would be undefined.
  ApplyAdsSetting(context, *objects.ads, *service);
  objects.ads->SetService(std::move(service));
  return objects;
}

}  // namespace game
