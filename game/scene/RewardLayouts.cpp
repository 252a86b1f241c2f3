/*
 * Builds the reward popups: the victory chest, the lucky wheel, the achievement rewards and the
 * rank-up prize. Each builder makes a popup frame, attaches the view, then adds widgets in drawing
 * order, since later children cover earlier ones. Handles to whatever the view has to move, fill
 * or switch are stored in its fields, and the buttons call back into the view through a raw
 * pointer. Several parts start inactive or share one spot, so a popup as built is a starting state
 * that its view must bring into order.
 */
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

// UiKit hands pictures back as Image components, so the rect has to be fetched through the object
// that owns them.
engine::RectTransform* RectOf(engine::Component& component) {
  return component.Owner().GetComponent<engine::RectTransform>();
}

// A reward as a round plate with its picture and the amount under it.
engine::Text* RewardPlate(UiKit& ui, engine::Transform& parent, const std::string& name,
                          const std::string& icon, glm::vec2 position, engine::Image** picture) {
  // Everything else hangs on the plate, so moving or scaling the plate takes the icon and the
  // amount along.
  engine::Image* plate = ui.Picture({.name = name,
                                     .parent = parent,
                                     .sprite = Sprites::CIRCLE,
                                     .color = Palette::CREAM,
                                     .anchor = Anchor::CENTER,
                                     .size = {150.0f, 150.0f},
                                     .position = position});
  engine::Transform& t = plate->Owner().GetTransform();
  engine::Image* image = ui.Picture({.name = "Icon",
                                     .parent = t,
                                     .sprite = icon,
                                     .color = Palette::WHITE,
                                     .anchor = Anchor::CENTER,
                                     .size = {96.0f, 96.0f},
                                     .position = {0.0f, 8.0f}});
  // The picture is optional: pass null when the icon stays as it is, or an address to get the
  // image back for a later change of sprite.
  if (picture) *picture = image;
  // Centred 95 below the middle of a plate whose radius is 75, so most of the number lies under
  // the plate. It starts empty, and the caller writes the amount through the returned text.
  return ui.Label({.name = "Amount",
                   .parent = t,
                   .text = "",
                   .fontSize = 44.0f,
                   .color = Palette::INK,
                   .anchor = Anchor::CENTER,
                   .size = {160.0f, 60.0f},
                   .position = {0.0f, -95.0f},
                   .bold = true});
}

// Indexed by segment, in the order drawn: the first colour is at the top and the rest follow
// clockwise. A new segment in LuckyWheelView needs a colour here as well.
constexpr glm::vec4 SEGMENT_COLOURS[LuckyWheelView::SEGMENT_COUNT] = {
    {0.98f, 0.6f, 0.16f, 1},  {0.9f, 0.29f, 0.25f, 1}, {0.33f, 0.75f, 0.31f, 1},
    {0.25f, 0.58f, 0.92f, 1}, {0.58f, 0.4f, 0.85f, 1}, {1.0f, 0.8f, 0.2f, 1}};

}  // namespace

