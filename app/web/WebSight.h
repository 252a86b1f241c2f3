#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {
class BrowserHost;
}
namespace game {
class GameApp;
}

namespace app {

// What a player of the web build sees, for the page's tests: the game state (as --dump-state
// prints it), the page's audio state, whether the app is paused, the wall clock, and every
// front place of the board with the CSS-pixel point of the page where it shows, found through
// the real camera.
nlohmann::json DescribeSight(game::GameApp& game, const engine::BrowserHost& host);
// How a thumb reaches what it presses, in CSS pixels of the page (origin top left): each
// pickable front item's drawn outline and whether a press REACH points off its centre, each way,
// still takes it; each button in reach on the screen, its drawn size and the same four presses;
// the safe area's insets and the texts and buttons that cross its edge.
nlohmann::json DescribeTargets(game::GameApp& game, const engine::BrowserHost& host);
// The CSS-pixel point at the centre of an interface element, found by its object path, or an
// "error" when there is none to press.
nlohmann::json DescribePoint(game::GameApp& game, const engine::BrowserHost& host,
                             std::string_view path);

}  // namespace app
