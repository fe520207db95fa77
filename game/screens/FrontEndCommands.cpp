#include "game/screens/FrontEndCommands.h"

#include <charconv>
#include <string>

#include "engine/automation/ScriptCall.h"
#include "engine/automation/ScriptRunner.h"
#include "game/data/PlayerManager.h"
#include "game/garage/CarsView.h"
#include "game/screens/MapView.h"

namespace game {

void AddFrontEndCommands(engine::ScriptRunner& runner) {
  runner.AddCommand("wallet", [](engine::ScriptCall& call) {
    if (!call.ArgCount(2, 2)) return engine::ScriptStatus::Failed;
    const std::string_view what = call.arg(0), num = call.arg(1);
    int n = 0;
    const auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), n);
    if (ec != std::errc() || end != num.data() + num.size())
      return call.Fail("wallet: \"" + std::string(num) + "\" is not a whole number");
    auto* pm = PlayerManager::Instance;
    if (!pm) return call.Fail("wallet: the game has not started");
    if (what == "coins")
      pm->AddCoins(n);
    else if (what == "diamonds")
      pm->AddTickets(n);
    else if (what == "nos")
      pm->AddNos(n);
    else
      return call.Fail("wallet: coins, diamonds or nos, not \"" + std::string(what) + "\"");
    if (auto* v = CarsView::Instance.get()) {
      v->UpdateCoins();
      v->UpdateTickets();
      v->UpdateNos();
    }
    if (auto* v = MapView::Instance.get()) v->UpdateTopText();
    return engine::ScriptStatus::Done;
  });
}

}  // namespace game
