/*
 * Implements the script commands for waiting, moving the clock, checking preferences and the log,
 * logging and quitting. AddBuiltinCommands registers a handler under each command's name. A
 * handler checks its arguments first and then returns Done, or Failed with a message of what was
 * expected and found. Only the two waiting commands return Running: on the first call they store a
 * target in the call's scratch state, and later calls compare the present with it.
 */
#include "engine/automation/BuiltinCommands.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/automation/ScriptCall.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

// Scripts give decimals that are read as double while preferences hold float: 0.1 stored as float
// is already off by about 1.5e-9.
constexpr double kFloatTolerance = 1e-4;
// A year of frames at 60 a second: more than any script waits, and no overflow.
constexpr std::int64_t kMostFrames = 60LL * 86400 * 366;

// Fixes the target frame on the first call: "frames 3" begun at frame 100 is done once the count
// reaches 103, and "frames 0" is done at once.
ScriptStatus Frames(ScriptCall& call) {
  const std::uint64_t now = call.world().time().frameCount();
  if (call.first()) {
    std::int64_t n = 0;
    if (!call.ArgCount(1, 1) || !call.IntArg(0, n)) return ScriptStatus::Failed;
    if (n < 0) return call.Fail(fmt::format("expected a frame count of 0 or more, found {}", n));
    if (n > kMostFrames)
      return call.Fail(fmt::format("expected at most {} frames, found {}", kMostFrames, n));
    call.counter() = static_cast<std::int64_t>(now) + n;
  }
  return static_cast<std::int64_t>(now) >= call.counter() ? ScriptStatus::Done
                                                          : ScriptStatus::Running;
}

// Measures against a fixed deadline on the real clock, so uneven frames do not add up to an error.
// NumberArg has already refused infinity and NaN.
ScriptStatus WaitSeconds(ScriptCall& call) {
  const double now = call.world().time().realtimeSinceStartup();
  if (call.first()) {
    double seconds = 0;
    if (!call.ArgCount(1, 1) || !call.NumberArg(0, seconds)) return ScriptStatus::Failed;
    if (seconds < 0)
      return call.Fail(fmt::format("expected seconds of 0 or more, found {}", call.arg(0)));
    call.deadline() = now + seconds;
  }
  // The tolerance absorbs the rounding of summed frame times (60 x 1/60 s is 1 s).
  return now + 1e-9 >= call.deadline() ? ScriptStatus::Done : ScriptStatus::Running;
}

// Two words are joined with a space before parsing, so the parser sees one text in either form.
ScriptStatus ClockSet(ScriptCall& call) {
  if (!call.ArgCount(1, 2)) return ScriptStatus::Failed;
  // "2024-05-01T12:00:00", or date and time as two words.
  std::string text = call.JoinArgs();
  std::optional<DateTime> at = DateTime::Parse(text);
  if (!at)
    return call.Fail(
        fmt::format("expected a date and time like 2024-05-01T12:00:00, found \"{}\"", text));
  call.world().clock().Inject(*at, call.world().time().realtimeSinceStartup());
  return ScriptStatus::Done;
}

// "90", "-2d", "3h", "15m", "30s".
bool ParseDuration(std::string_view text, std::int64_t& seconds) {
  // A last character that is no unit letter sets 0, which means "keep the text whole, count in
  // seconds". So "15m" gives 15 x 60 = 900, "90" gives 90 and "-2d" gives -172800.
  std::int64_t unit = 1;
  if (!text.empty()) {
    switch (text.back()) {
      case 'd':
        unit = 86400;
        break;
      case 'h':
        unit = 3600;
        break;
      case 'm':
        unit = 60;
        break;
      case 's':
        unit = 1;
        break;
      default:
        unit = 0;
    }
    if (unit != 0)
      text.remove_suffix(1);
    else
      unit = 1;
  }
  // std::from_chars takes a minus sign but no plus, so the plus is removed first.
  if (text.starts_with('+')) text.remove_prefix(1);
  std::int64_t n = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The number must use up the whole text: "2x" stops at the x and "d" leaves nothing to read, so
  // both are refused.
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return false;
  // A hundred thousand years either way is more than any test needs, and cannot overflow.
  constexpr std::int64_t kLimit = 100000LL * 366 * 86400;
  // Dividing the limit keeps the check itself from overflowing: 36600000 days pass, one more is
  // refused.
  if (n > kLimit / unit || n < -kLimit / unit) return false;
  seconds = n * unit;
  return true;
}