// Rays, chest and rewards are all centred on one point, so the chest can give way to the rewards
// without anything shifting. The view gets the rect of each moving part, while the amounts are
// written here.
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
  // Added before the chest and the rewards so that it shines from behind them. At 440 across it
  // reaches 70 past the 300 wide chest on each side.
  engine::Image* rays = ui.Picture({.name = "Rays",
                                    .parent = body,
                                    .sprite = Sprites::RAYS,
                                    .color = glm::vec4(1.0f, 0.78f, 0.3f, 0.5f),
                                    .anchor = Anchor::CENTER,
                                    .size = {440.0f, 440.0f},
                                    .position = STAGE});
  rays->raycastTarget = false;
  view->raysTrans = RectOf(*rays);

  engine::Image* chest = ui.Picture({.name = "Chest",
                                     .parent = body,
                                     .sprite = Sprites::CHEST,
                                     .color = Palette::WHITE,
                                     .anchor = Anchor::CENTER,
                                     .size = {300.0f, 300.0f},
                                     .position = STAGE});
  chest->raycastTarget = false;
  // The animator is added bare, with no animation set here.
  view->boxAnim = chest->Owner().AddComponent<engine::Animator>();
  // The chest starts switched off, while the rewards in the same place and the buttons are left
  // on. To show the opening, the view has to turn the chest on and deal with the others.
  chest->Owner().SetActive(false);

  // An empty node around both plates, so that the view can move or scale them as one through a
  // single rect.
  engine::GameObject* rewards = ui.Node({.name = "Rewards",
                                         .parent = body,
                                         .anchor = Anchor::CENTER,
                                         .size = {520.0f, 260.0f},
                                         .position = STAGE});
  engine::Transform& r = rewards->GetTransform();
  // No picture is asked for, because the coin icon does not change. The amount is the fixed chest
  // prize, CHEST_COINS, with the common prefix before it.
  RewardPlate(ui, r, "Coins", Sprites::COIN, {-120.0f, 30.0f}, nullptr)->text =
      RewardAchievementView::AMOUNT_PREFIX + std::to_string(RewardVictoryView::CHEST_COINS);
  // Set by RewardPlate through the pointer. Unlike the coin icon, this one is kept, since the
  // booster can be one of three kinds.
  engine::Image* booster = nullptr;
  // The std::string around the prefix gives + a string object to join with the literal "1"; in the
  // coin line to_string already supplies one.
  RewardPlate(ui, r, "Booster", Sprites::HINT, {120.0f, 30.0f}, &booster)->text =
      std::string(RewardAchievementView::AMOUNT_PREFIX) + "1";
  // Despite its name this field holds the Image component, not a sprite. The sprites it can show
  // are in secondItemArr, whose first entry, the hint, matches the icon the plate was built with.
  view->secondItemSpr = booster;
  view->secondItemArr = {Sprites::HINT, Sprites::SHUFFLE, Sprites::FREEZE};
  view->rewardItemTrans = rewards->GetComponent<engine::RectTransform>();

  // Groups both buttons under one rect, so that the view can handle them together. Claim spans 0
  // to 110 in the group's own y and the refusal -113 to -27, which leaves 27 between them.
  engine::GameObject* buttons = ui.Node({.name = "Buttons",
                                         .parent = body,
                                         .anchor = Anchor::BOTTOM,
                                         .size = {560.0f, 250.0f},
                                         .position = {0.0f, 60.0f}});
  engine::Transform& b = buttons->GetTransform();
  // The name is taken from the UiPaths constant and not typed as a literal, so this object keeps
  // in step with other code that uses the same constant.
  ui.Button({.name = UiPaths::Name(UiPaths::REWARD_VICTORY_CLAIM),
             .parent = b,
             .label = "Claim",
             .icon = Sprites::AD,
             .color = Palette::GREEN,
             .anchor = Anchor::CENTER,
             .size = {420.0f, 110.0f},
             .position = {0.0f, 55.0f},
             .onClick = [view] { view->Claim(); }});
  // Leads to LoseIt and not to Claim; smaller, grey and without the ad icon, so it reads as the
  // lesser choice.
  ui.Button({.name = UiPaths::Name(UiPaths::REWARD_VICTORY_CLOSE),
             .parent = b,
             .label = "No, thanks",
             .color = Palette::GREY,
             .anchor = Anchor::CENTER,
             .size = {300.0f, 86.0f},
             .position = {0.0f, -70.0f},
             .onClick = [view] { view->LoseIt(); }});
  view->btnGroupTrans = buttons->GetComponent<engine::RectTransform>();
  return view;
}

