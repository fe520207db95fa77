// A whole race headless with the race screens on: the HUD, the mini-map with every racer's
// marker, the rivals' name tags and the driving input. Map 3 of the map sheet by default
// (an elimination race, so its countdown and "OUT" notices run too), the player on
// autopilot. Prints the heap allocations of each steady race frame, how much of the HUD
// was at work, and the CPU cost of its per-frame parts.
//   bench_hud [--map N] [--seed S]
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/CountingAllocator.h"
#include "bench/HeadlessRace.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/race/GameControll.h"
#include "game/race/hud/GameInfoView.h"
#include "game/race/hud/MiniMap.h"
#include "game/race/hud/NameTags.h"
#include "game/race/hud/UIFollowTarget.h"
#include "game/race/input/InputSystem.h"

int main(int argc, char** argv) {
  int map = 3;
  std::uint64_t seed = 1;
  {
    CLI::App cli("race HUD benchmark");
    cli.add_option("--map", map, "map of the map sheet");
    cli.add_option("--seed", seed, "seed of the race");
    CLI11_PARSE(cli, argc, argv);
  }
  engine::Log::SetLevel(engine::LogLevel::Warning);
  HeadlessRace race("bench_hud", map, seed);
  if (!race.Start()) return 1;
  engine::World* world = &race.world();

  const double dt = 1.0 / 60.0;
  // One entry per steady frame, counting the world step alone; the repeated HUD parts go to
  // partAllocs, so the two never mix.
  std::vector<std::int64_t> frameAllocs;
  std::int64_t partAllocs = 0;
  double partCpu = 0.0;
  long eventAllocFrames = 0;
  long steadyFrames = 0, tagFrames = 0, tagsShown = 0, mostTags = 0;
  std::size_t markers = 0;
  bool started = false;
  double startedAt = 0.0;
  game::NameTags* tags = nullptr;
  std::vector<game::UIFollowTarget*> followers;
  // The cap ends a race that never finishes: 200000 frames of 1/60 s are about 55 simulated
  // minutes.
  for (int frame = 0; frame < 200000 && !world->quitRequested(); ++frame) {
    game::GameControll* gc = game::GameControll::Current();
    const bool racing = gc && gc->start && !gc->over;
    if (racing && !started) {
      started = true;
      startedAt = world->time().time();
    }
    // The first 3 s of racing are left out. With startedAt at 12.0 s, measuring begins at the
    // first frame whose time before the step is past 15.0 s.
    const bool steady = racing && started && world->time().time() - startedAt > 3.0;
    // Taken before the step and compared after it, to tell whether the rank, the lap or the number
    // of cars still racing changed within this frame.
    const int rankBefore = gc ? gc->rankTemp : 0, lapBefore = gc ? gc->lapTemp : 0;
    const std::size_t inRaceBefore = gc ? gc->activeCars.size() : 0;
    gAllocations = 0;
    gCounting = steady;
    world->Step(dt);
    gCounting = false;
    const bool event = gc && (gc->rankTemp != rankBefore || gc->lapTemp != lapBefore ||
                              gc->activeCars.size() != inRaceBefore);
    if (!steady) {
      // The step that ends the race began as a steady one and is still measured. The next pass
      // finds over set, runs one more step uncounted and leaves here.
      if (gc && gc->over) break;
      continue;
    }
    frameAllocs.push_back(gAllocations.load());
    // Adds 1 only when the frame both allocated and saw such a change, so the report can tell
    // these frames from allocations without a visible cause.
    if (gAllocations.load() > 0) eventAllocFrames += event;
    ++steadyFrames;

    // The HUD's per-frame parts once more, timed and counted on their own.
    auto* mini = game::MiniMap::Instance.get();
    auto* hud = game::GameInfoView::Instance.get();
    auto* input = game::InputSystem::Instance.get();
    // Looked up until found, then kept for the rest of the run; the search stays outside the timed
    // section below.
    if (!tags)
      if (auto* o = world->Find("GameInfoView//NameTags")) {
        tags = o->GetComponent<game::NameTags>();
        o->GetComponentsInChildren(followers, true);
      }
    // The step's count is already stored in frameAllocs, so the counter can start again from zero
    // for the parts.
    gAllocations = 0;
    gCounting = true;
    const double t0 = HeadlessRace::CpuSeconds();
    // These calls repeat work on top of the finished step. They run on the state it left behind,
    // and their cost is not part of the frame's own figures.
    if (tags) tags->LateUpdate();
    if (mini) mini->MyFixedUpdate();
    if (hud) hud->SetClock(gc->minute, gc->second, int(gc->millisecond * 100.f), 123);
    if (input) input->Drive(world->Service<engine::Input>(), 0.f);
    partCpu += HeadlessRace::CpuSeconds() - t0;
    gCounting = false;
    partAllocs += gAllocations.load();

    long shown = 0;
    for (auto* f : followers) shown += f->shown();
    tagFrames += shown > 0;
    tagsShown += shown;
    mostTags = std::max(mostTags, shown);
    // Keeps the highest number seen, as the count may differ from frame to frame.
    if (mini) markers = std::max(markers, mini->markers.size());
  }
  game::GameControll* gc = game::GameControll::Current();
  // Requiring at least one steady frame also keeps the divisions below from dividing by zero.
  if (!gc || !gc->over || steadyFrames == 0) {
    std::fprintf(stderr, "bench_hud: the race did not run to its end\n");
    return 1;
  }
  std::int64_t most = 0, sum = 0, with = 0;
  // Four frames with 0, 0, 4 and 2 allocations give 4 at most, 1.5 on average and 2 of 4 frames
  // that allocate.
  for (auto a : frameAllocs) {
    most = std::max(most, a);
    sum += a;
    with += a > 0;
  }
  std::printf("race: map %d, %zu cars, %ld steady frames with the HUD\n", map, gc->cars.size(),
              steadyFrames);
  std::printf(
      "allocations per steady frame: %lld at most, %.3f on average, %lld of %zu frames allocate "
      "(%ld of them on a change of rank, lap or racers left)\n",
      (long long)most, double(sum) / double(frameAllocs.size()), (long long)with,
      frameAllocs.size(), eventAllocFrames);
  std::printf(
      "mini-map: %zu moving markers; name tags: %.2f shown per frame, %ld at most, on %.0f%% "
      "of frames\n",
      markers, double(tagsShown) / double(steadyFrames), mostTags,
      100.0 * double(tagFrames) / double(steadyFrames));
  // The time is a mean while the allocations are a total: 0.02 CPU seconds over 4000 steady frames
  // print as 5.00 us.
  std::printf(
      "HUD parts (tags, map refresh, clock, driving input): %.2f us per frame, %lld "
      "allocations in all\n",
      partCpu / double(steadyFrames) * 1e6, (long long)partAllocs);

  return 0;
}
