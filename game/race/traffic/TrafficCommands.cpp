#include "game/race/traffic/TrafficCommands.h"

#include <cmath>
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/automation/ScriptCall.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/race/GameControll.h"
#include "game/race/ai/VPC_AICarController.h"
#include "game/race/track/AIWaypointsContainer.h"
#include "game/race/traffic/EasyAISpawn.h"
#include "game/race/traffic/PolicePursuit.h"
#include "vehicle/car/VPC_CarControllerV3.h"

namespace game {

namespace {

constexpr double kWaitForPoint = 10.0;  // seconds of game time
constexpr double kWaitForOver = 600.0;
// A straight, for the player's nitro: out of the brake zones, wheel nearly straight, already
// quick, and the racing line running on within a few degrees for long enough to reach the
// police's trigger speed on the boost.
constexpr float kStraightSteer = 0.15f;
constexpr float kStraightFrom = 70.f;     // km/h
constexpr float kStraightFor = 250.f;     // metres
constexpr float kBoostFrom = 4.f;         // seconds of nitro in the tank, for a whole stretch
constexpr float kStraightWithin = 0.98f;  // cosine of the line's bend from the car's heading
constexpr float kBeside = 4.f;            // metres ahead or behind the player: alongside it

// Metres the player's racing line runs straight on ahead of its car.
float StraightAhead(const VPC_AICarController& racer) {
  const AIWaypointsContainer* line = racer.waypointsContainer.get();
  if (!line || line->waypoints.empty()) return 0.f;
  const int n = int(line->waypoints.size());
  glm::vec3 heading = racer.transform().forward();
  heading.y = 0.f;
  if (glm::dot(heading, heading) < 1e-6f) return 0.f;
  heading = glm::normalize(heading);
  glm::vec3 from = racer.transform().position();
  float run = 0.f;
  for (int k = 0; k < n && run < kStraightFor; ++k) {
    const auto* wp = line->waypoints[std::size_t((racer.nextWaypoint + k) % n)].get();
    if (!wp) break;
    glm::vec3 d = wp->position() - from;
    d.y = 0.f;
    const float len = glm::length(d);
    if (len < 1e-3f) continue;
    if (glm::dot(d / len, heading) < kStraightWithin) break;
    run += len;
    from = wp->position();
  }
  return run;
}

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
  // As a player would: the player's car fires its nitro on every straight while the tank
  // holds some, so a fast stretch passes the police's trigger speed by itself. Runs until the
  // race is over, or with METRES until a police car has drawn up alongside the player that
  // close (where the chase camera shows it).
  runner.AddCommand("traffic nitro", [](engine::ScriptCall& call) {
    if (call.first()) {
      if (!call.ArgCount(0, 1)) return engine::ScriptStatus::Failed;
      double metres = 0.0;
      if (call.argCount() == 1 && (!call.NumberArg(0, metres) || metres < 0.5 || metres > 1000.0))
        return call.Fail("traffic nitro: METRES must be a distance from 0.5 to 1000");
      call.counter() = std::llround(metres * 1000.0);
    }
    EasyAISpawn* spawn = EasyAISpawn::Instacne.get();
    if (!spawn) return call.Fail("traffic nitro: this race has no traffic nor police");
    GameControll* race = GameControll::Current();
    VPC_AICarController* player = spawn->playerAICarControll.get();
    if (!spawn->launched() || !race || !player || race->over) return engine::ScriptStatus::Done;
    if (const double within = double(call.counter()) / 1000.0; within > 0.0)
      for (const auto& ref : spawn->polices)
        if (const VPC_AICarController* police = ref.get();
            police && police->sceneObject().activeSelf() &&
            glm::distance(police->transform().position(), player->transform().position()) <=
                float(within))
          if (const auto* pursuit = police->GetComponent<PolicePursuit>();
              pursuit && pursuit->alongside() && std::fabs(pursuit->behind()) < kBeside)
            return engine::ScriptStatus::Done;
    auto* car = player->carController.get();
    if (car && !race->useFull && !player->inBrakeZone &&
        std::fabs(car->steerInput) < kStraightSteer && car->CurrentSpeed > kStraightFrom &&
        StraightAhead(*player) >= kStraightFor) {
      // The tank's nitro while it holds enough for the stretch, else a bottle (N2O).
      const bool tank = race->fullTime >= kBoostFrom;
      if (tank)
        race->UseFullInGame();
      else
        race->UseFullInGame(false);
      if (race->useFull)
        engine::Log::Info("traffic nitro: the player fires {} at {:.0f} km/h",
                          tank ? "the nitro" : "a bottle of N2O", car->CurrentSpeed);
    }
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