// Only the "Wheel" node and its children turn. Rim, pointer, result plate and buttons are children
// of the body and stay still.
LuckyWheelView* BuildLuckyWheelView(SceneContext& context) {
  UiKit& ui = context.ui;
  UiKit::Popup popup =
      ui.PopupFrame("LuckyWheelView", *context.canvas, "Lucky wheel", {660.0f, 1060.0f});
  auto* view = AttachView<LuckyWheelView>(*popup.root);
  engine::Transform& body = *popup.body;
  // Set before the segment loop because the loop picks its icons from these fields; moved below
  // it, the wedges would be built with whatever the fields held by default.
  view->coinSpr = Sprites::COIN;
  view->hintSpr = Sprites::HINT;
  view->shuffleSpr = Sprites::SHUFFLE;
  view->freezeSpr = Sprites::FREEZE;

  constexpr float WHEEL = 500.0f;
  constexpr glm::vec2 CENTRE{0.0f, 110.0f};
  // 44 wider than the wheel, so a border of 22 shows all round. It is added first and lies behind
  // the wheel.
  ui.Picture({.name = "Rim",
              .parent = body,
              .sprite = Sprites::CIRCLE,
              .color = Palette::WOOD,
              .anchor = Anchor::CENTER,
              .size = {WHEEL + 44.0f, WHEEL + 44.0f},
              .position = CENTRE});
  engine::GameObject* wheel = ui.Node({.name = "Wheel",
                                       .parent = body,
                                       .anchor = Anchor::CENTER,
                                       .size = {WHEEL, WHEEL},
                                       .position = CENTRE});
  engine::Transform& w = wheel->GetTransform();
  // Segment i is drawn i × 60 degrees clockwise from the top, so turning the wheel
  // anticlockwise by that angle brings it under the pointer.
  auto segmentTurn = [](int i) {
    // The sign makes the turn clockwise: segment 2 gets -120 degrees, and turning the wheel by
    // +120 brings it back to the top.
    return glm::vec3(0.0f, 0.0f, -LuckyWheelView::SEGMENT_DEGREES * static_cast<float>(i));
  };
  for (int i = 0; i < LuckyWheelView::SEGMENT_COUNT; ++i) {
    const LuckyWheelView::Segment& segment = LuckyWheelView::SEGMENTS[static_cast<size_t>(i)];
    // Each wedge picture is as large as the wheel and shares its centre, so turning it about that
    // centre is enough to put it in its sector and no position is needed.
    engine::Image* wedge = ui.Picture({.name = "Segment" + std::to_string(i),
                                       .parent = w,
                                       .sprite = Sprites::WEDGE,
                                       .color = SEGMENT_COLOURS[i],
                                       .anchor = Anchor::CENTER,
                                       .size = {WHEEL, WHEEL}});
    engine::Transform& s = wedge->Owner().GetTransform();
    s.SetLocalEulerAngles(segmentTurn(i));
    // Types other than the three boosters fall through to the coin, so a new reward type would
    // show a coin until it gets a branch here.
    const std::string& icon = segment.type == RewardModel::RewardType::HINT      ? view->hintSpr
                              : segment.type == RewardModel::RewardType::SHUFFLE ? view->shuffleSpr
                              : segment.type == RewardModel::RewardType::FREEZE  ? view->freezeSpr
                                                                                 : view->coinSpr;
    // Placed along the wedge's own upward axis, so the turn of the wedge carries it to the right
    // sector. It reaches from 123 to 207 out of a radius of 250.
    ui.Picture({.name = "Icon",
                .parent = s,
                .sprite = icon,
                .color = Palette::WHITE,
                .anchor = Anchor::CENTER,
                .size = {84.0f, 84.0f},
                .position = {0.0f, 165.0f}});
    // Lies between the icon and the hub: 73 to 117 from the centre, with the hub ending at 55.
    ui.Label({.name = "Amount",
              .parent = s,
              .text = LuckyWheelView::AmountText(segment),
              .fontSize = 34.0f,
              .color = Palette::INK,
              .anchor = Anchor::CENTER,
              .size = {110.0f, 44.0f},
              .position = {0.0f, 95.0f},
              .bold = true});
  }
  // A second loop, so that the highlights come after all the wedges among the wheel's children and
  // lie over the icons and amounts too.
  for (int i = 0; i < LuckyWheelView::SEGMENT_COUNT; ++i) {
    engine::Image* mark = ui.Picture({.name = "Highlight" + std::to_string(i),
                                      .parent = w,
                                      .sprite = Sprites::WEDGE,
                                      .color = glm::vec4(1.0f, 1.0f, 1.0f, 0.55f),
                                      .anchor = Anchor::CENTER,
                                      .size = {WHEEL, WHEEL}});
    engine::Transform& h = mark->Owner().GetTransform();
    // Same turn as the wedge with this index, so highlight and segment cover each other exactly,
    // and both move with the wheel.
    h.SetLocalEulerAngles(segmentTurn(i));
    ui.Picture({.name = "Check",
                .parent = h,
                .sprite = Sprites::CHECK,
                .color = Palette::WHITE,
                .anchor = Anchor::CENTER,
                .size = {90.0f, 90.0f},
                .position = {0.0f, 140.0f}});
    // Starts hidden. The list uses the segment index, so entry i belongs to SEGMENTS[i].
    mark->Owner().SetActive(false);
    view->selectObjList[static_cast<size_t>(i)] = &mark->Owner();
  }
  // Last child of the wheel, so it covers the middle, where all the wedge tips and highlights
  // meet.
  ui.Picture({.name = "Hub",
              .parent = w,
              .sprite = Sprites::CIRCLE,
              .color = Palette::GOLD,
              .anchor = Anchor::CENTER,
              .size = {110.0f, 110.0f}});
  view->rootItemTrans = wheel->GetComponent<engine::RectTransform>();
  // Its centre is at 110 + 250 + 22 = 382, on the outer edge of the rim. With a height of 80 it
  // reaches down to 342, which is 18 inside the wheel's top edge at 360.
  ui.Picture({.name = "Pointer",
              .parent = body,
              .sprite = Sprites::ARROW_DOWN,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {80.0f, 80.0f},
              .position = CENTRE + glm::vec2(0.0f, 0.5f * WHEEL + 22.0f)});

  engine::Image* result = ui.Picture({.name = "Result",
                                      .parent = body,
                                      .sprite = Sprites::PILL,
                                      .color = glm::vec4(0, 0, 0, 0.25f),
                                      .anchor = Anchor::CENTER,
                                      .size = {300.0f, 96.0f},
                                      .position = {0.0f, -205.0f}});
  // Sliced and free of the sprite's own proportions, so that the pill can fill 300 by 96 without
  // its ends being stretched.
  result->type = engine::Image::Type::SLICED;
  result->preserveAspect = false;
  engine::Transform& rt = result->Owner().GetTransform();
  // The coin is a placeholder, as the empty amount beside it is; both are kept by the view to be
  // set to the prize.
  view->rewardIcon = ui.Picture({.name = "Icon",
                                 .parent = rt,
                                 .sprite = Sprites::COIN,
                                 .color = Palette::WHITE,
                                 .anchor = Anchor::CENTER,
                                 .size = {80.0f, 80.0f},
                                 .position = {-60.0f, 0.0f}});
  view->rewardValueTxt = ui.Label({.name = "Amount",
                                   .parent = rt,
                                   .text = "",
                                   .fontSize = 48.0f,
                                   .color = Palette::WHITE,
                                   .anchor = Anchor::CENTER,
                                   .size = {140.0f, 80.0f},
                                   .position = {50.0f, 0.0f},
                                   .bold = true});
  view->resultObject = &result->Owner();
  // Switching off the plate hides its icon and amount with it, so the placeholders are not seen
  // before there is a result.
  result->Owner().SetActive(false);

  // This button and the next two have the same size and place, so no more than one of them should
  // be active at a time. The view stores the owning objects, not the button components, because it
  // switches them on and off.
  view->freeBtn = &ui.Button({.name = UiPaths::Name(UiPaths::LUCKY_WHEEL_FREE_SPIN),
                              .parent = body,
                              .label = "Spin",
                              .icon = Sprites::WHEEL,
                              .color = Palette::GREEN,
                              .anchor = Anchor::CENTER,
                              .size = {420.0f, 110.0f},
                              .position = {0.0f, -320.0f},
                              .onClick = [view] { view->FreeSpin(); }})
                       ->Owner();
  view->adsBtn = &ui.Button({.name = UiPaths::Name(UiPaths::LUCKY_WHEEL_AD_SPIN),
                             .parent = body,
                             .label = "Spin again",
                             .icon = Sprites::AD,
                             .color = Palette::BLUE,
                             .anchor = Anchor::CENTER,
                             .size = {420.0f, 110.0f},
                             .position = {0.0f, -320.0f},
                             .onClick = [view] { view->WatchAdsSpin(); }})
                      ->Owner();
  view->closeBtn = &ui.Button({.name = UiPaths::Name(UiPaths::LUCKY_WHEEL_DONE),
                               .parent = body,
                               .label = "Done",
                               .icon = Sprites::CHECK,
                               .color = Palette::GREEN,
                               .anchor = Anchor::CENTER,
                               .size = {420.0f, 110.0f},
                               .position = {0.0f, -320.0f},
                               .onClick = [view] { view->Close(); }})
                        ->Owner();
  // Stands below the shared spot, from -483 to -397 against -375 to -265, so it can be shown
  // together with any of the three. It calls the same Close as the "Done" button.
  view->closeTextBtn = &ui.Button({.name = UiPaths::Name(UiPaths::LUCKY_WHEEL_CLOSE),
                                   .parent = body,
                                   .label = "No, thanks",
                                   .color = Palette::GREY,
                                   .anchor = Anchor::CENTER,
                                   .size = {300.0f, 86.0f},
                                   .position = {0.0f, -440.0f},
                                   .onClick = [view] { view->Close(); }})
                            ->Owner();
  // Leaves the free spin and the "No, thanks" button as the starting state. Without these two
  // calls the later buttons would lie on top of the free one and take its taps.
  view->adsBtn->SetActive(false);
  view->closeBtn->SetActive(false);
  return view;
}

