/*
 * Adds a script command that opens the results page with an invented race. The command checks its
 * argument and that the page belongs to the calling scene, hides the race panels, then goes
 * through ShowSuccess and ShowNext with what DemoResult builds, so the page runs its normal code.
 */
#include "game/screens/PanelCommands.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/automation/ScriptCall.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/ServiceOr.h"
#include "engine/core/World.h"
#include "game/data/CarLevel.h"
#include "game/data/Map.h"
#include "game/data/MapManager.h"
#include "game/race/LapdateArgs.h"
#include "game/race/OverArgs.h"
#include "game/race/OverRankInfoArgs.h"
#include "game/screens/OverView.h"
#include "game/shell/RaceView.h"

namespace game {

namespace {

// Builds six rows in rank order, with the player at rank 1 or 5. The current map's id is used when
// there is one, otherwise 0.
OverArgs DemoResult(bool win) {
  static const char* kNames[] = {"Ghost", "Lynx", "Rocket", "Viper", "Blaze"};
  static const char* kCars[] = {"Badger", "Sparrow", "Comet", "Raptor", "Mirage"};
  const int playerRank = win ? 1 : 5;
  std::vector<OverRankInfoArgs> rows;
  for (int rank = 1, ai = 0; rank <= 6; ++rank) {
    // Times grow by 3.7 s a place: 92 s for the first, 110.5 s for the sixth.
    const float time = 92.f + 3.7f * float(rank - 1);
    if (rank == playerRank)
      rows.emplace_back(rank, "You", CarLevel::B, "Comet", time, true, 2);
    else {
      // ai skips the player's row, so the five rivals use indices 0 to 4 and both tables must hold
      // at least five names.
      rows.emplace_back(rank, kNames[ai], CarLevel(ai % 4), kCars[ai], time, false, 2);
      ++ai;
    }
  }
  const std::vector<LapdateArgs> laps = {{1, 47.1f, 2, 0}, {2, 44.9f, 1, 1}};
  auto* maps = MapManager::Instance;
  const Map* map = maps ? maps->currentMap : nullptr;
  const int mapId = map ? map->Id() : 0;
  OverArgs a(std::move(rows), laps, win ? 3 : 0, mapId, false, 0, playerRank, 1);
  a.SetInfo(false, 0.f, 92.f, win ? 1500 : 0, 0);
  a.passAward = win ? 1200 : 0;
  return a;
}

}  // namespace

void AddPanelCommands(engine::ScriptRunner& runner) {
  runner.AddCommand("results demo", [](engine::ScriptCall& call) {
    if (!call.ArgCount(1, 1)) return engine::ScriptStatus::Failed;
    const std::string kind(call.arg(0));
    if (kind != "win" && kind != "lose")
      return call.Fail("results demo: win or lose, not \"" + kind + "\"");
    auto* view = OverView::Instance.get();
    // Instance may belong to another world than the script's.
    if (!view || &view->world() != &call.world())
      return call.Fail("results demo: this scene has no results page");
    engine::ServiceOr<RaceView, NullRaceView>(call.world()).ShowRacePanels(false);
    const bool win = kind == "win";
    view->ShowSuccess(DemoResult(win), win);
    view->ShowNext();
    return engine::ScriptStatus::Done;
  });
}

}  // namespace game
