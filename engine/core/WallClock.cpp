/*
 * Converts between calendar fields and seconds since 1970, and tells the local time from one of
 * two sources. Date arithmetic goes through a day number, so carries over midnight, month ends and
 * leap days need no code of their own. Now uses either the system clock plus an offset, or an
 * injected start plus the engine time elapsed since, as SetRealtime last reported it.
 */
#include "engine/core/WallClock.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

// Days from civil date (proleptic Gregorian), after H. Hinnant's well-known algorithm.
std::int64_t DaysFromCivil(int y, int m, int d) {
  // Years run from March here, which puts the leap day at the end.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 1970-01-01 comes to 4 * 146097 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Fails unless the whole field is a number, so "1x" is refused.
bool ReadInt(std::string_view text, std::size_t pos, std::size_t len, int& out) {
  if (pos + len > text.size()) return false;
  auto first = text.data() + pos, last = first + len;
  auto [ptr, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && ptr == last;
}

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : kDays[m - 1];
}

}  // namespace

std::int64_t DateTime::DayNumber() const {
  return DaysFromCivil(year, month, day);
}

std::int64_t DateTime::ToSeconds() const {
  return DayNumber() * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromSeconds(std::int64_t seconds) {
  std::int64_t days = seconds / 86400;
  std::int64_t rest = seconds % 86400;
  // Division truncates toward zero: -1 gives day 0 and rest -1, corrected here to day -1 and
  // 86399, or 23:59:59 on 1969-12-31.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  DateTime dt;
  CivilFromDays(days, dt.year, dt.month, dt.day);
  dt.hour = static_cast<int>(rest / 3600);
  dt.minute = static_cast<int>(rest / 60 % 60);
  dt.second = static_cast<int>(rest % 60);
  return dt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  DateTime dt;
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  if (!ReadInt(text, 0, 4, dt.year) || !ReadInt(text, 5, 2, dt.month) ||
      !ReadInt(text, 8, 2, dt.day))
    return std::nullopt;
  // Only lengths 10, 16 and 19 pass.
  if (text.size() > 10) {
    if ((text[10] != 'T' && text[10] != ' ') || text.size() < 16 || text[13] != ':')
      return std::nullopt;
    if (!ReadInt(text, 11, 2, dt.hour) || !ReadInt(text, 14, 2, dt.minute)) return std::nullopt;
    if (text.size() > 16) {
      if (text.size() != 19 || text[16] != ':' || !ReadInt(text, 17, 2, dt.second))
        return std::nullopt;
    }
  }
  // The month is tested before DaysInMonth uses it as an index. Lower bounds matter because
  // from_chars accepts "-5".
  if (dt.month < 1 || dt.month > 12 || dt.day < 1 || dt.day > DaysInMonth(dt.year, dt.month) ||
      dt.hour > 23 || dt.minute > 59 || dt.second > 59 || dt.hour < 0 || dt.minute < 0 ||
      dt.second < 0)
    return std::nullopt;
  return dt;
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

int DateTime::DayOfWeek() const {
  const std::int64_t z = DayNumber();  // 1970-01-01 was a Thursday
  // The + 7 brings dates before 1970 back into 0..6: day -1 gives 3, a Wednesday.
  return static_cast<int>(((z + 4) % 7 + 7) % 7);
}

DateTime WallClock::Now() const {
  if (injected_) {
    // The small bias keeps a sum of frame times just short of a whole second from flooring to the
    // one before.
    return DateTime::FromSeconds(
        base_ + static_cast<std::int64_t>(std::floor(realtime_ - baseRealtime_ + 1e-6)));
  }
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  DateTime dt{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
              local.tm_hour,        local.tm_min,     local.tm_sec};
  return DateTime::FromSeconds(dt.ToSeconds() + offset_);
}

void WallClock::Inject(DateTime at, double realtime) {
  injected_ = true;
  base_ = at.ToSeconds();
  baseRealtime_ = realtime;
  // Now returns exactly `at` until the next SetRealtime or Advance.
  realtime_ = realtime;
}

void WallClock::Advance(std::int64_t seconds) {
  if (injected_)
    base_ += seconds;
  else
    offset_ += seconds;
}

}  // namespace engine