// Prepares one item for each kind of reward, all hidden, and leaves it to the view to turn on and
// spread out those that apply.
RewardAchievementView* BuildRewardAchievementView(SceneContext& context) {
  UiKit& ui = context.ui;
  UiKit::Popup popup =
      ui.PopupFrame("RewardAchievementView", *context.canvas, "Rewards", {620.0f, 620.0f});
  auto* view = AttachView<RewardAchievementView>(*popup.root);
  engine::Transform& body = *popup.body;
  ui.Picture({.name = "Gift",
              .parent = body,
              .sprite = Sprites::GIFT,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {170.0f, 170.0f},
              .position = {0.0f, 130.0f}});
  // The two handles are references to fields of the view, so filling an entry in the loop fills
  // the view directly.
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
  // Items are 130 wide, so a step of 140 leaves 10 between neighbours. All four in a row take 3 ×
  // 140 + 130 = 550, which fits the frame of 620.
  view->itemSpacing = 140.0f;
  for (const Item& entry : items) {
    // All items are made at the same spot, so two shown without being moved would lie on each
    // other.
    engine::GameObject* item = ui.Node({.name = entry.name,
                                        .parent = body,
                                        .anchor = Anchor::CENTER,
                                        .size = {130.0f, 150.0f},
                                        .position = {0.0f, -40.0f}});
    engine::Transform& t = item->GetTransform();
    ui.Picture({.name = "Icon",
                .parent = t,
                .sprite = entry.icon,
                .color = Palette::WHITE,
                .anchor = Anchor::CENTER,
                .size = {90.0f, 90.0f},
                .position = {0.0f, 25.0f}});
    entry.text = ui.Label({.name = "Amount",
                           .parent = t,
                           .text = "",
                           .fontSize = 40.0f,
                           .color = Palette::INK,
                           .anchor = Anchor::CENTER,
                           .size = {130.0f, 50.0f},
                           .position = {0.0f, -50.0f},
                           .bold = true});
    // Allowed although entry is const: that only stops the reference from being rebound, not the
    // field behind it from being written.
    entry.item = item;
    item->SetActive(false);
  }
  // Kept as the button component itself, unlike the wheel's buttons, which are kept as objects.
  view->claimBtn = ui.Button({.name = UiPaths::Name(UiPaths::REWARD_ACHIEVEMENT_CLAIM),
                              .parent = body,
                              .label = "Claim",
                              .color = Palette::GREEN,
                              .anchor = Anchor::BOTTOM,
                              .size = {300.0f, 110.0f},
                              .position = {0.0f, 62.0f},
                              .onClick = [view] { view->Claim(); }});
  return view;
}

