#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"

namespace game {
class GameControll;
}

// Runs whole races without the front end's screens: for each map in turn it selects the map
// and the car, loads the race scene, starts the race at once (no intro) and, when the race is
// settled, prints the result as one JSON line on standard output. With `autopilot` the
// player's car is driven by its AI driver; otherwise by the keyboard (arrows, Space to drift,
// N for the tank nitro, B for a bottle). After the settlement it lets the rivals finish (up to
// a minute more, or half the race's time if longer) so that every racer's finishing time is known.
class RaceRunner : public engine::System {
 public:
  struct Options {
    std::vector<int> maps;  // map ids, raced in this order
    bool all = false;       // every map of the map sheet instead
    int car = 0;
    bool autopilot = false;
    bool headless = true;
    bool stay = false;  // a script drives the game: the last race stays for it to read
  };
  explicit RaceRunner(Options options);
  ~RaceRunner() override;

  void BeginFrame(engine::World& world) override;
  void AfterLateUpdate(engine::World& world) override;
  void SceneActivated(engine::World& world) override;

  // 0 when every race finished, 1 otherwise.
  int exitCode() const { return failed_ ? 1 : 0; }

 private:
  enum class Phase { WaitFrontEnd, Loading, Starting, Racing, RunOut, Done };
  struct Racer;

  void NextMap(engine::World& world);
  void Start(engine::World& world);
  void Track(engine::World& world);
  void Report(engine::World& world, const char* error);
  void Fail(engine::World& world, const std::string& error);

  Options options_;
  Phase phase_ = Phase::WaitFrontEnd;
  std::size_t next_ = 0;
  int mapId_ = -1;
  std::string scene_;
  std::shared_ptr<game::GameControll> race_;
  std::vector<Racer> racers_;
  double raceStart_ = 0.0;
  double settledAt_ = 0.0;
  bool failed_ = false;
  std::uint64_t baseSeed_ = 0;  // the run's seed, before the races reseed per map
  bool seeded_ = false;
};
