/*
 * Turns the running game's board and interface into JSON that the page can compare with its own
 * layout. The three entry points share no state between calls: each reads the runtime afresh and
 * answers a new object. Positions start as screen pixels, from the camera for goods and from
 * element corners for the interface, and pass through ToPage for the page. The press tests stay in
 * screen pixels, because the game's own picking and hit testing take those, so what they report is
 * what a real press would hit.
 */
#include "app/web/WebSight.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Camera.h"
#include "engine/platform/WallClock.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/web/BrowserHost.h"
#include "engine/web/BrowserServices.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/gameplay/ShelfController.h"
#include "game/gameplay/TouchPick.h"
#include "game/gameplay/WaresController.h"
#include "game/scene/GameApp.h"
#include "game/sight/BoardSight.h"

namespace app {
namespace {

// Screen points are device pixels from the bottom left; the page's are CSS pixels from the
// top left.
nlohmann::json ToPage(const engine::BrowserHost& host, glm::vec2 screen) {
  // A host without a size answers the origin rather than dividing by zero. For example, on a
  // 1080x1920 screen shown as 360x640 CSS pixels, the point (540, 480) gives x = 540 * 360 / 1080
  // = 180 and y = (1920 - 480) * 640 / 1920 = 480.
  if (host.Width() <= 0 || host.Height() <= 0) return {0.0, 0.0};
  const double x = screen.x * host.CssWidth() / host.Width();
  const double y = (host.Height() - screen.y) * host.CssHeight() / host.Height();
  return {x, y};
}

// How far off an element's centre a thumb's press lands and should still take it: half of a
// 44-point target.
constexpr float REACH = 22.0f;

// Walks up from the object and puts each parent's name in front, so the root comes first, as in
// "UI/Menu/Play".
std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name;
  for (const engine::Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) {
    path.insert(0, "/");
    path.insert(0, t->Owner().name);
  }
  return path;
}

// A screen-pixel rectangle as the page's [left, top, right, bottom].
nlohmann::json PageRect(const engine::BrowserHost& host, glm::vec2 low, glm::vec2 high) {
  // The vertical flip swaps the roles of the corners: the low one gives left and bottom, the high
  // one right and top.
  const nlohmann::json a = ToPage(host, low), b = ToPage(host, high);
  return {a[0], b[1], b[0], a[1]};
}

struct ScreenBox {
  glm::vec2 low{0.0f}, high{0.0f};
};
// Takes the extremes over the corners instead of trusting their order, so a turned or mirrored
// element still gets a box with low no greater than high.
ScreenBox BoxOf(const engine::RectTransform& rect) {
  const auto corners = rect.WorldCorners();
  ScreenBox box{glm::vec2(corners[0]), glm::vec2(corners[0])};
  for (const glm::vec3& c : corners) {
    box.low = glm::min(box.low, glm::vec2(c));
    box.high = glm::max(box.high, glm::vec2(c));
  }
  return box;
}

// The four presses REACH points off a centre, screen pixels: left, right, down, up.
std::array<glm::vec2, 4> Around(glm::vec2 centre, float pixels) {
  return {centre - glm::vec2(pixels, 0.0f), centre + glm::vec2(pixels, 0.0f),
          centre - glm::vec2(0.0f, pixels), centre + glm::vec2(0.0f, pixels)};
}

// A hit on a button's child, such as its label, counts as a hit on the button.
bool IsOnOrUnder(const engine::GameObject& object, const engine::GameObject& ancestor) {
  return &object == &ancestor || object.GetTransform().IsChildOf(ancestor.GetTransform());
}

}  // namespace

