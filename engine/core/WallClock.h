#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local civil date and time (no zone: what the player's clock shows).
struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  // Seconds since 1970-01-01 00:00:00 in civil time.
  std::int64_t ToSeconds() const;
  static DateTime FromSeconds(std::int64_t seconds);
  // Days since 1970-01-01 of this date, for day-difference rules.
  std::int64_t DayNumber() const;
  // "YYYY-MM-DDTHH:MM:SS" (a space may stand for the T; seconds and time are optional).
  static std::optional<DateTime> Parse(std::string_view text);
  std::string ToString() const;
  int DayOfWeek() const;  // 0 = Sunday
  bool operator==(const DateTime&) const = default;
};

// The local wall clock. By default the system's local time; when a time is injected it
// starts there and advances with the engine's real clock, so day rules can be tested.
class WallClock {
 public:
  WallClock() = default;
  DateTime Now() const;
  std::int64_t NowSeconds() const { return Now().ToSeconds(); }

  // Pins the clock to `at` as of the real time `realtime` (the engine's real clock).
  void Inject(DateTime at, double realtime);
  // Moves an injected clock (or the system clock, by an offset) by seconds.
  void Advance(std::int64_t seconds);
  bool injected() const { return injected_; }
  // The engine's real clock, fed each frame by the world.
  void SetRealtime(double realtime) { realtime_ = realtime; }

 private:
  bool injected_ = false;
  std::int64_t base_ = 0;  // civil seconds at baseRealtime_
  double baseRealtime_ = 0.0;
  double realtime_ = 0.0;
  std::int64_t offset_ = 0;  // applied to the system clock
};

}  // namespace engine
