/*
 * Runs the program from the command line to the exit code. Run collects options from App and the
 * modules, parses and checks them, builds the world and resources, and only then takes the data
 * folder, opens the log and preferences, installs the modules and loads the first scene. Loop then
 * steps the world until a quit, a signal or the frame limit. The stages share context_, which
 * fills up on the way: modules see the world and resources from CheckOptions on, but the
 * preferences only from Install. The destructor takes things down in an order that the raw
 * pointers held by the world depend on.
 */
#include "app/App.h"

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <sstream>
#include <thread>

#include "app/CliValues.h"
#include "app/StopSignal.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsRetry.h"
#include "engine/resources/Resources.h"

namespace fs = std::filesystem;

namespace {

// A variable that is set but empty counts as unset. With XDG_DATA_HOME unset and HOME=/home/me the
// result is /home/me/.local/share/nitro-streets.
std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return (fs::path(xdg) / "nitro-streets").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (fs::path(home) / ".local/share/nitro-streets").string();
  return (fs::current_path() / "nitro-streets-data").string();
}

// One of the two folders is enough. The error_code overloads turn a missing or unreadable path
// into false instead of an exception.
bool LooksLikeAssets(const fs::path& dir) {
  std::error_code ec;
  return fs::is_directory(dir / "scenes", ec) || fs::is_directory(dir / "data", ec);
}

// NS_ASSETS_DIR is returned without a look at the folder; a wrong value is caught by the assets
// check in Run. The folders near the executable come before the current directory, so the result
// does not normally depend on where the program is started from.
std::string DefaultAssetsDir() {
  if (const char* env = std::getenv("NS_ASSETS_DIR"); env && *env) return env;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // The first match wins. For a program in /usr/bin the last candidate is
    // /usr/bin/../share/nitro-streets/assets, which weakly_canonical shortens to
    // /usr/share/nitro-streets/assets.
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
  // The rename replaces an older prev file, so one earlier log is kept. It has to come before
  // SetFile, or the new run would write to the file that is to be kept.
  if (fs::exists(log, ec)) fs::rename(log, fs::path(dataDir) / "nitro-streets.prev.log", ec);
  if (!engine::Log::SetFile(log.string()))
    engine::Log::Warn("cannot write the log file {}", log.string());
}

// The scenes of an assets folder, by name.
std::vector<std::string> SceneNames(const std::string& assetsDir) {
  std::vector<std::string> names;
  std::error_code ec;
  // A scenes folder that cannot be opened gives an empty list. Directory order is unspecified,
  // hence the sort below.
  for (const auto& e : fs::directory_iterator(fs::path(assetsDir) / "scenes", ec))
    if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// --help: every flag in plain words, then what the exit codes mean.
void PrintHelp(const CLI::App& cli, std::ostream& out) {
  out << cli.get_description() << "\n\nUsage: nitro-streets [options]\n\nOptions:\n";
  for (const CLI::Option* opt : cli.get_options()) {
    std::string names;
    for (const std::string& n : opt->get_snames()) names += (names.empty() ? "-" : ", -") + n;
    for (const std::string& n : opt->get_lnames()) names += (names.empty() ? "--" : ", --") + n;
    // A type size of 0 marks a plain flag, which takes no value and so shows no type name.
    if (opt->get_type_size() != 0) names += " " + opt->get_type_name();
    out << "  " << names;
    // The text in a column from 30, wrapped at 100.
    constexpr std::size_t kColumn = 30, kWidth = 100;
    std::size_t col = names.size() + 2;
    // At least one space must separate the names from the text, and kColumn - col below is
    // unsigned and must not wrap. "-h, --help" has 10 characters, so col is 12 and 18 spaces
    // follow; names of 27 characters or more get a line of their own.
    if (col + 1 >= kColumn) {
      out << "\n";
      col = 0;
    }
    out << std::string(kColumn - col, ' ');
    col = kColumn;
    std::istringstream words(opt->get_description());
    std::string word;
    bool firstWord = true;
    while (words >> word) {
      // The 1 is the space before the word. At column 95 a word of 4 letters still fits (100), one
      // of 5 moves to the next line.
      if (!firstWord && col + 1 + word.size() > kWidth) {
        out << "\n" << std::string(kColumn, ' ');
        col = kColumn;
      } else if (!firstWord) {
        out << ' ';
        ++col;
      }
      out << word;
      col += word.size();
      firstWord = false;
    }
    out << "\n";
  }
  out << "\nExit codes:\n"
         "  0    success (--check-data: the data is sound)\n"
         "  1    a failed check or script (a data fault, a false expectation, a start-up "
         "failure)\n"
         "  2    bad usage or a missing file (an unknown flag, a bad value, no display)\n"
         "  130  stopped by Ctrl-C (SIGINT); 143 stopped by SIGTERM\n";
}

}  // namespace

