#pragma once

namespace game {

// Race mode of a map (the map sheet's `mode`).
enum class GameMode { Classics = 0, LimitTime = 1, WeedOut = 2, Exam = 3 };

inline constexpr int kGameModeCount = 4;

}  // namespace game
