#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}  // namespace CLI

namespace engine {
class World;
class Prefs;
class Resources;
}  // namespace engine

// What the command line and the platform give every module.
struct AppContext {
  engine::World* world = nullptr;
  engine::Prefs* prefs = nullptr;
  engine::Resources* resources = nullptr;
  bool headless = false;
  std::string dataDir;
  std::string assetsDir;
  std::string scene;  // --scene, empty for the front end
  std::int64_t frames = -1;
  double dt = 1.0 / 60.0;
  // Frames a second a windowed run waits for (0: never waits); set by the render module.
  double maxFps = 0.0;
  // Exit code when an Install fails: 1, or 2 when the command line asked for the impossible.
  int startupExit = 1;
};

// One module of the program: it adds its command-line options, then wires its systems,
// components and services into the world. Modules install in the order of MakeModules().
class AppModule {
 public:
  virtual ~AppModule() = default;
  virtual const char* name() const = 0;
  virtual void AddOptions(CLI::App& /*cli*/) {}
  // After parsing, with the world and resources: checks this module's values against the
  // assets (e.g. a car id against the car sheet) and may complete their help texts. Returns
  // false after logging why (bad usage: exit 2).
  virtual bool CheckOptions(AppContext&) { return true; }
  // Returns false (after logging why) to stop start-up with a non-zero exit.
  virtual bool Install(AppContext& context) = 0;
  // A module that handles the run itself (e.g. --check-data) returns its exit code. Called
  // before any Install, with the world and resources but no preferences (context.prefs null).
  virtual std::optional<int> RunInstead(AppContext&) { return std::nullopt; }
  virtual void Shutdown(AppContext&) {}
};

// Every module of the program, in install order (app/Modules.cpp: one line per module).
std::vector<std::unique_ptr<AppModule>> MakeModules();