// Defined here, like the destructor, because the header only forward-declares the types its
// unique_ptr members own, and they must be complete at this point.
App::App() : folderLock_(std::make_unique<engine::DataFolderLock>()) {}

// Shutdown runs in reverse install order and on every module made, even when Run returned before
// any Install, for example after --version. A Shutdown must therefore cope with a null
// context_.world and with work that was never set up.
App::~App() {
  // Modules may hold pieces of the world: they go first, then the world, then services.
  for (auto it = modules_.rbegin(); it != modules_.rend(); ++it) (*it)->Shutdown(context_);
  // The module objects outlive the world because it was given raw pointers to their members, such
  // as the options of GameModule. Resources and preferences wait for the same reason. folderLock_
  // goes after this body, so the lock object outlives the preferences.
  world_.reset();
  modules_.clear();
  resources_.reset();
  prefs_.reset();
  engine::Log::SetFile("");
}

int App::Run(int argc, char** argv) {
  // Comes first so that a signal during start-up is still seen by Loop, which tests for one before
  // its first step.
  StopSignal::Install();
  CLI::App cli{"Nitro Streets: street racing with drift handling, nitro and AI rivals."};
  cli.set_help_flag();  // our own --help below, in plain words
  cli.set_version_flag("--version", std::string("nitro-streets ") + NS_VERSION,
                       "Print the version and exit");
  bool help = false;
  cli.add_flag("-h,--help", help, "Print this help and exit");
  std::string logLevel = "info";
  std::string now;
  std::uint64_t seed = 0;
  bool seedGiven = false;
  // The defaults must be in place before the options are added, since the help texts below quote
  // them. Parsing overwrites them only when the option is given.
  context_.dataDir = DefaultDataDir();
  context_.assetsDir = DefaultAssetsDir();
  cli.add_flag("--headless", context_.headless,
               "Run without a window, GL or audio device; frames take --dt each and never wait");
  cli.add_option("--frames", context_.frames, "Stop after N frames (0 or more)")
      ->check(CliValues::Whole(0, std::numeric_limits<std::int64_t>::max()))
      ->type_name("N");
  cli.add_option("--dt", context_.dt,
                 "Frame time of headless runs in seconds, above 0 and at most 1 (default 1/60)")
      ->check(CliValues::Number(0.0, 1.0, true))
      ->type_name("SECONDS");
  cli.add_option_function<std::uint64_t>(
         "--seed",
         [&](const std::uint64_t& v) {
           // 0 is a valid seed, so a separate flag has to tell "--seed 0" from no seed at all.
           seed = v;
           seedGiven = true;
         },
         "Seed of the game's random generator, for reproducible runs (0 to 2^64-1)")
      ->check(CliValues::Seed())
      ->type_name("N");
  cli.add_option("--data-dir", context_.dataDir,
                 "Folder for saves and logs (default " + context_.dataDir + ")")
      ->type_name("DIR");
  cli.add_option("--assets-dir", context_.assetsDir,
                 "Folder of the game's assets (default " + context_.assetsDir + ")")
      ->type_name("DIR");
  cli.add_option("--now", now, "Start the local clock at this time (daily gifts, tests)")
      ->type_name("YYYY-MM-DDTHH:MM:SS");
  cli.add_option("--scene", context_.scene, "Start in this scene instead of the front end")
      ->type_name("NAME");
  cli.add_option("--log-level", logLevel,
                 "How much to log: debug, info (default), warning, "
                 "error or off")
      ->type_name("LEVEL");

  // Modules add their options before parsing, or the parser would refuse their flags as unknown.
  // The world does not exist yet at this point.
  modules_ = MakeModules();
  for (auto& m : modules_) m->AddOptions(cli);

  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& e) {
    // CLI::Success derives from CLI::ParseError, so this handler has to stand before the general
    // one.
    return cli.exit(e);  // --version
  } catch (const CLI::ParseError& e) {
    std::cerr << "nitro-streets: " << e.what() << "\n"
              << "Run 'nitro-streets --help' for the options.\n";
    return 2;
  }

  engine::LogLevel level;
  if (!engine::Log::ParseLevel(logLevel, level)) {
    engine::Log::Error("--log-level: unknown level '{}' (debug, info, warning, error or off)",
                       logLevel);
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
  // Help is let through without assets, so it can be read even when the folder is not found.
  if (!help && !LooksLikeAssets(context_.assetsDir)) {
    engine::Log::Error(
        "no assets folder at {} (--assets-dir names the folder holding "
        "scenes/ and data/)",
        context_.assetsDir);
    return 2;
  }

  engine::WorldOptions options;
  options.assetsDir = context_.assetsDir;
  options.headless = context_.headless;
  // random_device yields 32 bits a call, so two draws fill the seed, the first in the high half: 1
  // and 2 give 0x0000000100000002.
  options.seed =
      seedGiven ? seed : std::uint64_t(std::random_device{}()) << 32 | std::random_device{}();
  world_ = std::make_unique<engine::World>(options);
  if (start) world_->clock().Inject(*start, 0.0);
  resources_ = std::make_unique<engine::Resources>(context_.assetsDir);
  world_->Provide<engine::Resources>(resources_.get());
  context_.world = world_.get();
  context_.resources = resources_.get();

  if (help) {
    // Modules complete their texts from the assets (the car sheet's ids); a bad value does
    // not hide the help.
    const engine::LogLevel quiet = engine::LogLevel::Off;
    engine::Log::SetLevel(quiet);
    for (auto& m : modules_) m->CheckOptions(context_);
    engine::Log::SetLevel(level);
    PrintHelp(cli, std::cout);
    return 0;
  }
  if (!context_.scene.empty() && !world_->SceneExists(context_.scene)) {
    engine::Log::Error("--scene {}: no such scene; the scenes are {}", context_.scene,
                       CliValues::List(SceneNames(context_.assetsDir), "and"));
    return 2;
  }
  for (auto& m : modules_)
    if (!m->CheckOptions(context_)) return 2;

  // A module that answers instead of playing (--check-data) runs before anything opens a
  // window or touches the player's saves.
  for (auto& m : modules_)
    if (auto code = m->RunInstead(context_)) return *code;

  std::error_code ec;
  fs::create_directories(context_.dataDir, ec);
  // A folder that already exists is no error for create_directories, so ec stays clear on later
  // runs.
  if (ec || !fs::is_directory(context_.dataDir, ec)) {
    engine::Log::Error("cannot use the data folder {}: {}", context_.dataDir,
                       ec ? ec.message() : "not a folder");
    return 2;
  }
  {
    // One program per data folder: a second one would lose the first one's updates.
    std::string error;
    // Taken before OpenLogFile, which would otherwise rename the log of the program already
    // running. A Failed result only warns, and the run goes on without the lock.
    auto locked = folderLock_->Take(context_.dataDir, error);
    if (locked == engine::DataFolderLock::Result::HeldElsewhere) {
      engine::Log::Error("Nitro Streets is already running with this data folder ({})",
                         context_.dataDir);
      return 2;
    }
    if (locked == engine::DataFolderLock::Result::Failed)
      engine::Log::Warn("the data folder is not locked: {}", error);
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
      // A module that sets startupExit to 2 has its own message stand alone; with 1 the module's
      // name is added.
      if (context_.startupExit == 1)
        engine::Log::Error("start-up stopped by module '{}'", m->name());
      return context_.startupExit;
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

// The exit code comes from the world, but a signal overrides it, and an unfinished script turns a
// 0 into 1 while leaving other codes alone.
int App::Loop() {
  using Clock = std::chrono::steady_clock;
  engine::World& world = *world_;
  // Windowed runs wait for the frame's share of a second (the display's rate unless set);
  // headless runs never wait.
  const bool capped = !context_.headless && context_.maxFps > 0.0;
  // maxFps is read once, after the modules are installed, so a later change has no effect. 60
  // gives a period of about 16.7 ms.
  const auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(capped ? 1.0 / context_.maxFps : 0.0));
  auto last = Clock::now();
  auto deadline = last;
  bool first = true;
  while (!world.quitRequested() && !StopSignal::received()) {
    // Tested before the step, so "--frames 0" steps nothing. The default of -1 means no limit.
    if (context_.frames >= 0 && std::int64_t(world.time().frameCount()) >= context_.frames) break;
    double dt = context_.dt;
    if (!context_.headless) {
      auto now = Clock::now();
      if (capped && !first) {
        // Deadlines a period apart; a late frame starts the count again rather than
        // rushing the next ones.
        deadline += period;
        // With a period of 16 ms and a last deadline at 100, the next is 116. A frame ready at 110
        // sleeps until then; one ready at 130 goes at once, and the next deadline is 146.
        if (deadline < now) deadline = now;
        std::this_thread::sleep_until(deadline);
        now = Clock::now();
      }
      // Measured after the sleep, so dt includes the wait. The first frame has no predecessor and
      // takes the configured dt, which keeps loading time out of the simulation.
      dt = first ? context_.dt : std::chrono::duration<double>(now - last).count();
      last = now;
      if (first) deadline = now;
      first = false;
    }
    world.Step(dt);
  }
  if (prefs_) prefs_->Flush();
  int code = world.exitCode();
  if (const int signal = StopSignal::received()) {
    code = StopSignal::ExitCode(signal);
    engine::Log::Info("stopped by {}", signal == SIGINT ? "SIGINT (Ctrl-C)" : "SIGTERM");
  } else if (auto* r = world.GetSystem<engine::ScriptRunner>();
             r && r->currentLine() != 0 && code == 0) {
    // A script cut short by --frames or by the game quitting has not passed.
    engine::Log::Error("script {}:{}: the program stopped before the script ended", r->file(),
                       r->currentLine());
    code = 1;
  }
  engine::Log::Info("exit {} after {} frames", code, world.time().frameCount());
  return code;
}
