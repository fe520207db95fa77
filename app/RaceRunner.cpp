/*
 * Runs the races as a state machine spread over the frame callbacks. BeginFrame picks the next map
 * or starts a race whose scene has become active, SceneActivated links the two, and
 * AfterLateUpdate watches the race and then the run-out. A headless race goes from WaitFrontEnd
 * through Loading, Starting, Racing and RunOut, and back to WaitFrontEnd for the next map. Fail
 * returns to WaitFrontEnd too, so one bad map does not end the list, but failed_ stays set and
 * makes the exit code 1.
 */
#include "app/RaceRunner.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/data/CarManager.h"
#include "game/data/Map.h"
#include "game/data/MapManager.h"
#include "game/race/GameControll.h"
#include "game/race/GamePlay.h"
#include "game/race/ai/VPC_AICarController.h"
#include "game/race/input/InputSystem.h"
#include "game/race/track/RankWaypointsContainer.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameMgr.h"
#include "vehicle/car/VPC_CarControllerV3.h"
#include "vehicle/proving/ProvingDriver.h"

namespace {

constexpr double kRaceLimit = 900.0;  // simulated seconds a race may take at most
// After the settlement the rivals get a minute, or half the race's time so far if more: a
// fair field finishes within a quarter of the winner's time, which on a long race is more
// than a minute.
constexpr double kRunOut = 60.0;
constexpr double kRunOutShare = 0.5;

}  // namespace

// The finish is latched here, so later changes to the racer's lap or clock do not alter the time
// that is reported.
struct RaceRunner::Racer {
  engine::Ref<game::VPC_AICarController> racer;
  bool finished = false;
  float finishTime = 0.f;
};

RaceRunner::RaceRunner(Options options) : options_(std::move(options)) {}
RaceRunner::~RaceRunner() = default;

void RaceRunner::Fail(engine::World& world, const std::string& error) {
  engine::Log::Error("race {}: {}", mapId_, error);
  // Report reads race_, so it has to run before the reset below.
  Report(world, error.c_str());
  failed_ = true;
  race_.reset();
  phase_ = Phase::WaitFrontEnd;
}

void RaceRunner::NextMap(engine::World& world) {
  game::MapManager* maps = game::MapManager::Instance;
  if (options_.all && maps) {
    // Clearing the flag makes the expansion happen once; otherwise each later call would append
    // all the ids again.
    options_.all = false;
    for (std::size_t i = 0; i < maps->mapList.size(); ++i) options_.maps.push_back(int(i));
    if (options_.maps.empty()) engine::Log::Error("--race-all: the map sheet holds no maps");
  }
  if (next_ >= options_.maps.size()) {
    phase_ = Phase::Done;
    world.Quit(exitCode());
    return;
  }
  // next_ moves on before anything can fail, so a failed map is not tried again.
  mapId_ = options_.maps[next_++];
  if (!maps || mapId_ < 0 || mapId_ >= int(maps->mapList.size())) {
    Fail(world, "there is no such map");
    return;
  }
  maps->currentMap = maps->mapList[std::size_t(mapId_)].get();
  // The index is clamped to the list: with 5 cars, 9 selects the last one (index 4) and -1 the
  // first. The empty test keeps the upper bound from falling below 0, which std::clamp does not
  // allow.
  if (auto* cars = game::CarManager::Instance; cars && !cars->cars.empty())
    cars->currentCar =
        cars->cars[std::size_t(std::clamp(options_.car, 0, int(cars->cars.size()) - 1))].get();
  scene_ = std::to_string(maps->currentMap->sceneId);
  if (!world.LoadScene(scene_)) {
    Fail(world, "there is no race scene \"" + scene_ + "\"");
    return;
  }
  phase_ = Phase::Loading;
}

void RaceRunner::SceneActivated(engine::World& world) {
  // Activations of other scenes, such as the front end's, are ignored. The race itself is set up
  // from BeginFrame.
  if (phase_ == Phase::Loading && world.activeSceneName() == scene_) phase_ = Phase::Starting;
}

void RaceRunner::Start(engine::World& world) {
  game::GamePlay* play = game::GamePlay::Instance.get();
  if (!play) {
    Fail(world, "scene \"" + scene_ + "\" has no GamePlay");
    return;
  }
  // Each race draws from its own sequence: the seed and the map, not what loading and the
  // races before it happened to draw (the frames a load takes vary with the machine), so a
  // race of --race-all replays alone with --race and the same --seed.
  if (!seeded_) baseSeed_ = world.random().seed();
  seeded_ = true;
  // The base seed is read once, before the first reseed, so a later race does not mix its map into
  // the seed of the race before. The + 1 keeps map 0 from multiplying to zero and running on the
  // unmixed seed. This has to precede StartGame for the setup to draw from the race's own
  // sequence.
  world.random().Seed(baseSeed_ ^ (std::uint64_t(mapId_ + 1) * 0x9e3779b97f4a7c15ull));
  if (!play->StartGame() || !play->controller()) {
    Fail(world, "the race could not be set up");
    return;
  }
  race_ = play->controller();
  if (game::GameMgr::Instance) game::GameMgr::Instance->GameStart();
  auto* player = race_->playerAICarControll.get();
  auto* car = race_->playerCarControll.get();
  if (!player || !car) {
    Fail(world, "the player's car could not be built");
    return;
  }
  if (options_.autopilot) {
    car->AIController = true;
    player->SetEnabled(true);
  } else if (!game::InputSystem::Instance && !car->GetComponent<vehicle::ProvingDriver>()) {
    // Reached only without autopilot, when there is no InputSystem and the car has no
    // ProvingDriver yet, so a second one is not added.
    car->sceneObject().AddComponent<vehicle::ProvingDriver>();
  }
  racers_.clear();
  for (const auto& r : race_->cars) racers_.push_back(Racer{r});
  // This is the world's clock, so the race limit and the run-out count simulated seconds.
  raceStart_ = world.time().time();
  engine::Log::Info("race {}: {} racers on scene \"{}\"", mapId_, racers_.size(), scene_);
  phase_ = Phase::Racing;
}

