#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/sqlite/SqliteFile.h"

namespace {

namespace fs = std::filesystem;

// A save with `keys` entries (a real one has a few hundred: coins, cars, maps, settings).
std::string MakeSave(int keys) {
  std::string dir = (fs::temp_directory_path() / "ns-bench-prefs-XXXXXX").string();
  if (!mkdtemp(dir.data())) return {};
  engine::Log::SetStderr(false);
  engine::Prefs prefs(dir);
  prefs.BeginBatch();
  for (int i = 0; i < keys; ++i) prefs.SetString("STR_KEY" + std::to_string(i), "value of a key");
  prefs.EndBatch();
  return dir;
}

void Check(benchmark::State& state, engine::SqliteFile::Check check) {
  const std::string dir = MakeSave(int(state.range(0)));
  const std::string file = dir + "/prefs.db";
  for (auto _ : state) {
    std::string reason;
    benchmark::DoNotOptimize(engine::SqliteFile::Verify(file, check, {}, reason));
  }
  state.counters["file_kb"] = double(fs::file_size(file)) / 1024.0;
  fs::remove_all(dir);
}

// The cost of the check a start runs before the backup is refreshed, against the quick one.
void BM_QuickCheck(benchmark::State& state) {
  Check(state, engine::SqliteFile::Check::Quick);
}
void BM_IntegrityCheck(benchmark::State& state) {
  Check(state, engine::SqliteFile::Check::Full);
}
BENCHMARK(BM_QuickCheck)->Arg(400)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegrityCheck)->Arg(400)->Arg(20000)->Unit(benchmark::kMicrosecond);

// A whole clean start of the preferences: the checked open and the refresh of both backup
// generations (copy, sync, check of the copy and of the older backup, renames).
void BM_PrefsCleanStart(benchmark::State& state) {
  const std::string dir = MakeSave(int(state.range(0)));
  for (auto _ : state) {
    engine::Prefs prefs(dir);
    benchmark::DoNotOptimize(prefs.saved());
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_PrefsCleanStart)->Arg(400)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
