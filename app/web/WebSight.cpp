#include "app/web/WebSight.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/web/BrowserHost.h"
#include "engine/web/BrowserServices.h"
#include "game/scene/GameApp.h"
#include "game/sight/BoardSight.h"

namespace app {
namespace {

// Screen points are device pixels from the bottom left; the page's are CSS pixels from the
// top left.
nlohmann::json ToPage(const engine::BrowserHost& host, glm::vec2 screen) {
  if (host.Width() <= 0 || host.Height() <= 0) return {0.0, 0.0};
  const double x = screen.x * host.CssWidth() / host.Width();
  const double y = (host.Height() - screen.y) * host.CssHeight() / host.Height();
  return {x, y};
}

}  // namespace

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
  const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
  return {{"point", ToPage(host, {centre.x, centre.y})}};
}

}  // namespace app
