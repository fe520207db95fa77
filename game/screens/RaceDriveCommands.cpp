/*
 * Registers two script commands that are called again on later frames for as long as they return
 * Running. The first call checks the arguments and sets things up, and later calls carry on from
 * there. The race command keeps its RaceDriver between calls in a shared optional, while the mouse
 * command needs only the first-call flag to tell press from release.
 */
#include "game/screens/RaceDriveCommands.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/automation/ScriptCall.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/race/GameControll.h"
#include "game/screens/RaceDriver.h"

namespace game {

namespace {

// The steady clock is unaffected by changes to the system time or by the game's time scale. Only
// differences between two readings mean anything.
double RealNow() {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

void AddRaceDriveCommands(engine::ScriptRunner& runner) {
  // The lambda holds this shared pointer, so the driver outlives this function. It is empty until
  // a first call names a valid device.
  auto driver = std::make_shared<std::optional<RaceDriver>>();
  runner.AddCommand("race drive", [driver](engine::ScriptCall& call) {
    if (call.first()) {
      if (!call.ArgCount(1, 1)) return engine::ScriptStatus::Failed;
      const std::string device(call.arg(0));
      if (device != "keys" && device != "mouse" && device != "pad")
        return call.Fail("race drive: keys, mouse or pad, not \"" + device + "\"");
      // Building a new driver on each first call drops the waypoint, steering and held-button
      // state of an earlier run.
      driver->emplace(device == "keys"    ? RaceDriver::Device::Keys
                      : device == "mouse" ? RaceDriver::Device::Mouse
                                          : RaceDriver::Device::Pad);
      call.deadline() = RealNow() + 240.0;
    }
    RaceDriver& d = **driver;
    GameControll* race = GameControll::Current();
    // Checked before Step, so a race that is already over ends the command at once. Release keeps
    // keys or buttons from staying down after the race.
    if (race && race->over) {
      d.Release(call.world());
      return engine::ScriptStatus::Done;
    }
    // Before the race is set up (a scene on its way) it waits.
    const bool racing = d.Step(call.world());
    // On timeout the last Step result picks the message: true means a player's race was there but
    // did not finish, false that there was none to drive.
    if (RealNow() > call.deadline()) {
      d.Release(call.world());
      return call.Fail(racing ? "race drive: the race did not end within 240 s"
                              : "race drive: no player's race came within 240 s");
    }
    return engine::ScriptStatus::Running;
  });
  runner.AddCommand("mouse click", [](engine::ScriptCall& call) {
    auto* input = call.world().Service<engine::Input>();
    if (!input) return call.Fail("mouse click: no input");
    if (call.first()) {
      if (!call.ArgCount(1, 3)) return engine::ScriptStatus::Failed;
      // Only the exact words "if shown" are accepted after the path; "PATH if" alone fails.
      const bool ifShown = call.argCount() == 3 && call.arg(1) == "if" && call.arg(2) == "shown";
      if (call.argCount() > 1 && !ifShown)
        return call.Fail("mouse click PATH [if shown], not \"" + call.JoinArgs(1) + "\"");
      glm::vec2 p;
      if (!RaceDriver::MousePoint(call.world(), std::string(call.arg(0)), p)) {
        // A player clicks what is there: a dialog that may or may not have come.
        if (ifShown) return engine::ScriptStatus::Done;
        return call.Fail("mouse click " + std::string(call.arg(0)) + ": no active element there");
      }
      // The position is set before the button goes down, so the press lands on the element.
      // Returning Running leaves the release to the next call.
      input->SetMousePosition(p);
      input->SetMouseButton(0, true);
      return engine::ScriptStatus::Running;
    }
    input->SetMouseButton(0, false);
    return engine::ScriptStatus::Done;
  });
}

}  // namespace game
