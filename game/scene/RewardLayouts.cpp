#include <cmath>

#include "engine/render/Animator.h"
#include "game/data/Sprites.h"
#include "game/scene/Layouts.h"
#include "game/scene/UiPaths.h"
#include "game/views/LuckyWheelView.h"
#include "game/views/RewardAchievementView.h"
#include "game/views/RewardRankView.h"
#include "game/views/RewardVictoryView.h"

namespace game {
namespace {

engine::RectTransform* RectOf(engine::Component& component) {
  return component.Owner().GetComponent<engine::RectTransform>();
}

// A reward as a round plate with its picture and the amount under it.
engine::Text* RewardPlate(UiKit& ui, engine::Transform& parent, const std::string& name,
                          const std::string& icon, glm::vec2 position, engine::Image** picture) {
  engine::Image* plate = ui.Picture(name, parent, Sprites::CIRCLE, Palette::CREAM, Anchor::CENTER,
                                    {150.0f, 150.0f}, position);
  engine::Transform& t = plate->Owner().GetTransform();
  engine::Image* image =
      ui.Picture("Icon", t, icon, Palette::WHITE, Anchor::CENTER, {96.0f, 96.0f}, {0.0f, 8.0f});
  if (picture) *picture = image;
  return ui.Label("Amount", t, "", 44.0f, Palette::INK, Anchor::CENTER, {160.0f, 60.0f},
                  {0.0f, -95.0f}, true);
}

constexpr glm::vec4 SEGMENT_COLOURS[LuckyWheelView::SEGMENT_COUNT] = {
    {0.98f, 0.6f, 0.16f, 1},  {0.9f, 0.29f, 0.25f, 1}, {0.33f, 0.75f, 0.31f, 1},
    {0.25f, 0.58f, 0.92f, 1}, {0.58f, 0.4f, 0.85f, 1}, {1.0f, 0.8f, 0.2f, 1}};

}  // namespace

RewardVictoryView* BuildRewardVictoryView(SceneContext& context) {
  UiKit& ui = context.ui;
  // A pop-up on its own panel, as every reward is: over the win view, nothing of it may float
  // on the win view's own texts and bars.
  UiKit::Popup popup =
      ui.PopupFrame("RewardVictoryView", *context.canvas, "Victory chest!", {620.0f, 940.0f});
  auto* view = AttachView<RewardVictoryView>(popup);
  engine::Transform& body = *popup.body;
  // The title is the whole ribbon, hidden with its text while the chest opens.
  view->titleTrans =
      popup.title->Owner().GetTransform().Parent()->Owner().GetComponent<engine::RectTransform>();

  constexpr glm::vec2 STAGE{0.0f, 90.0f};  // where the chest opens and the rewards then lie
  engine::Image* rays = ui.Picture("Rays", body, Sprites::RAYS, glm::vec4(1.0f, 0.78f, 0.3f, 0.5f),
                                   Anchor::CENTER, {440.0f, 440.0f}, STAGE);
  rays->raycastTarget = false;
  view->raysTrans = RectOf(*rays);

  engine::Image* chest = ui.Picture("Chest", body, Sprites::CHEST, Palette::WHITE, Anchor::CENTER,
                                    {300.0f, 300.0f}, STAGE);
  chest->raycastTarget = false;
  view->boxAnim = chest->Owner().AddComponent<engine::Animator>();
  chest->Owner().SetActive(false);

  engine::GameObject* rewards = ui.Node("Rewards", body, Anchor::CENTER, {520.0f, 260.0f}, STAGE);
  engine::Transform& r = rewards->GetTransform();
  RewardPlate(ui, r, "Coins", Sprites::COIN, {-120.0f, 30.0f}, nullptr)->text =
      RewardAchievementView::AMOUNT_PREFIX + std::to_string(RewardVictoryView::CHEST_COINS);
  engine::Image* booster = nullptr;
  RewardPlate(ui, r, "Booster", Sprites::HINT, {120.0f, 30.0f}, &booster)->text =
      std::string(RewardAchievementView::AMOUNT_PREFIX) + "1";
  view->secondItemSpr = booster;
  view->secondItemArr = {Sprites::HINT, Sprites::SHUFFLE, Sprites::FREEZE};
  view->rewardItemTrans = rewards->GetComponent<engine::RectTransform>();

  engine::GameObject* buttons =
      ui.Node("Buttons", body, Anchor::BOTTOM, {560.0f, 250.0f}, {0.0f, 60.0f});
  engine::Transform& b = buttons->GetTransform();
  ui.Button(
      UiPaths::Name(UiPaths::REWARD_VICTORY_CLAIM), b, Palette::GREEN, Anchor::CENTER,
      {420.0f, 110.0f}, {0.0f, 55.0f}, "Claim", [view] { view->Claim(); }, Sprites::AD);
  ui.Button(UiPaths::Name(UiPaths::REWARD_VICTORY_CLOSE), b, Palette::GREY, Anchor::CENTER,
            {300.0f, 86.0f}, {0.0f, -70.0f}, "No, thanks", [view] { view->LoseIt(); });
  view->btnGroupTrans = buttons->GetComponent<engine::RectTransform>();
  return view;
}

LuckyWheelView* BuildLuckyWheelView(SceneContext& context) {
  UiKit& ui = context.ui;
  UiKit::Popup popup =
      ui.PopupFrame("LuckyWheelView", *context.canvas, "Lucky wheel", {660.0f, 1060.0f});
  auto* view = AttachView<LuckyWheelView>(*popup.root);
  engine::Transform& body = *popup.body;
  view->coinSpr = Sprites::COIN;
  view->hintSpr = Sprites::HINT;
  view->shuffleSpr = Sprites::SHUFFLE;
  view->freezeSpr = Sprites::FREEZE;

  constexpr float WHEEL = 500.0f;
  constexpr glm::vec2 CENTRE{0.0f, 110.0f};
  ui.Picture("Rim", body, Sprites::CIRCLE, Palette::WOOD, Anchor::CENTER,
             {WHEEL + 44.0f, WHEEL + 44.0f}, CENTRE);
  engine::GameObject* wheel = ui.Node("Wheel", body, Anchor::CENTER, {WHEEL, WHEEL}, CENTRE);
  engine::Transform& w = wheel->GetTransform();
  // Segment i is drawn i × 60 degrees clockwise from the top, so turning the wheel
  // anticlockwise by that angle brings it under the pointer.
  auto segmentTurn = [](int i) {
    return glm::vec3(0.0f, 0.0f, -LuckyWheelView::SEGMENT_DEGREES * static_cast<float>(i));
  };
  for (int i = 0; i < LuckyWheelView::SEGMENT_COUNT; ++i) {
    const LuckyWheelView::Segment& segment = LuckyWheelView::SEGMENTS[static_cast<size_t>(i)];
    engine::Image* wedge = ui.Picture("Segment" + std::to_string(i), w, Sprites::WEDGE,
                                      SEGMENT_COLOURS[i], Anchor::CENTER, {WHEEL, WHEEL});
    engine::Transform& s = wedge->Owner().GetTransform();
    s.SetLocalEulerAngles(segmentTurn(i));
    const std::string& icon = segment.type == RewardModel::RewardType::HINT      ? view->hintSpr
                              : segment.type == RewardModel::RewardType::SHUFFLE ? view->shuffleSpr
                              : segment.type == RewardModel::RewardType::FREEZE  ? view->freezeSpr
                                                                                 : view->coinSpr;
    ui.Picture("Icon", s, icon, Palette::WHITE, Anchor::CENTER, {84.0f, 84.0f}, {0.0f, 165.0f});
    ui.Label("Amount", s, LuckyWheelView::AmountText(segment), 34.0f, Palette::INK, Anchor::CENTER,
             {110.0f, 44.0f}, {0.0f, 95.0f}, true);
  }
  for (int i = 0; i < LuckyWheelView::SEGMENT_COUNT; ++i) {
    engine::Image* mark =
        ui.Picture("Highlight" + std::to_string(i), w, Sprites::WEDGE,
                   glm::vec4(1.0f, 1.0f, 1.0f, 0.55f), Anchor::CENTER, {WHEEL, WHEEL});
    engine::Transform& h = mark->Owner().GetTransform();
    h.SetLocalEulerAngles(segmentTurn(i));
    ui.Picture("Check", h, Sprites::CHECK, Palette::WHITE, Anchor::CENTER, {90.0f, 90.0f},
               {0.0f, 140.0f});
    mark->Owner().SetActive(false);
    view->selectObjList[static_cast<size_t>(i)] = &mark->Owner();
  }
  ui.Picture("Hub", w, Sprites::CIRCLE, Palette::GOLD, Anchor::CENTER, {110.0f, 110.0f});
  view->rootItemTrans = wheel->GetComponent<engine::RectTransform>();
  ui.Picture("Pointer", body, Sprites::ARROW_DOWN, Palette::WHITE, Anchor::CENTER, {80.0f, 80.0f},
             CENTRE + glm::vec2(0.0f, 0.5f * WHEEL + 22.0f));

  engine::Image* result = ui.Picture("Result", body, Sprites::PILL, glm::vec4(0, 0, 0, 0.25f),
                                     Anchor::CENTER, {300.0f, 96.0f}, {0.0f, -205.0f});
  result->type = engine::Image::Type::SLICED;
  result->preserveAspect = false;
  engine::Transform& rt = result->Owner().GetTransform();
  view->rewardIcon = ui.Picture("Icon", rt, Sprites::COIN, Palette::WHITE, Anchor::CENTER,
                                {80.0f, 80.0f}, {-60.0f, 0.0f});
  view->rewardValueTxt = ui.Label("Amount", rt, "", 48.0f, Palette::WHITE, Anchor::CENTER,
                                  {140.0f, 80.0f}, {50.0f, 0.0f}, true);
  view->resultObject = &result->Owner();
  result->Owner().SetActive(false);

  view->freeBtn = &ui.Button(
                         UiPaths::Name(UiPaths::LUCKY_WHEEL_FREE_SPIN), body, Palette::GREEN,
                         Anchor::CENTER, {420.0f, 110.0f}, {0.0f, -320.0f}, "Spin",
                         [view] { view->FreeSpin(); }, Sprites::WHEEL)
                       ->Owner();
  view->adsBtn = &ui.Button(
                        UiPaths::Name(UiPaths::LUCKY_WHEEL_AD_SPIN), body, Palette::BLUE,
                        Anchor::CENTER, {420.0f, 110.0f}, {0.0f, -320.0f}, "Spin again",
                        [view] { view->WatchAdsSpin(); }, Sprites::AD)
                      ->Owner();
  view->closeBtn =
      &ui.Button(
             UiPaths::Name(UiPaths::LUCKY_WHEEL_DONE), body, Palette::GREEN, Anchor::CENTER,
             {420.0f, 110.0f}, {0.0f, -320.0f}, "Done", [view] { view->Close(); }, Sprites::CHECK)
           ->Owner();
  view->closeTextBtn =
      &ui.Button(UiPaths::Name(UiPaths::LUCKY_WHEEL_CLOSE), body, Palette::GREY, Anchor::CENTER,
                 {300.0f, 86.0f}, {0.0f, -440.0f}, "No, thanks", [view] { view->Close(); })
           ->Owner();
  view->adsBtn->SetActive(false);
  view->closeBtn->SetActive(false);
  return view;
}

RewardAchievementView* BuildRewardAchievementView(SceneContext& context) {
  UiKit& ui = context.ui;
  UiKit::Popup popup =
      ui.PopupFrame("RewardAchievementView", *context.canvas, "Rewards", {620.0f, 620.0f});
  auto* view = AttachView<RewardAchievementView>(*popup.root);
  engine::Transform& body = *popup.body;
  ui.Picture("Gift", body, Sprites::GIFT, Palette::WHITE, Anchor::CENTER, {170.0f, 170.0f},
             {0.0f, 130.0f});
  struct Item {
    const char* name;
    const char* icon;
    engine::Handle<engine::GameObject>& item;
    engine::Handle<engine::Text>& text;
  };
  const Item items[] = {
      {"Coins", Sprites::COIN, view->coinRewardItem, view->coinRewardTxt},
      {"Hints", Sprites::HINT, view->hintRewardItem, view->hintRewardTxt},
      {"Shuffles", Sprites::SHUFFLE, view->shuffleRewardItem, view->shuffleRewardTxt},
      {"Freezes", Sprites::FREEZE, view->freezeRewardItem, view->freezeRewardTxt}};
  view->itemSpacing = 140.0f;
  for (const Item& entry : items) {
    engine::GameObject* item =
        ui.Node(entry.name, body, Anchor::CENTER, {130.0f, 150.0f}, {0.0f, -40.0f});
    engine::Transform& t = item->GetTransform();
    ui.Picture("Icon", t, entry.icon, Palette::WHITE, Anchor::CENTER, {90.0f, 90.0f},
               {0.0f, 25.0f});
    entry.text = ui.Label("Amount", t, "", 40.0f, Palette::INK, Anchor::CENTER, {130.0f, 50.0f},
                          {0.0f, -50.0f}, true);
    entry.item = item;
    item->SetActive(false);
  }
  view->claimBtn = ui.Button(UiPaths::Name(UiPaths::REWARD_ACHIEVEMENT_CLAIM), body, Palette::GREEN,
                             Anchor::BOTTOM, {300.0f, 110.0f}, {0.0f, 62.0f}, "Claim",
                             [view] { view->Claim(); });
  return view;
}

RewardRankView* BuildRewardRankView(SceneContext& context) {
  UiKit& ui = context.ui;
  UiKit::Popup popup =
      ui.PopupFrame("RewardRankView", *context.canvas, "Rank up!", {600.0f, 640.0f});
  auto* view = AttachView<RewardRankView>(popup);
  engine::Transform& body = *popup.body;
  ui.Picture("Medal", body, Sprites::MEDAL_GOLD, Palette::WHITE, Anchor::CENTER, {200.0f, 200.0f},
             {0.0f, 120.0f});
  ui.Picture("CoinIcon", body, Sprites::COIN, Palette::WHITE, Anchor::CENTER, {80.0f, 80.0f},
             {-70.0f, -20.0f});
  view->coinTxt = ui.Label("Amount", body, "x0", 52.0f, Palette::INK, Anchor::CENTER,
                           {200.0f, 80.0f}, {50.0f, -20.0f}, true);
  view->getCoinBtn =
      ui.Button(UiPaths::Name(UiPaths::REWARD_RANK_GET_COIN), body, Palette::BLUE, Anchor::BOTTOM,
                {250.0f, 110.0f}, {-135.0f, 90.0f}, "Claim", [view] { view->GetCoin(); });
  view->getCoinX2Btn = ui.Button(
      UiPaths::Name(UiPaths::REWARD_RANK_GET_COIN_X2), body, Palette::GREEN, Anchor::BOTTOM,
      {250.0f, 110.0f}, {135.0f, 90.0f}, "x2", [view] { view->GetCoinX2(); }, Sprites::AD);
  return view;
}

}  // namespace game
