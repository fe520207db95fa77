#include "game/race/traffic/TrafficCommands.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/automation/ScriptCall.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/race/ai/VPC_AICarController.h"
#include "game/race/traffic/EasyAISpawn.h"

namespace game {

namespace {

constexpr double kWaitForPoint = 10.0;  // seconds of game time
constexpr double kWaitForOver = 600.0;

}  // namespace

void AddTrafficCommands(engine::ScriptRunner& runner) {
  runner.AddCommand("traffic police", [](engine::ScriptCall& call) {
    const double now = call.world().time().time();
    // counter: 0 once; else the repeat period in milliseconds, the deadline the next send.
    if (call.first()) {
      if (!call.ArgCount(0, 1)) return engine::ScriptStatus::Failed;
      double every = 0.0;
      if (call.argCount() == 1 && (!call.NumberArg(0, every) || every < 0.001 || every > 86400.0))
        return call.Fail("traffic police: EVERY must be a number of seconds from 0.001 to 86400");
      call.counter() = std::llround(every * 1000.0);
      call.deadline() = call.counter() ? now : now + kWaitForPoint;
    }
    const bool repeat = call.counter() > 0;
    EasyAISpawn* spawn = EasyAISpawn::Instacne.get();
    if (!spawn) return call.Fail("traffic police: this race has no traffic nor police");
    if (spawn->maxPoliceCar <= 0) return call.Fail("traffic police: this race has no police");
    if (!spawn->launched() || !spawn->playerAICarControll) {
      engine::Log::Info("traffic police: the race is over");
      return engine::ScriptStatus::Done;
    }
    if (repeat) {
      if (now < call.deadline()) return engine::ScriptStatus::Running;
      if (spawn->currentActivePoliceNum >= spawn->maxPoliceCar || spawn->SendPolice())
        call.deadline() = now + double(call.counter()) / 1000.0;
      return engine::ScriptStatus::Running;
    }
    if (spawn->currentActivePoliceNum >= spawn->maxPoliceCar) {
      engine::Log::Info("traffic police: a police car is out already");
      return engine::ScriptStatus::Done;
    }
    if (spawn->SendPolice()) return engine::ScriptStatus::Done;
    if (now > call.deadline())
      return call.Fail("traffic police: no free point behind the player for 10 s");
    return engine::ScriptStatus::Running;
  });
  runner.AddCommand("traffic over", [](engine::ScriptCall& call) {
    const double now = call.world().time().time();
    if (call.first()) {
      if (!call.ArgCount(0, 1)) return engine::ScriptStatus::Failed;
      double wait = kWaitForOver;
      if (call.argCount() == 1 && !call.NumberArg(0, wait)) return engine::ScriptStatus::Failed;
      if (wait < 0.0) return call.Fail("traffic over: SECONDS must be 0 or more");
      call.deadline() = now + wait;
    }
    EasyAISpawn* spawn = EasyAISpawn::Instacne.get();
    if (!spawn) return call.Fail("traffic over: this race has no traffic nor police");
    if (spawn->launched()) {
      if (now > call.deadline()) return call.Fail("traffic over: the race still runs");
      return engine::ScriptStatus::Running;
    }
    const int pooled = int(spawn->easyAis_noActive.size());
    if (pooled != spawn->carsMade() || !spawn->easyAis_Active.empty() ||
        spawn->currentActiveBusNum != 0)
      return call.Fail("traffic over: expected all " + std::to_string(spawn->carsMade()) +
                       " traffic cars in the pool, found " + std::to_string(pooled) +
                       " there and " + std::to_string(spawn->easyAis_Active.size()) +
                       " out (counted " + std::to_string(spawn->currentActiveBusNum) + ")");
    return engine::ScriptStatus::Done;
  });
}

}  // namespace game
