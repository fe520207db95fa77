/*
 * Registers script commands that end the tutorial, wait for one of its steps or let the AI drive
 * the player's car. The handlers look up their targets only when they run, so registering needs no
 * game or race to exist. The wait doesn't block: each poll tests once and returns Running until
 * the step shows or the deadline, kept in the call between polls, has passed.
 */
#include "game/screens/GuideCommands.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <string>
#include <utility>

#include "engine/automation/ScriptCall.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/World.h"
#include "game/data/PlayerManager.h"
#include "game/garage/CarsView.h"
#include "game/race/GameControll.h"
#include "game/race/ai/VPC_AICarController.h"
#include "game/screens/GuideView.h"
#include "vehicle/car/VPC_CarControllerV3.h"
#include "vehicle/proving/ProvingDriver.h"

namespace game {

void AddGuideCommands(engine::ScriptRunner& runner) {
  runner.AddCommand("tutorial done", [](engine::ScriptCall& call) {
    if (!call.ArgCount(0, 0)) return engine::ScriptStatus::Failed;
    auto* pm = PlayerManager::Instance;
    if (!pm) return call.Fail("tutorial done: the game has not started");
    pm->SetGuideEd(true);
    return engine::ScriptStatus::Done;
  });
  // Waits (up to 120 s of real time) until the tutorial reaches STEP, or for "garage" until
  // the garage shows after it.
  runner.AddCommand("tutorial wait", [](engine::ScriptCall& call) {
    using Step = GuideView::Step;
    static constexpr std::pair<const char*, Step> kSteps[] = {
        {"choice", Step::Choice},     {"steer", Step::SteerLesson},
        {"brake", Step::BrakeLesson}, {"drift", Step::DriftLesson},
        {"nitro", Step::NitroFirst},  {"nitro again", Step::NitroSecond},
        {"done", Step::Done},         {"garage", Step::Idle}};
    using Clock = std::chrono::steady_clock;
    // Real time, because a lesson sets the game's time scale to 0 and a deadline on the game clock
    // would never pass.
    const double now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    std::string name;
    // Joined with single spaces, the two arguments nitro and again match the entry "nitro again";
    // no arguments give an empty name, which fails as unknown.
    for (std::size_t i = 0; i < call.argCount(); ++i)
      name += (i ? " " : "") + std::string(call.arg(i));
    const auto* found = std::find_if(std::begin(kSteps), std::end(kSteps),
                                     [&](const auto& s) { return name == s.first; });
    // An unknown name fails on the first poll, so later polls may use found unchecked.
    if (call.first()) {
      if (found == std::end(kSteps))
        return call.Fail(
            "tutorial wait: choice, steer, brake, drift, nitro, nitro again, done "
            "or garage, not \"" +
            name + "\"");
      call.deadline() = now + 120.0;
    }
    bool reached = false;
    if (name == "garage") {
      auto* garage = CarsView::Instance.get();
      reached = call.world().activeSceneName() == "Garage" && garage && garage->isShown();
    } else if (auto* guide = GuideView::Instance.get()) {
      // A lesson counts once it has taken the screen (its hint shows).
      const Step step = found->second;
      // The step alone is not enough: Choice is set while the intro still runs, SteerLesson two
      // seconds before its hint, and NitroFirst stays set after its hint has gone. Done has no
      // hint to wait for.
      reached = guide->step() == step && (step == Step::Choice ? guide->isShown()
                                          : step == Step::Done ? true
                                                               : guide->hintShown());
    }
    if (reached) return engine::ScriptStatus::Done;
    if (now > call.deadline()) return call.Fail("tutorial wait: never reached " + name);
    return engine::ScriptStatus::Running;
  });
  runner.AddCommand("race autopilot", [](engine::ScriptCall& call) {
    if (!call.ArgCount(0, 1)) return engine::ScriptStatus::Failed;
    const bool on = call.argCount() == 0;
    if (!on && call.arg(0) != "off")
      return call.Fail("race autopilot: nothing or \"off\", not \"" + std::string(call.arg(0)) +
                       "\"");
    GameControll* race = GameControll::Current();
    auto* car = race ? race->playerCarControll.get() : nullptr;
    auto* driver = race ? race->playerAICarControll.get() : nullptr;
    if (!car || !driver) return call.Fail("race autopilot: there is no player's car");
    // Car and driver were both found before either changes, so a failed command leaves control as
    // it was.
    car->AIController = on;
    driver->SetEnabled(on);
    // The keys' driver that the intro's GO adds would hold the pedals at rest.
    if (auto* keys = car->GetComponent<vehicle::ProvingDriver>()) keys->SetEnabled(!on);
    return engine::ScriptStatus::Done;
  });
}

}  // namespace game
