#include "app/App.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsRetry.h"
#include "engine/resources/Resources.h"

namespace fs = std::filesystem;

namespace {

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return (fs::path(xdg) / "nitro-streets").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (fs::path(home) / ".local/share/nitro-streets").string();
  return (fs::current_path() / "nitro-streets-data").string();
}

bool LooksLikeAssets(const fs::path& dir) {
  std::error_code ec;
  return fs::is_directory(dir / "scenes", ec) || fs::is_directory(dir / "data", ec);
}

std::string DefaultAssetsDir() {
  if (const char* env = std::getenv("NS_ASSETS_DIR"); env && *env) return env;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (const fs::path& candidate :
         {exe.parent_path() / "assets", exe.parent_path() / "../assets",
          exe.parent_path() / "../../assets", exe.parent_path() / "../share/nitro-streets/assets"})
      if (LooksLikeAssets(candidate)) return fs::weakly_canonical(candidate, ec).string();
  }
  if (LooksLikeAssets("assets")) return fs::absolute("assets", ec).string();
  return NS_DEFAULT_ASSETS_DIR;
}

// Keeps the previous run's log beside the new one.
void OpenLogFile(const std::string& dataDir) {
  const fs::path log = fs::path(dataDir) / "nitro-streets.log";
  std::error_code ec;
  if (fs::exists(log, ec)) fs::rename(log, fs::path(dataDir) / "nitro-streets.prev.log", ec);
  if (!engine::Log::SetFile(log.string()))
    engine::Log::Warn("cannot write the log file {}", log.string());
}

}  // namespace

App::App() = default;

App::~App() {
  // Modules may hold pieces of the world: they go first, then the world, then services.
  for (auto it = modules_.rbegin(); it != modules_.rend(); ++it) (*it)->Shutdown(context_);
  world_.reset();
  modules_.clear();
  resources_.reset();
  prefs_.reset();
  engine::Log::SetFile("");
}

int App::Run(int argc, char** argv) {
  CLI::App cli{"Nitro Streets: street racing with drift handling, nitro and AI rivals."};
  cli.set_version_flag("--version", std::string("nitro-streets ") + NS_VERSION);
  std::string logLevel = "info";
  std::string now;
  std::uint64_t seed = 0;
  bool seedGiven = false;
  context_.dataDir = DefaultDataDir();
  context_.assetsDir = DefaultAssetsDir();
  cli.add_flag("--headless", context_.headless,
               "Run without a window, GL or audio device; frames take --dt each and never wait");
  cli.add_option("--frames", context_.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
  cli.add_option("--dt", context_.dt, "Frame time of headless runs in seconds (default 1/60)")
      ->check(CLI::Range(1e-4, 1.0));
  cli.add_option_function<std::uint64_t>(
         "--seed",
         [&](const std::uint64_t& v) {
           seed = v;
           seedGiven = true;
         },
         "Seed of the game's random generator")
      ->type_name("N");
  cli.add_option("--data-dir", context_.dataDir, "Folder for saves and logs")
      ->capture_default_str();
  cli.add_option("--assets-dir", context_.assetsDir, "Folder of the game's assets")
      ->capture_default_str();
  cli.add_option("--now", now, "Start the local clock at this time (YYYY-MM-DDTHH:MM:SS)");
  cli.add_option("--scene", context_.scene, "Start in this scene instead of the front end");
  cli.add_option("--log-level", logLevel, "debug, info, warning, error or off")
      ->capture_default_str();

  modules_ = MakeModules();
  for (auto& m : modules_) m->AddOptions(cli);

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }

  engine::LogLevel level;
  if (!engine::Log::ParseLevel(logLevel, level)) {
    engine::Log::Error("--log-level: unknown level '{}'", logLevel);
    return 2;
  }
  engine::Log::SetLevel(level);
  std::optional<engine::DateTime> start;
  if (!now.empty()) {
    start = engine::DateTime::Parse(now);
    if (!start) {
      engine::Log::Error("--now: '{}' is not a date and time (YYYY-MM-DDTHH:MM:SS)", now);
      return 2;
    }
  }

  engine::WorldOptions options;
  options.assetsDir = context_.assetsDir;
  options.headless = context_.headless;
  options.seed =
      seedGiven ? seed : std::uint64_t(std::random_device{}()) << 32 | std::random_device{}();
  world_ = std::make_unique<engine::World>(options);
  if (start) world_->clock().Inject(*start, 0.0);
  resources_ = std::make_unique<engine::Resources>(context_.assetsDir);
  world_->Provide<engine::Resources>(resources_.get());
  context_.world = world_.get();
  context_.resources = resources_.get();

  // A module that answers instead of playing (--check-data) runs before anything opens a
  // window or touches the player's saves.
  for (auto& m : modules_)
    if (auto code = m->RunInstead(context_)) return *code;

  std::error_code ec;
  fs::create_directories(context_.dataDir, ec);
  if (ec || !fs::is_directory(context_.dataDir, ec)) {
    engine::Log::Error("cannot use the data folder {}: {}", context_.dataDir,
                       ec ? ec.message() : "not a folder");
    return 2;
  }
  OpenLogFile(context_.dataDir);
  engine::Log::Info("nitro-streets {} data {} assets {}", NS_VERSION, context_.dataDir,
                    context_.assetsDir);
  prefs_ = std::make_unique<engine::Prefs>(context_.dataDir);
  world_->Provide<engine::Prefs>(prefs_.get());
  world_->AddSystem(std::make_unique<engine::PrefsRetry>(*prefs_));
  context_.prefs = prefs_.get();

  for (auto& m : modules_) {
    if (!m->Install(context_)) {
      engine::Log::Error("start-up stopped by module '{}'", m->name());
      return 1;
    }
  }

  if (!context_.scene.empty()) {
    if (!world_->LoadScene(context_.scene)) return 2;
  } else if (world_->SceneExists("Garage")) {
    world_->LoadScene("Garage");
  } else {
    engine::Log::Info("no front-end scene yet: running an empty scene");
  }
  return Loop();
}

int App::Loop() {
  using Clock = std::chrono::steady_clock;
  // Windowed runs never spin faster than this even without vsync.
  constexpr double kMinFrameSeconds = 1.0 / 240.0;
  engine::World& world = *world_;
  auto last = Clock::now();
  bool first = true;
  while (!world.quitRequested()) {
    if (context_.frames >= 0 && std::int64_t(world.time().frameCount()) >= context_.frames) break;
    double dt = context_.dt;
    if (!context_.headless) {
      auto now = Clock::now();
      dt = first ? context_.dt : std::chrono::duration<double>(now - last).count();
      if (!first && dt < kMinFrameSeconds) {
        std::this_thread::sleep_for(std::chrono::duration<double>(kMinFrameSeconds - dt));
        now = Clock::now();
        dt = std::chrono::duration<double>(now - last).count();
      }
      last = now;
      first = false;
    }
    world.Step(dt);
  }
  if (prefs_) prefs_->Flush();
  int code = world.exitCode();
  // A script cut short by --frames or by the game quitting has not passed.
  if (auto* r = world.GetSystem<engine::ScriptRunner>(); r && r->currentLine() != 0 && code == 0) {
    engine::Log::Error("script {}:{}: the program stopped before the script ended", r->file(),
                       r->currentLine());
    code = 1;
  }
  engine::Log::Info("exit {} after {} frames", code, world.time().frameCount());
  return code;
}