ScriptStatus ClockAdvance(ScriptCall& call) {
  if (!call.ArgCount(1, 1)) return ScriptStatus::Failed;
  std::int64_t seconds = 0;
  if (!ParseDuration(call.arg(0), seconds))
    return call.Fail(
        fmt::format("expected a duration like 90, 15m, 3h or 2d, found \"{}\"", call.arg(0)));
  call.world().clock().Advance(seconds);
  return ScriptStatus::Done;
}

// Finds out the stored kind by probing, then compares the wanted text by that kind's rules.
ScriptStatus ExpectPref(ScriptCall& call) {
  if (!call.ArgCount(2, 2)) return ScriptStatus::Failed;
  Prefs* prefs = call.world().Service<Prefs>();
  if (!prefs) return call.Fail("expected a preferences service, found none");
  const std::string key(call.arg(0));
  const std::string_view want = call.arg(1);
  // Shows the wanted value as the script wrote it, with quotes only if it had them there.
  auto mismatch = [&](std::string_view found) {
    return call.Fail(fmt::format("expected pref {} = {}, found {}", ScriptCall::Quote(key),
                                 call.quoted(1) ? ScriptCall::Quote(want) : std::string(want),
                                 found));
  };
  if (!prefs->HasKey(key)) return mismatch("no such key");

  // A read of another kind gives the default, so the stored kind is the one whose reads
  // ignore the default.
  if (prefs->GetInt(key, 0) == prefs->GetInt(key, 1)) {
    const int value = prefs->GetInt(key);
    std::int64_t expected = 0;
    auto [ptr, ec] = std::from_chars(want.data(), want.data() + want.size(), expected);
    // The whole text must be an integer, so "5.0" does not match a stored int 5.
    bool ok = ec == std::errc() && ptr == want.data() + want.size() && expected == value;
    return ok ? ScriptStatus::Done : mismatch(fmt::format("int {}", value));
  }
  if (prefs->GetFloat(key, 0.f) == prefs->GetFloat(key, 1.f)) {
    const float value = prefs->GetFloat(key);
    double expected = 0;
    auto [ptr, ec] = std::from_chars(want.data(), want.data() + want.size(), expected);
    // The equality test is needed for infinities, whose difference is NaN and fails the tolerance
    // test.
    bool ok = ec == std::errc() && ptr == want.data() + want.size() &&
              (expected == value || std::fabs(expected - value) <= kFloatTolerance);
    return ok ? ScriptStatus::Done : mismatch(fmt::format("float {}", value));
  }
  if (prefs->GetString(key, "a") == prefs->GetString(key, "b")) {
    const std::string value = prefs->GetString(key);
    return value == want ? ScriptStatus::Done : mismatch("string " + ScriptCall::Quote(value));
  }
  return mismatch("a value of no known kind");
}

}  // namespace

// A name may have two words; the handler's arguments are counted after the whole name.
void AddBuiltinCommands(ScriptRunner& runner) {
  runner.AddCommand("frames", Frames);
  runner.AddCommand("wait", WaitSeconds);
  runner.AddCommand("clock set", ClockSet);
  runner.AddCommand("clock advance", ClockAdvance);
  runner.AddCommand("expect pref", ExpectPref);
  runner.AddCommand("expect log", [](ScriptCall& call) {
    if (!call.ArgCount(1, 1)) return ScriptStatus::Failed;
    // Checks once and does not wait, so the line has to be logged before this command runs.
    if (call.runner().LoggedSinceStart(call.arg(0))) return ScriptStatus::Done;
    return call.Fail(fmt::format("expected a log line containing {}, found none",
                                 ScriptCall::Quote(call.arg(0))));
  });
  runner.AddCommand("log", [](ScriptCall& call) {
    // The largest size_t stands for "no upper limit" in ArgCount.
    if (!call.ArgCount(1, static_cast<std::size_t>(-1))) return ScriptStatus::Failed;
    // The text goes in as an argument, not as the format, so braces in it are printed as they are.
    Log::Info("{}", call.JoinArgs());
    return ScriptStatus::Done;
  });
  runner.AddCommand("quit", [](ScriptCall& call) {
    std::int64_t code = 0;
    if (!call.ArgCount(0, 1) || (call.argCount() == 1 && !call.IntArg(0, code)))
      return ScriptStatus::Failed;
    // POSIX systems keep only 8 bits of an exit code, so 256 would look like success.
    if (code < 0 || code > 255)
      return call.Fail(fmt::format("expected an exit code from 0 to 255, found {}", code));
    call.world().Quit(static_cast<int>(code));
    return ScriptStatus::Done;
  });
}

}  // namespace engine
