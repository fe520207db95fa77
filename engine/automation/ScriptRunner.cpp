/*
 * Loads a script, matches its lines to registered handlers and drives them from AfterLateUpdate.
 * FromFile reads the text and passes it to FromText, which parses it before a runner is made. The
 * first frame resolves the lines to handlers; after that, a command that reports Running is called
 * again next frame, while a completed one lets the next line start in the same frame. A failure,
 * the end of the script or a quit request stops the run for good.
 */
#include "engine/automation/ScriptRunner.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/automation/BuiltinCommands.h"
#include "engine/automation/ScriptParser.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Log lines since the script began. Shared with the log listener, which may still be
// running on another thread while the runner goes away.
struct LogHistory {
  std::mutex mutex;
  std::vector<std::string> lines;
};

}  // namespace

struct ScriptRunner::Impl {
  std::string file;
  std::vector<ScriptLine> lines;
  // Map nodes stay in place when names are added, so the pointers in `handlers` remain valid.
  std::map<std::string, Handler, std::less<>> commands;
  std::shared_ptr<LogHistory> history = std::make_shared<LogHistory>();
  Connection listener;
  bool keepRunning = false;

  // True while `handlers` and `firstArgs` reflect the command table; adding a command clears it.
  bool resolved = false;
  std::vector<const Handler*> handlers;  // per line
  std::vector<std::size_t> firstArgs;    // per line
  std::size_t next = 0;
  // Holds a value from a command's first call until it stops returning Running, so the same call
  // object serves all its frames.
  std::optional<ScriptCall> current;
  bool finished = false;
  bool failed = false;
  std::string failure;

  // The handler for a line and where its arguments start: two words before one.
  const Handler* Resolve(const ScriptLine& line, std::size_t& firstArg) const {
    // With "expect pref" registered, `expect pref x` matches two words and its arguments start at
    // index 2. `frames 10` first tries "frames 10", then falls back to "frames" with arguments
    // from index 1. A quoted word is never part of a name.
    const auto& t = line.tokens;
    if (t.empty() || t[0].quoted) return nullptr;
    if (t.size() >= 2 && !t[1].quoted) {
      auto it = commands.find(t[0].text + " " + t[1].text);
      if (it != commands.end()) {
        firstArg = 2;
        return &it->second;
      }
    }
    auto it = commands.find(t[0].text);
    if (it == commands.end()) return nullptr;
    firstArg = 1;
    return &it->second;
  }

  // `next` stays on the failing line, but the `failed` flag makes currentLine return 0 and later
  // frames do nothing.
  void Fail(World& world, int line, std::string_view message) {
    failed = true;
    failure = fmt::format("script {}:{}: {}", file, line, message);
    Log::Error("{}", failure);
    world.Quit(1);
  }
};

ScriptRunner::ScriptRunner() : impl_(std::make_unique<Impl>()) {
  // The listener captures its own shared_ptr and not `this`, so the history outlives the runner if
  // a log call is still in progress.
  std::shared_ptr<LogHistory> history = impl_->history;
  impl_->listener = Log::OnLine().Connect([history](LogLevel, std::string_view text) {
    std::lock_guard lock(history->mutex);
    history->lines.emplace_back(text);
  });
  AddBuiltinCommands(*this);
}

// Defined here because unique_ptr needs the complete Impl to delete it. Destroying Impl also
// disconnects the log listener.
ScriptRunner::~ScriptRunner() = default;

