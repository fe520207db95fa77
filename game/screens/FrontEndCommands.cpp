/*
 * Registers script commands that change the wallet, open maps, load the garage and wait for, check
 * or disturb a race. Each handler finds its targets through the live singletons when it runs, so
 * the commands can be registered before any scene exists, and a missing target ends in a failure
 * text or further waiting. Handlers that need time answer Running and are called again, using
 * first() to do their argument checks and setup once.
 */
#include "game/screens/FrontEndCommands.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/automation/ScriptCall.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/Map.h"
#include "game/data/MapManager.h"
#include "game/data/PlayerManager.h"
#include "game/garage/CarsView.h"
#include "game/race/GameControll.h"
#include "game/race/GamePlay.h"
#include "game/screens/LoadImg.h"
#include "game/screens/MapView.h"
#include "game/screens/MenuView.h"
#include "game/shell/GameMgr.h"
#include "vehicle/car/VPC_CarControllerV3.h"

namespace game {

// The handlers keep no reference to the runner; what must outlast a single call is captured by
// value or kept in the call itself.
void AddFrontEndCommands(engine::ScriptRunner& runner) {
  runner.AddCommand("wallet", [](engine::ScriptCall& call) {
    if (!call.ArgCount(2, 2)) return engine::ScriptStatus::Failed;
    const std::string_view what = call.arg(0), num = call.arg(1);
    int n = 0;
    const auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), n);
    // Both tests are needed: the error code catches "abc" and numbers too large for an int, while
    // the end check catches "12abc", where parsing stops early without an error.
    if (ec != std::errc() || end != num.data() + num.size())
      return call.Fail("wallet: \"" + std::string(num) + "\" is not a whole number");
    auto* pm = PlayerManager::Instance;
    if (!pm) return call.Fail("wallet: the game has not started");
    // These two pointers let the three currencies share one check and one credit step below. Each
    // branch must set both, since neither is tested for null later.
    int (*has)(PlayerManager&) = nullptr;
    void (PlayerManager::*add)(int) = nullptr;
    if (what == "coins") {
      has = [](PlayerManager& p) { return p.Coins(); };
      add = &PlayerManager::AddCoins;
    } else if (what == "diamonds") {
      has = [](PlayerManager& p) { return p.Tickets(); };
      add = &PlayerManager::AddTickets;
    } else if (what == "nos") {
      has = [](PlayerManager& p) { return p.Nos(); };
      add = &PlayerManager::AddNos;
    } else {
      return call.Fail("wallet: coins, diamonds or nos, not \"" + std::string(what) + "\"");
    }
    // A take-away never leaves the wallet below nothing.
    if (n < 0) {
      // Widened before negating, because the lowest int, -2147483648, has no positive counterpart
      // in an int. With 30 held, "-50" gives taken = 50 and fails before the wallet is touched.
      const long long held = has(*pm), taken = -static_cast<long long>(n);
      if (taken > held)
        return call.Fail("wallet: the player has " + std::to_string(held) + " " +
                         std::string(what) + ", " + std::to_string(taken) +
                         " cannot be taken away");
    }
    (pm->*add)(n);
    // The wallet change does not depend on these views; whichever of them exists is refreshed to
    // show the new amounts.
    if (auto* v = CarsView::Instance.get()) {
      v->UpdateCoins();
      v->UpdateTickets();
      v->UpdateNos();
    }
    if (auto* v = MapView::Instance.get()) v->UpdateTopText();
    return engine::ScriptStatus::Done;
  });
  // "map unlock N": map N of the map sheet opens, as if the maps before it were won.
  runner.AddCommand("map unlock", [](engine::ScriptCall& call) {
    std::int64_t id = 0;
    if (!call.ArgCount(1, 1) || !call.IntArg(0, id)) return engine::ScriptStatus::Failed;
    auto* maps = MapManager::Instance;
    if (!maps) return call.Fail("map unlock: the game has not started");
    // The range is checked while the number is still signed, so -1 is refused instead of becoming
    // a huge index in the cast below.
    if (id < 0 || id >= std::int64_t(maps->mapList.size()))
      return call.Fail("map unlock: no map " + std::to_string(id) + " (0 to " +
                       std::to_string(maps->mapList.size() - 1) + ")");
    maps->mapList[std::size_t(id)]->SetLocked(false);
    return engine::ScriptStatus::Done;
  });
  // The menu seen by the first call has to be remembered for the later ones. A shared pointer lets
  // the handler change it through its by-value capture, and copies of the handler see the same
  // handle.
  auto before = std::make_shared<engine::Ref<MenuView>>();
  runner.AddCommand("front end", [before](engine::ScriptCall& call) {
    static constexpr std::pair<const char*, BackPanel> kPanels[] = {
        {"Normal", BackPanel::Normal}, {"Cars", BackPanel::Cars}, {"NextCar", BackPanel::NextCar},
        {"CarUP", BackPanel::CarUP},   {"Gift", BackPanel::Gift}, {"Map", BackPanel::Map}};
    // The first call checks the panel name, notes the current menu and asks for the load; later
    // calls only compare menus.
    if (call.first()) {
      if (!call.ArgCount(1, 1)) return engine::ScriptStatus::Failed;
      const auto* found = std::find_if(std::begin(kPanels), std::end(kPanels),
                                       [&](const auto& p) { return call.arg(0) == p.first; });
      if (found == std::end(kPanels))
        return call.Fail("front end: Normal, Cars, NextCar, CarUP, Gift or Map, not \"" +
                         std::string(call.arg(0)) + "\"");
      // Set before the load is requested, so the new scene finds the chosen panel in place when it
      // starts.
      GameMgr::bp = found->second;
      *before = MenuView::Instance;
      if (!call.world().LoadScene("Garage")) return call.Fail("front end: no scene \"Garage\"");
      return engine::ScriptStatus::Running;
    }
    // The load happens at a frame's end; done once the new scene's menu exists.
    // (the old menu's handle reads null once that menu is gone).
    return !*before && MenuView::Instance ? engine::ScriptStatus::Done
                                          : engine::ScriptStatus::Running;
  });
  // "race loaded": waits until a race scene has set its race up (its intro running) and no
  // loading card covers it;
  // "race wait": until the race runs (past the intro's GO). Each fails after 60 s of real time.
  for (const char* name : {"race loaded", "race wait"}) {
    // One handler body serves both names: "race loaded" is content with a race controller, while
    // "race wait" also needs its start flag.
    const bool started = std::string_view(name) == "race wait";
    runner.AddCommand(name, [started, name](engine::ScriptCall& call) {
      using Clock = std::chrono::steady_clock;
      // A steady clock, so neither a change of the system time nor paused game time moves the
      // limit.
      const double now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
      if (call.first()) {
        if (!call.ArgCount(0, 0)) return engine::ScriptStatus::Failed;
        // Kept in the call, so the limit counts from the first poll and is not renewed by later
        // ones.
        call.deadline() = now + 60.0;
      }
      auto* play = GamePlay::Instance.get();
      // No race yet is not an error here: the null falls through to Running until the deadline.
      GameControll* race = play ? play->controller().get() : nullptr;
      // A loading card up means the race of the scene it covers is on its way out.
      const bool card = call.world().FindObjectOfType<LoadImg>() != nullptr;
      // Success is tested before the deadline, so a race that is ready on a late poll still
      // passes.
      if (race && !card && (!started || race->start)) return engine::ScriptStatus::Done;
      if (now > call.deadline())
        return call.Fail(std::string(name) + ": no race " + (started ? "started" : "set up"));
      return engine::ScriptStatus::Running;
    });
  }
  // The player's car runs at KMH or faster.
  runner.AddCommand("race speed", [](engine::ScriptCall& call) {
    // This is a single check with no waiting: a car still gaining speed fails it.
    std::int64_t kmh = 0;
    if (!call.ArgCount(1, 1) || !call.IntArg(0, kmh)) return engine::ScriptStatus::Failed;
    if (kmh < 0) return call.Fail("race speed: KMH must be 0 or more, not " + std::to_string(kmh));
    auto* play = GamePlay::Instance.get();
    auto* car = play && play->controller() ? play->controller()->playerCarControll.get() : nullptr;
    if (!car) return call.Fail("race speed: there is no player's car");
    if (car->CurrentSpeed >= float(kmh)) return engine::ScriptStatus::Done;
    // The message cuts the fraction off: a car at 99.6 fails a demand for 100 and is reported as
    // 99.
    return call.Fail("expected the player's car at " + std::to_string(kmh) +
                     " km/h or more, found " + std::to_string(int(car->CurrentSpeed)));
  });
  // Turns the player's car round where it stands, at rest, as a spin would leave it.
  runner.AddCommand("race turn", [](engine::ScriptCall& call) {
    if (!call.ArgCount(0, 0)) return engine::ScriptStatus::Failed;
    auto* play = GamePlay::Instance.get();
    auto* car = play && play->controller() ? play->controller()->playerCarControll.get() : nullptr;
    if (!car) return call.Fail("race turn: there is no player's car");
    engine::Transform& at = car->transform();
    const glm::quat round = glm::angleAxis(glm::radians(180.f), glm::vec3(0.f, 1.f, 0.f));
    // The half turn is multiplied on the left, so it is made about the world's vertical axis even
    // when the car is tilted. The position is raised by 0.3 at the same time.
    at.SetPositionAndRotation(at.position() + glm::vec3(0.f, 0.3f, 0.f), round * at.rotation());
    if (auto* body = car->rigid.get()) {
      // Without this the body would keep its old velocity and travel backwards relative to the
      // car's new heading.
      body->SetVelocity(glm::vec3(0.f));
      body->SetAngularVelocity(glm::vec3(0.f));
    }
    return engine::ScriptStatus::Done;
  });
}

}  // namespace game