nlohmann::json DescribeTargets(game::GameApp& game, const engine::BrowserHost& host) {
  engine::Runtime& runtime = game.GetRuntime();
  engine::Scene& scene = runtime.GetScene();
  const engine::Services& services = runtime.GetServices();
  // Converts between points and screen pixels: REACH is multiplied by it before a press test, and
  // insets and sizes are divided by it for the answer. At 3 pixels per point, 22 points become 66
  // pixels.
  const float ppp = services.metrics.pixelsPerPoint;
  const engine::ScreenMetrics::Insets& safe = services.metrics.safeArea;
  const glm::vec2 screen(static_cast<float>(services.screen.width),
                         static_cast<float>(services.screen.height));
  nlohmann::json out;
  out["pixelsPerPoint"] = ppp;
  out["safe"] = {{"left", safe.left / ppp},
                 {"right", safe.right / ppp},
                 {"bottom", safe.bottom / ppp},
                 {"top", safe.top / ppp}};

  nlohmann::json goods = nlohmann::json::array();
  game::BoardGenerator& board = game.Board();
  const engine::Camera* camera = engine::Camera::Main(scene);
  // A copy, so adding the single-push shelves leaves the board's own list alone. The press tests
  // need both kinds together, since an item on either may be the one in front.
  std::vector<engine::Handle<game::ShelfController>> shelves = board.shelfControllerList;
  shelves.insert(shelves.end(), board.singlePushControllerList.begin(),
                 board.singlePushControllerList.end());
  for (const auto& handle : shelves) {
    const game::ShelfController* shelf = handle.Get();
    // Without a main camera no item has a place on the screen, so the goods stay an empty array.
    // The empty check must come before front() below.
    if (!camera || !shelf || shelf->shelfSlotList.empty()) continue;
    for (const auto& slot : shelf->shelfSlotList.front().waresInRowSlot) {
      game::WaresController* item = slot.Get();
      if (!item || !game::TouchPick::Pickable(*item)) continue;
      const game::TouchPick::Outline outline = game::TouchPick::OutlineOf(*camera, *item);
      nlohmann::json reach = nlohmann::json::array();
      for (glm::vec2 p : Around(0.5f * (outline.min + outline.max), REACH * ppp)) {
        // The press counts only when picking answers this very item; a neighbour taking it, or
        // nothing at all, gives false. The order is that of Around: left, right, down, up.
        reach.push_back(game::TouchPick::FrontWaresAt(*camera, shelves, p, ppp) == item);
      }
      goods.push_back({{"product", item->waresID},
                       {"rect", PageRect(host, outline.min, outline.max)},
                       {"reach", reach}});
    }
  }
  out["goods"] = goods;

  nlohmann::json buttons = nlohmann::json::array();
  nlohmann::json outside = nlohmann::json::array();
  const engine::EventSystem& events = runtime.Events();
  for (const engine::Canvas* canvas : engine::Canvas::InDrawOrder(scene)) {
    for (const engine::Graphic* graphic : canvas->GraphicsInDrawOrder()) {
      const engine::RectTransform* rect = graphic->GetRectTransform();
      // Anything below 2% effective opacity is treated as unseen.
      if (!rect || graphic->EffectiveAlpha() < 0.02f) continue;
      const ScreenBox box = BoxOf(*rect);
      // Off the screen (a page of the pager not in view) or empty: not seen.
      if (box.high.x <= 0.5f || box.low.x >= screen.x - 0.5f || box.high.y <= 0.5f ||
          box.low.y >= screen.y - 0.5f || box.high.x - box.low.x < 1.0f ||
          box.high.y - box.low.y < 1.0f) {
        continue;
      }
      const auto* image = dynamic_cast<const engine::Image*>(graphic);
      const auto* text = dynamic_cast<const engine::Text*>(graphic);
      const engine::Button* button = graphic->Owner().GetComponent<engine::Button>();
      // An image that bleeds to the screen edge is dropped even if it carries a button, as it is
      // meant to cross the safe area. Of the rest, only texts and buttons matter here.
      if ((image && image->bleedToScreenEdge) || (!text && !button)) continue;
      const float slack = 0.5f;
      // The insets are still in screen pixels here. Half a pixel of slack forgives rounding: with
      // a left inset of 40, an edge at 39.6 passes and one at 39.4 is listed.
      if (box.low.x < safe.left - slack || box.low.y < safe.bottom - slack ||
          box.high.x > screen.x - safe.right + slack || box.high.y > screen.y - safe.top + slack) {
        outside.push_back(PathOf(graphic->Owner()));
      }
      // Comes after the safe area check on purpose: plain texts and disabled buttons can be listed
      // as outside, but only buttons that can be pressed go further.
      if (!button || !button->IsInteractable()) continue;
      const glm::vec2 centre = 0.5f * (box.low + box.high);
      const engine::Graphic* atCentre = events.HitTest(scene, centre);
      // Covered by something drawn above it: not a button a player can press now.
      if (!atCentre || !IsOnOrUnder(atCentre->Owner(), button->Owner())) continue;
      nlohmann::json reach = nlohmann::json::array();
      for (glm::vec2 p : Around(centre, REACH * ppp)) {
        const engine::Graphic* hit = events.HitTest(scene, p);
        // The same rule as at the centre, applied to each press; a press that hits nothing gives
        // false.
        reach.push_back(hit && IsOnOrUnder(hit->Owner(), button->Owner()));
      }
      buttons.push_back({{"path", PathOf(button->Owner())},
                         {"size", {(box.high.x - box.low.x) / ppp, (box.high.y - box.low.y) / ppp}},
                         {"reach", reach}});
    }
  }
  out["buttons"] = buttons;
  out["outside"] = outside;
  return out;
}

