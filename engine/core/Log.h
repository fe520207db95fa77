#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

// The debug log. Lines go to stderr, to an optional file and to listeners (the automation
// runner watches them). Diagnostics only: game behaviour never depends on what is logged.
class Log {
 public:
  using LineSignal = Signal<LogLevel, std::string_view>;

  static void SetLevel(LogLevel level);
  static LogLevel Level();
  // Opens (appends to) a log file; an empty path closes it. Returns false if it cannot open.
  static bool SetFile(const std::string& path);
  static void SetStderr(bool enabled);
  // Every line written, from any thread. Listeners may log themselves (they see those
  // lines too); connect and disconnect from any thread.
  static LineSignal& OnLine();

  static void Write(LogLevel level, std::string_view text);
  static bool ParseLevel(std::string_view name, LogLevel& out);

  template <typename... Args>
  static void Debug(fmt::format_string<Args...> f, Args&&... args) {
    if (Level() <= LogLevel::Debug)
      Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Info(fmt::format_string<Args...> f, Args&&... args) {
    if (Level() <= LogLevel::Info)
      Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warn(fmt::format_string<Args...> f, Args&&... args) {
    if (Level() <= LogLevel::Warning)
      Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> f, Args&&... args) {
    if (Level() <= LogLevel::Error)
      Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
  }
};

}  // namespace engine