// The medal and coin are fixed decoration and are not kept. The view holds just the amount and the
// two buttons.
RewardRankView* BuildRewardRankView(SceneContext& context) {
  UiKit& ui = context.ui;
  UiKit::Popup popup =
      ui.PopupFrame("RewardRankView", *context.canvas, "Rank up!", {600.0f, 640.0f});
  auto* view = AttachView<RewardRankView>(popup);
  engine::Transform& body = *popup.body;
  ui.Picture({.name = "Medal",
              .parent = body,
              .sprite = Sprites::MEDAL_GOLD,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {200.0f, 200.0f},
              .position = {0.0f, 120.0f}});
  ui.Picture({.name = "CoinIcon",
              .parent = body,
              .sprite = Sprites::COIN,
              .color = Palette::WHITE,
              .anchor = Anchor::CENTER,
              .size = {80.0f, 80.0f},
              .position = {-70.0f, -20.0f}});
  // "x0" stands until the view writes the real amount.
  view->coinTxt = ui.Label({.name = "Amount",
                            .parent = body,
                            .text = "x0",
                            .fontSize = 52.0f,
                            .color = Palette::INK,
                            .anchor = Anchor::CENTER,
                            .size = {200.0f, 80.0f},
                            .position = {50.0f, -20.0f},
                            .bold = true});
  view->getCoinBtn = ui.Button({.name = UiPaths::Name(UiPaths::REWARD_RANK_GET_COIN),
                                .parent = body,
                                .label = "Claim",
                                .color = Palette::BLUE,
                                .anchor = Anchor::BOTTOM,
                                .size = {250.0f, 110.0f},
                                .position = {-135.0f, 90.0f},
                                .onClick = [view] { view->GetCoin(); }});
  // Mirrors the plain claim at -135 and adds the ad icon; it has a method of its own, GetCoinX2,
  // so the doubling is up to the view.
  view->getCoinX2Btn = ui.Button({.name = UiPaths::Name(UiPaths::REWARD_RANK_GET_COIN_X2),
                                  .parent = body,
                                  .label = "x2",
                                  .icon = Sprites::AD,
                                  .color = Palette::GREEN,
                                  .anchor = Anchor::BOTTOM,
                                  .size = {250.0f, 110.0f},
                                  .position = {135.0f, 90.0f},
                                  .onClick = [view] { view->GetCoinX2(); }});
  return view;
}

}  // namespace game
