/*
 * Gives the game's state a fixed set of named values.
 */
#pragma once

namespace game {

enum class GAME_STATE {
  IN_HOME = 0,
  IN_GAME = 1,
  IN_GAME_POPUP = 2,
  TIME_OUT = 3,
  LEVEL_CLEAR = 4
};

const char* GameStateName(GAME_STATE state);

}  // namespace game
