/*
 * Defines the shared package id and life-cycle state, which starts at MENU.
 */
#include "game/shell/GameLc.h"

namespace game {

std::string GameLc::packageName = "com.example.racing";
GameStateLc GameLc::gameState = GameStateLc::MENU;

}  // namespace game
