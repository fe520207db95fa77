#include <CLI/CLI.hpp>
#include "app/AppModule.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

// --script FILE: the automation runner. Installed right after core, so that later modules
// find it and add their commands.
class AutomationModule : public AppModule {
 public:
  const char* name() const override { return "automation"; }

  void AddOptions(CLI::App& cli) override {
    // Read while parsing, so that "expect log" also sees the start-up lines.
    cli.add_option_function<std::string>(
           "--script",
           [this](const std::string& path) {
             runner_ = engine::ScriptRunner::FromFile(path, error_);
           },
           "Run an automation script against the game")
        ->type_name("FILE");
    cli.add_flag("--keep-running", keepRunning_, "Keep running after the script ends");
  }

  // An unreadable script is bad usage, refused before anything is saved.
  bool CheckOptions(AppContext&) override {
    if (error_.empty()) return true;
    engine::Log::Error("{}", error_);
    return false;
  }

  bool Install(AppContext& context) override {
    if (runner_) {
      runner_->SetKeepRunning(keepRunning_);
      context.world->AddSystem(std::move(runner_));
    }
    return true;
  }

 private:
  std::unique_ptr<engine::ScriptRunner> runner_;
  std::string error_;
  bool keepRunning_ = false;
};

}  // namespace

std::unique_ptr<AppModule> MakeAutomationModule() {
  return std::make_unique<AutomationModule>();
}