void RaceRunner::BeginFrame(engine::World& world) {
  // Without this wait NextMap would find no map manager, use up the map and report it as missing.
  if (phase_ == Phase::WaitFrontEnd && game::GameContext::gameContext && game::MapManager::Instance)
    NextMap(world);
  else if (phase_ == Phase::Starting)
    Start(world);
}

void RaceRunner::Track(engine::World& world) {
  // After the settlement the race no longer ranks anyone: the runner goes on timing the
  // rivals still racing, on the same even frames.
  bool runOut = phase_ == Phase::RunOut && world.time().frameCount() % 2 == 0;
  for (Racer& r : racers_) {
    game::VPC_AICarController* racer = r.racer.get();
    if (!racer || r.finished) continue;
    if (runOut && racer->starttime) {
      if (race_->isForward)
        racer->CalculateForwardDis();
      else
        racer->CalculateBackDis();
    }
    // Both conditions are needed: a racer at lap 3 of 3 whose starttime is still set is not
    // finished yet.
    if (!r.finished && racer->lap >= racer->lapCount && !racer->starttime) {
      r.finished = true;
      // The player's time comes from the race's own total, a rival's from its controller.
      r.finishTime = racer->isPlayer ? race_->alltime : racer->alltime;
    }
  }
}

void RaceRunner::AfterLateUpdate(engine::World& world) {
  if (phase_ != Phase::Racing && phase_ != Phase::RunOut) return;
  if (!race_) return;
  // Tracking comes first so that a racer finishing on the settling frame is already latched when
  // the run-out test below looks at it.
  Track(world);
  double now = world.time().time();
  if (phase_ == Phase::Racing) {
    if (!options_.headless && !options_.autopilot) {
      engine::Input* input = world.Service<engine::Input>();
      if (!input) input = world.GetSystem<engine::Input>();
      if (input && input->GetKeyDown("n")) race_->UseFullInGame();
      if (input && input->GetKeyDown("b")) race_->UseFullInGame(true);
    }
    if (race_->over) {
      settledAt_ = now;
      // The block below runs in this same frame, so a windowed race is reported as soon as it
      // settles.
      phase_ = Phase::RunOut;
    } else if (now - raceStart_ > kRaceLimit) {
      Fail(world, "the race did not finish in " + std::to_string(int(kRaceLimit)) + " s");
      // Moves on at once instead of waiting for the next BeginFrame.
      NextMap(world);
      return;
    }
  }
  if (phase_ == Phase::RunOut) {
    // Racers that are gone or inactive count as done, or the run-out would wait its full time for
    // them.
    bool all = std::all_of(racers_.begin(), racers_.end(), [](const Racer& r) {
      auto* racer = r.racer.get();
      return r.finished || !racer || !racer->sceneObject().activeInHierarchy();
    });
    // A race settled after 100 s gives the rivals 60 s, since half is only 50; one settled after
    // 300 s gives them 150 s.
    double runOut = std::max(kRunOut, kRunOutShare * (settledAt_ - raceStart_));
    if (all || now - settledAt_ > runOut || !options_.headless) {
      Report(world, nullptr);
      race_.reset();
      phase_ = Phase::WaitFrontEnd;
      // A played race stays on screen, and so does the one a script goes on to read.
      if (!options_.headless || options_.stay) phase_ = Phase::Done;
    }
  }
}

void RaceRunner::Report(engine::World& world, const char* error) {
  nlohmann::ordered_json line;
  // A settled race supplies the first fields of the line. Otherwise line starts as null and
  // becomes an object at the first assignment below, so a race that failed before settling carries
  // just the runner's own fields.
  if (race_ && race_->over) line = nlohmann::ordered_json::parse(race_->result().ToJson());
  line["currentmapid"] = mapId_;
  line["scene"] = scene_;
  if (error) line["error"] = error;
  nlohmann::ordered_json racers = nlohmann::ordered_json::array();
  for (const Racer& r : racers_) {
    const game::VPC_AICarController* racer = r.racer.get();
    if (!racer) continue;
    racers.push_back({{"racername", racer->racername},
                      {"carname", racer->carname},
                      {"isPlayer", racer->isPlayer},
                      {"finished", r.finished},
                      {"finishTime", r.finishTime},
                      {"lap", racer->lap},
                      {"longestStuck", racer->longestStuck},
                      {"recoveries", racer->recoveries},
                      {"crashes", racer->crashes},
                      {"offRoad", racer->offRoadMetres},
                      {"longestOffRoad", racer->longestOffRoad}});
  }
  line["racers"] = racers;
  line["simSeconds"] = world.time().time() - raceStart_;
  // dump() without an indent keeps the result on one line, and endl flushes it so that a reader
  // gets each race as it ends.
  std::cout << line.dump() << std::endl;
}