std::unique_ptr<ScriptRunner> ScriptRunner::FromFile(const std::string& path, std::string& error) {
  std::error_code ec;
  std::string text;
  // The error_code overload reports failure without throwing; a missing path or a directory gives
  // false and ends in the error below.
  bool ok = std::filesystem::is_regular_file(path, ec);
  if (ok) {
    // libstdc++ reports some read errors by throwing from the stream buffer.
    try {
      std::ifstream in(path, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      ok = in.is_open() && !in.bad();
    } catch (const std::exception&) {
      ok = false;
    }
  }
  if (!ok) {
    error = fmt::format("script {}: cannot read the file", path);
    return nullptr;
  }
  return FromText(text, path, error);
}

std::unique_ptr<ScriptRunner> ScriptRunner::FromText(std::string_view text, std::string file,
                                                     std::string& error) {
  std::vector<ScriptLine> lines;
  ScriptParser::Error parseError;
  if (!ScriptParser::Parse(text, lines, parseError)) {
    error = fmt::format("script {}:{}: {}", file, parseError.line, parseError.message);
    return nullptr;
  }
  // The constructor is private, which rules out make_unique. A script that fails to parse never
  // gets this far, so no listener is connected for it.
  std::unique_ptr<ScriptRunner> runner(new ScriptRunner());
  runner->impl_->file = std::move(file);
  runner->impl_->lines = std::move(lines);
  return runner;
}

void ScriptRunner::AddCommand(std::string name, Handler handler) {
  // A name already present gets the new handler. Clearing `resolved` makes the remaining lines be
  // matched again, as the longer name may now win.
  impl_->commands[std::move(name)] = std::move(handler);
  impl_->resolved = false;
}

bool ScriptRunner::HasCommand(std::string_view name) const {
  return impl_->commands.find(name) != impl_->commands.end();
}

void ScriptRunner::SetKeepRunning(bool keepRunning) {
  impl_->keepRunning = keepRunning;
}

const std::string& ScriptRunner::file() const {
  return impl_->file;
}
bool ScriptRunner::finished() const {
  return impl_->finished;
}
bool ScriptRunner::failed() const {
  return impl_->failed;
}
int ScriptRunner::currentLine() const {
  const Impl& s = *impl_;
  // A script that has not begun gives its first command's line; an empty one gives 0 even before
  // it is marked finished.
  if (s.finished || s.failed || s.next >= s.lines.size()) return 0;
  return s.lines[s.next].number;
}
const std::string& ScriptRunner::failure() const {
  return impl_->failure;
}

bool ScriptRunner::LoggedSinceStart(std::string_view text) const {
  std::lock_guard lock(impl_->history->mutex);
  for (const std::string& line : impl_->history->lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

void ScriptRunner::AfterLateUpdate(World& world) {
  Impl& s = *impl_;
  if (s.finished || s.failed) return;

  // Every name is checked before the first command runs, once all modules have added
  // theirs, so a misspelt command fails at once rather than minutes into a run.
  if (!s.resolved && !s.current) {
    s.handlers.assign(s.lines.size(), nullptr);
    s.firstArgs.assign(s.lines.size(), 1);
    for (std::size_t i = s.next; i < s.lines.size(); ++i) {
      s.handlers[i] = s.Resolve(s.lines[i], s.firstArgs[i]);
      if (!s.handlers[i]) {
        const ScriptLine& line = s.lines[i];
        std::string words = line.tokens[0].text;
        if (line.tokens[0].quoted) {
          s.Fail(world, line.number,
                 fmt::format("expected a command, found the string \"{}\"", words));
          return;
        }
        // Both words are shown, as Resolve tried them together: `expect foo` reports "expect foo",
        // not just "expect".
        if (line.tokens.size() > 1 && !line.tokens[1].quoted) words += " " + line.tokens[1].text;
        s.Fail(world, line.number, fmt::format("unknown command \"{}\"", words));
        return;
      }
    }
    s.resolved = true;
  }

  // An empty script skips the loop and finishes on its first frame.
  while (s.next < s.lines.size()) {
    const ScriptLine& line = s.lines[s.next];
    if (!s.current) {
      s.current.emplace(world, *this, line, s.firstArgs[s.next]);
      Log::Debug("script {}:{}: {}", s.file, line.number, s.current->name());
    }
    ScriptCall& call = *s.current;
    ScriptStatus status = (*s.handlers[s.next])(call);
    // Cleared after the first call, so a handler called again on later frames can be told from one
    // that is just starting.
    call.first_ = false;
    if (status == ScriptStatus::Failed) {
      // The message is read from the call, so this must come before `current` is reset.
      s.Fail(world, line.number,
             call.failure().empty() ? std::string("command failed") : call.failure());
      s.current.reset();
      return;
    }
    if (status == ScriptStatus::Running) return;
    s.current.reset();
    ++s.next;
    // Leaves before the final Quit(0), so a command that asked to quit gets no second request from
    // here, and the lines after it do not run.
    if (world.quitRequested()) {
      s.finished = true;
      return;
    }
  }

  s.finished = true;
  Log::Info("script {}: finished", s.file);
  if (!s.keepRunning) world.Quit(0);
}

}  // namespace engine
