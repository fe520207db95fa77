#include "engine/core/Log.h"

#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  LogLevel level = LogLevel::Info;
  bool toStderr = true;
  std::FILE* file = nullptr;
  int nextListener = 1;
  std::vector<std::pair<int, Log::Listener>> listeners;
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

int Log::AddListener(Listener listener) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextListener++;
  s.listeners.emplace_back(id, std::move(listener));
  return id;
}

void Log::RemoveListener(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  if (level < s.level || level == LogLevel::Off) return;
  std::vector<Listener> listeners;
  {
    std::lock_guard lock(s.mutex);
    if (s.toStderr)
      std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(text.size()), text.data());
    if (s.file) {
      std::fprintf(s.file, "[%s] %.*s\n", LevelName(level), int(text.size()), text.data());
      std::fflush(s.file);
    }
    for (auto& entry : s.listeners) listeners.push_back(entry.second);
  }
  // Listeners run outside the lock so that they may log themselves.
  for (auto& listener : listeners) listener(level, text);
}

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
