/*
 * Drops lines below the current level and passes the rest to stderr, to an optional file and then
 * to the listeners. The functions share one state object, built on first use. Its mutex covers the
 * stream output and the switching of files, and is released before listeners run.
 */
#include "engine/core/Log.h"

#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  LogLevel level = LogLevel::Info;
  bool toStderr = true;
  std::FILE* file = nullptr;
  // Separate from `mutex` and recursive: a listener may log.
  std::recursive_mutex listenerGuard;
  Log::LineSignal lines;
  LogState() { lines.SetGuard(listenerGuard); }
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Off:
      break;
  }
  return "off";
}

}  // namespace

void Log::SetLevel(LogLevel level) {
  State().level = level;
}
LogLevel Log::Level() {
  return State().level;
}

bool Log::SetFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // The old file closes before the new one opens, so a failed open leaves no log file at all.
  if (s.file) {
    std::fclose(s.file);
    s.file = nullptr;
  }
  if (path.empty()) return true;
  s.file = std::fopen(path.c_str(), "a");
  return s.file != nullptr;
}

void Log::SetStderr(bool enabled) {
  State().toStderr = enabled;
}

Log::LineSignal& Log::OnLine() {
  return State().lines;
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  // Off is the highest value, so a threshold of Off rejects Debug to Error in the first test.
  if (level < s.level || level == LogLevel::Off) return;
  {
    std::lock_guard lock(s.mutex);
    if (s.toStderr)
      std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(text.size()), text.data());
    if (s.file) {
      std::fprintf(s.file, "[%s] %.*s\n", LevelName(level), int(text.size()), text.data());
      std::fflush(s.file);
    }
  }
  // Emitted outside the lock: `mutex` is not recursive, and a listener that logs would lock it
  // twice.
  s.lines.Emit(level, text);
}

// Matching is exact, so "Warn" fails, and `out` keeps its value on failure.
bool Log::ParseLevel(std::string_view name, LogLevel& out) {
  static constexpr std::pair<std::string_view, LogLevel> kNames[] = {
      {"debug", LogLevel::Debug},  {"info", LogLevel::Info},   {"warning", LogLevel::Warning},
      {"warn", LogLevel::Warning}, {"error", LogLevel::Error}, {"off", LogLevel::Off}};
  for (auto& [n, l] : kNames) {
    if (n == name) {
      out = l;
      return true;
    }
  }
  return false;
}

}  // namespace engine
