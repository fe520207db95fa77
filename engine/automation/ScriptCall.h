#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/automation/ScriptLine.h"

namespace engine {

class World;
class ScriptRunner;

enum class ScriptStatus {
  Done,     // go on with the next line, in this frame
  Running,  // call again next frame (after LateUpdate)
  Failed,   // stop the script: the message was recorded with Fail()
};

// What a command handler sees: its arguments (the words after the command's name), the
// world, and scratch state kept while it runs over several frames.
class ScriptCall {
 public:
  ScriptCall(World& world, ScriptRunner& runner, const ScriptLine& line, std::size_t firstArg);

  World& world() const { return *world_; }
  ScriptRunner& runner() const { return *runner_; }
  int lineNumber() const { return line_->number; }
  // The command's name as written ("frames", "expect pref").
  std::string name() const;

  std::size_t argCount() const { return line_->tokens.size() - firstArg_; }
  std::string_view arg(std::size_t i) const { return line_->tokens[firstArg_ + i].text; }
  bool quoted(std::size_t i) const { return line_->tokens[firstArg_ + i].quoted; }
  // The arguments from `from` on, joined by single spaces.
  std::string JoinArgs(std::size_t from = 0) const;

  // True the first time the handler runs for this line.
  bool first() const { return first_; }
  // Scratch kept between the frames of one running command (a target frame, a deadline).
  std::int64_t& counter() { return counter_; }
  double& deadline() { return deadline_; }

  // `text` as a script would write it: in double quotes, `"` and `\` escaped.
  static std::string Quote(std::string_view text);

  // Records the failure ("expected ..., found ...") and returns Failed.
  ScriptStatus Fail(std::string message);
  const std::string& failure() const { return failure_; }

  // Argument checks that record a failure when they return false.
  bool ArgCount(std::size_t min, std::size_t max);
  bool IntArg(std::size_t i, std::int64_t& out);
  // A finite number.
  bool NumberArg(std::size_t i, double& out);

 private:
  friend class ScriptRunner;
  World* world_;
  ScriptRunner* runner_;
  const ScriptLine* line_;
  std::size_t firstArg_;
  bool first_ = true;
  std::int64_t counter_ = 0;
  double deadline_ = 0.0;
  std::string failure_;
};

}  // namespace engine