nlohmann::json DescribeSight(game::GameApp& game, const engine::BrowserHost& host) {
  nlohmann::json out;
  out["state"] = game.DumpState();
  out["audio"] = engine::BrowserAudioState();
  out["paused"] = game.GetRuntime().Paused();
  // Text: the tick count is past what a JavaScript number holds exactly.
  out["clockTicks"] = engine::Ticks::ToText(game.GetRuntime().Clock().NowTicks());
  out["screen"] = {{"width", host.Width()},
                   {"height", host.Height()},
                   {"cssWidth", host.CssWidth()},
                   {"cssHeight", host.CssHeight()},
                   {"worldScale", host.WorldScale()}};
  nlohmann::json shelves = nlohmann::json::array();
  // One look supplies all the shelves below, so the places and their flags belong to the same
  // moment. Only the points need converting for the page.
  const bot::BoardSight sight = bot::BoardSight::Look(game.GetRuntime(), game.Board());
  for (const bot::SeenShelf& shelf : sight.shelves) {
    nlohmann::json front = nlohmann::json::array();
    for (const bot::SeenPlace& place : shelf.front) {
      front.push_back({{"product", place.product},
                       {"point", ToPage(host, place.screen)},
                       {"touchable", place.touchable}});
    }
    shelves.push_back({{"triple", shelf.triple}, {"clearing", shelf.clearing}, {"front", front}});
  }
  out["shelves"] = shelves;
  return out;
}

// The checks run from missing to inactive to not an interface element, and the first that fails
// answers an "error" in place of "point", so callers must test for it.
nlohmann::json DescribePoint(game::GameApp& game, const engine::BrowserHost& host,
                             std::string_view path) {
  engine::GameObject* object = game.GetRuntime().GetScene().Find(path);
  const std::string name(path);
  if (!object) return {{"error", "no object at \"" + name + "\""}};
  if (!object->ActiveInHierarchy()) return {{"error", "\"" + name + "\" is not active"}};
  const auto* rect = object->GetComponent<engine::RectTransform>();
  if (!rect) return {{"error", "\"" + name + "\" is not an interface element"}};
  // The interface is a screen overlay: its world points are screen pixels.
  const auto corners = rect->WorldCorners();
  // Corners 0 and 2 lie diagonally opposite, so their mean is the centre even when the element is
  // rotated.
  const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
  return {{"point", ToPage(host, {centre.x, centre.y})}};
}

}  // namespace app
