#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/automation/ScriptCall.h"
#include "engine/core/System.h"

namespace engine {

// Runs a line-based automation script against the world, one step per frame after
// LateUpdate. Commands come from a table: modules add theirs with AddCommand ("click",
// "expect text" ...). A failed expectation, an unknown command or a bad argument logs
// "script FILE:LINE: ..." and quits with exit code 1; the end of the script quits with 0
// unless told to keep running.
class ScriptRunner : public System {
 public:
  using Handler = std::function<ScriptStatus(ScriptCall&)>;

  // Reads and parses a script; null with `error` set ("script FILE:LINE: ...") when the
  // file cannot be read or is malformed. The built-in commands are already registered, and
  // log lines are watched from here on (for "expect log").
  static std::unique_ptr<ScriptRunner> FromFile(const std::string& path, std::string& error);
  static std::unique_ptr<ScriptRunner> FromText(std::string_view text, std::string file,
                                                std::string& error);
  ~ScriptRunner() override;

  // `name` is one word ("frames") or two ("expect pref"); the longer match wins.
  void AddCommand(std::string name, Handler handler);
  bool HasCommand(std::string_view name) const;

  // Keep the program running when the script reaches its end.
  void SetKeepRunning(bool keepRunning);

  const std::string& file() const;
  bool finished() const;
  bool failed() const;
  // The line being run or next to run; 0 once the script has ended (finished or failed).
  // A program that stops while this is not 0 stopped the script short.
  int currentLine() const;
  // The full failure line, empty while none.
  const std::string& failure() const;
  // Whether a log line containing `text` was written since the runner was made.
  bool LoggedSinceStart(std::string_view text) const;

  void AfterLateUpdate(World& world) override;

 private:
  ScriptRunner();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
