/*
 * Runs short scripts in a headless world and compares exit codes, frame counts and failure texts.
 * The cases sit in two tables: kScripts holds scripts that load and then run until they ask to
 * quit, and kParseErrors holds text that is refused at load, before any world is needed.
 * ScriptWorld ties a world, preferences and a runner together, and its order of use is Load, then
 * any setup or added commands, then Run. Single tests cover script files, commands added by other
 * modules, old log lines and a world without preferences.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

namespace {

namespace fs = std::filesystem;
using engine::ScriptRunner;
using engine::ScriptStatus;

constexpr double kFrame = 1.0 / 60.0;
// About 33 s of script time, so a script that never quits ends the test instead of hanging it.
constexpr int kMaxFrames = 2000;

// A headless world with preferences in a temporary folder and one script runner.
class ScriptWorld {
 public:
  ScriptWorld() : dir_(MakeDir()), prefs_(std::make_unique<engine::Prefs>(dir_)) {
    // The world gets a plain pointer; ownership stays with prefs_.
    world_.Provide<engine::Prefs>(prefs_.get());
  }
  ~ScriptWorld() {
    // The preferences go before their folder, so it is not removed under a live store.
    prefs_.reset();
    // The overload with an error code does not throw, which matters inside a destructor.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  engine::World& world() { return world_; }
  engine::Prefs& prefs() { return *prefs_; }
  // Null until Load has succeeded. The world owns the runner, so this is valid only as long as the
  // world.
  ScriptRunner* runner() { return runner_; }

  // Parses `text` as "test.ns"; false (with the error in `error`) if it does not parse.
  bool Load(const std::string& text, std::string& error) {
    auto runner = ScriptRunner::FromText(text, "test.ns", error);
    if (!runner) return false;
    runner_ = &world_.AddSystem(std::move(runner));
    return true;
  }
  // Steps frames until the world is asked to quit; returns how many frames ran.
  int Run(int limit = kMaxFrames) {
    // The frame in which the script quits counts too. At the limit the loop ends without a quit,
    // so a caller that needs one has to check quitRequested().
    int frames = 0;
    while (!world_.quitRequested() && frames < limit) {
      world_.Step(kFrame);
      ++frames;
    }
    return frames;
  }

 private:
  static std::string MakeDir() {
    // mkdtemp replaces the X's in place, so it needs a writable string. The result is the new
    // folder's path, or an empty string on failure.
    std::string pattern = (fs::path(testing::TempDir()) / "ns-script-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
  }
  // Members are built in this order: dir_ has to come before prefs_, which is constructed from it.
  std::string dir_;
  std::unique_ptr<engine::Prefs> prefs_;
  engine::World world_;
  ScriptRunner* runner_ = nullptr;
};

// One row of the run table. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores. The setup runs after loading and before the first frame,
// the check after the last one; either may be null.
struct ScriptCase {
  const char* name;
  const char* script;
  int exitCode;
  // Expected in the failure line ("" for a passing script).
  const char* failure;
  std::function<void(ScriptWorld&)> setup = nullptr;
  std::function<void(ScriptWorld&, int frames)> check = nullptr;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) {
  *os << c.name;
}

// One value of each type, plus a string with quotes in it to test escaping and the string "7" to
// test how a string compares with an integer.
void StorePrefs(ScriptWorld& w) {
  w.prefs().SetInt("coins", 100);
  w.prefs().SetFloat("speed", 1.5f);
  w.prefs().SetString("name", "Ace \"One\"");
  w.prefs().SetString("count", "7");
}

// A script that reaches its end exits with 0, a failed one with 1, and "quit N" with N. Line
// numbers in the messages start at 1 and count comments and blank lines. Several rows probe a
// limit from both sides: 1.50005 matches a stored 1.5 and 1.5002 does not.
const ScriptCase kScripts[] = {
    {"PassingScriptExitsZero",
     "# a comment\n"
     "\n"
     "frames 3   # settle\n"
     "expect pref coins 100\n"
     "expect pref speed 1.5\n"
     "expect pref speed 1.50005\n"
     "expect pref name \"Ace \\\"One\\\"\"\n"
     "expect pref count \"7\"\n",
     0, "", StorePrefs,
     [](ScriptWorld& w, int frames) {
       // "frames 3" lets three frames pass, and the script goes on in the fourth, where all five
       // expectations and the end of the script fit.
       EXPECT_EQ(frames, 4);
       EXPECT_TRUE(w.runner()->finished());
     }},
    {"EmptyScriptExitsZero", "# nothing to do\n\n", 0, ""},
    {"WrongIntNamesTheLine", "frames 1\nexpect pref coins 99\nlog \"not reached\"\n", 1,
     "script test.ns:2: expected pref \"coins\" = 99, found int 100", StorePrefs},
    {"IntIsNotAFloat", "expect pref coins 100.0\n", 1, "found int 100", StorePrefs},
    {"FloatOutsideTolerance", "expect pref speed 1.5002\n", 1,
     "script test.ns:1: expected pref \"speed\" = 1.5002, found float 1.5", StorePrefs},
    {"StringMismatch", "expect pref name \"Ace\"\n", 1,
     "expected pref \"name\" = \"Ace\", found string \"Ace \\\"One\\\"\"", StorePrefs},
    {"StringIsNotAnInt", "expect pref count 7\nexpect pref count 8\n", 1,
     "script test.ns:2: expected pref \"count\" = 8, found string \"7\"", StorePrefs},
    {"MissingKey", "expect pref nothing 0\n", 1,
     "expected pref \"nothing\" = 0, found no such key"},
    {"LogLineWrittenByTheScript", "log \"race\" started\nexpect log \"race started\"\n", 0, ""},
    {"LogLineWrittenAfterTheScriptBegan", "frames 2\nexpect log \"lap 1 done\"\n", 0, "",
     [](ScriptWorld&) { engine::Log::Info("player: lap 1 done in 61.2 s"); }},
    {"ClockSetAndAdvance",
     "clock set 2024-02-28T23:59:00\nclock advance 2m\nclock advance 1d\nclock advance -3h\n"
     "clock advance 30\n",
     0, "", nullptr,
     [](ScriptWorld& w, int) {
       // 23:59:00 plus 2 minutes is 00:01:00 on 29 February, as 2024 is a leap year. A day more
       // gives 1 March, 3 hours back gives 21:01:00 on the 29th, and a bare 30 adds seconds.
       EXPECT_EQ(w.world().clock().Now().ToString(), "2024-02-29T21:01:30");
     }},
    {"ClockSetDateAndTimeAsTwoWords", "clock set 2024-05-01 08:30\n", 0, "", nullptr,
     [](ScriptWorld& w, int) {
       EXPECT_EQ(w.world().clock().Now().ToString(), "2024-05-01T08:30:00");
     }},
    {"ClockRunsOnWithRealTime", "clock set 2024-05-01T08:30:00\nwait 2\n", 0, "", nullptr,
     [](ScriptWorld& w, int) {
       // Two seconds of stepped frames move the clock on with no further clock command.
       EXPECT_EQ(w.world().clock().Now().ToString(), "2024-05-01T08:30:02");
     }},
    {"ClockSetBadDate", "clock set 2024-02-30T10:00:00\n", 1,
     "script test.ns:1: expected a date and time like 2024-05-01T12:00:00, found "
     "\"2024-02-30T10:00:00\""},
    {"ClockAdvanceBadDuration", "clock advance 5x\n", 1,
     "expected a duration like 90, 15m, 3h or 2d, found \"5x\""},
    {"FramesLetsThatManyFramesPass", "frames 10\nquit 3\n", 3, "", nullptr,
     [](ScriptWorld& w, int frames) {
       // Ten frames pass and the quit runs in the eleventh.
       EXPECT_EQ(frames, 11);
       EXPECT_EQ(w.world().time().frameCount(), 11u);
     }},
    {"FramesZeroGoesOnAtOnce", "frames 0\nquit 2\n", 2, "", nullptr,
     [](ScriptWorld&, int frames) { EXPECT_EQ(frames, 1); }},
    {"FramesNeedsANumber", "frames ten\n", 1,
     "script test.ns:1: expected an integer for frames, found \"ten\""},
    {"FramesNeedsOneArgument", "frames\n", 1,
     "script test.ns:1: expected 1 argument for frames, found 0"},
    {"FramesRefusesNegative", "frames -4\n", 1, "expected a frame count of 0 or more, found -4"},
    {"FramesRefusesMoreThanAYear", "frames 9223372036854775807\n", 1,
     "expected at most 1897344000 frames, found 9223372036854775807"},
    {"WaitCountsRealSeconds", "wait 0.5\nquit 4\n", 4, "", nullptr,
     [](ScriptWorld&, int frames) { EXPECT_EQ(frames, 31); }},
    {"WaitIgnoresTimeScale", "wait 1\nquit 5\n", 5, "",
     [](ScriptWorld& w) { w.world().time().SetTimeScale(0.f); },
     [](ScriptWorld& w, int frames) {
       // One second is 60 frames, and the quit takes one more. Game time stays at 0 meanwhile,
       // which shows that wait does not depend on it.
       EXPECT_EQ(frames, 61);
       EXPECT_EQ(w.world().time().time(), 0.0);
     }},
    {"WaitNeedsANumber", "wait soon\n", 1, "expected a number for wait, found \"soon\""},
    {"UnknownCommandFailsBeforeAnythingRuns", "frames 5\nfly away\n", 1,
     "script test.ns:2: unknown command \"fly away\"", nullptr,
     [](ScriptWorld&, int frames) { EXPECT_EQ(frames, 1); }},
    {"UnknownSubcommand", "expect weather sunny\n", 1,
     "script test.ns:1: unknown command \"expect weather\""},
    {"StringWhereACommandGoes", "\"frames\" 3\n", 1,
     "expected a command, found the string \"frames\""},
    {"QuitWithCode", "quit 7\nexpect pref nothing 1\n", 7, ""},
    {"QuitRefusesHugeCode", "quit 300\n", 1, "expected an exit code from 0 to 255, found 300"},
};

class ScriptRun : public testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptRun, ExitCodeAndMessage) {
  const ScriptCase& c = GetParam();
  ScriptWorld w;
  std::string error;
  // Rows with unknown commands must load as well: command names are checked on the first frame,
  // which leaves time to add commands after loading. Malformed text belongs in kParseErrors.
  ASSERT_TRUE(w.Load(c.script, error)) << error;
  // Comes after Load because "expect log" only counts lines written since then, and one row's
  // setup writes such a line.
  if (c.setup) c.setup(w);
  int frames = w.Run();
  // Run also returns when it reaches its frame limit, and then the exit code would say nothing
  // about the script.
  ASSERT_TRUE(w.world().quitRequested()) << "the script never ended";
  EXPECT_EQ(w.world().exitCode(), c.exitCode);
  // An empty text means the script itself must not fail. Its exit code may still be other than 0,
  // as with "quit 3".
  if (*c.failure) {
    EXPECT_TRUE(w.runner()->failed());
    EXPECT_NE(w.runner()->failure().find(c.failure), std::string::npos) << w.runner()->failure();
  } else {
    EXPECT_FALSE(w.runner()->failed()) << w.runner()->failure();
  }
  if (c.check) c.check(w, frames);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptRun, testing::ValuesIn(kScripts),
                         [](const testing::TestParamInfo<ScriptCase>& info) {
                           // Makes the row's name the end of the test's name, so one case can be
                           // picked with a filter, for example by "IntIsNotAFloat".
                           return std::string(info.param.name);
                         });

// The error is searched for inside the message, so it may be just a part of it.
struct ParseCase {
  const char* name;
  const char* script;
  const char* error;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << c.name;
}

// Each row breaks the quoting rules in one way. In the second, the text ends right after a
// backslash, so both the escape and the string are left open.
const ParseCase kParseErrors[] = {
    {"Unterminated", "frames 1\nlog \"no end\n", "script test.ns:2: unterminated string"},
    {"BackslashAtTheEnd", "log \"a\\", "script test.ns:1: unterminated string"},
    {"UnknownEscape", "\n\nlog \"tab\\t\"\n", "script test.ns:3: unknown escape \\t"},
    {"QuoteInsideAWord", "log ab\"cd\"\n", "script test.ns:1: unexpected quote inside a word"},
    {"TextAfterAClosingQuote", "log \"ab\"cd\n",
     "script test.ns:1: expected a space after a closing quote"},
};

class ScriptParse : public testing::TestWithParam<ParseCase> {};

TEST_P(ScriptParse, MalformedScriptIsRefusedAtLoad) {
  std::string error;
  // Parsing needs no world, so a null runner and the message are the whole result.
  auto runner = ScriptRunner::FromText(GetParam().script, "test.ns", error);
  EXPECT_EQ(runner, nullptr);
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptParse, testing::ValuesIn(kParseErrors),
                         [](const testing::TestParamInfo<ParseCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(ScriptRunnerFile, UnreadableFileIsAnErrorAtStart) {
  std::string error;
  EXPECT_EQ(ScriptRunner::FromFile("/nonexistent/dir/run.ns", error), nullptr);
  EXPECT_EQ(error, "script /nonexistent/dir/run.ns: cannot read the file");
  // Emptied so that the next check cannot pass on the first call's message.
  error.clear();
  // A folder exists, and on Linux may even open like a file, so the failure can come as late as
  // the first read.
  EXPECT_EQ(ScriptRunner::FromFile(testing::TempDir(), error), nullptr);
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST(ScriptRunnerFile, ReadsAFileWithWindowsLineEnds) {
  // One name per process: suites of several checkouts may run side by side on one machine.
  const std::string path =
      testing::TempDir() + "/ns-script-crlf-" + std::to_string(getpid()) + ".ns";
  // Binary mode keeps the \r\n as written. The three leading bytes are the UTF-8 byte order mark,
  // which must not spoil the first line. The temporary stream closes at the end of this statement,
  // so the file is complete before it is read.
  std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF# start\r\nframes 2\r\nquit 6\r\n";
  ScriptWorld w;
  std::string error;
  auto runner = ScriptRunner::FromFile(path, error);
  ASSERT_NE(runner, nullptr) << error;
  EXPECT_EQ(runner->file(), path);
  // Added directly rather than through Load, which takes text, so w.runner() stays null in this
  // test.
  w.world().AddSystem(std::move(runner));
  // Two frames pass and the quit runs in the third.
  EXPECT_EQ(w.Run(), 3);
  EXPECT_EQ(w.world().exitCode(), 6);
  fs::remove(path);
}

TEST(ScriptRunnerCommands, ModulesAddCommandsWithoutTouchingTheRunner) {
  ScriptWorld w;
  std::string error;
  // Loads although "click" and "expect text" are not registered yet; they only have to exist by
  // the first frame.
  ASSERT_TRUE(w.Load("click Menu//btnPlay\nexpect text Title \"Nitro\"\nframes 1\n", error));
  int clickFrames = 0;
  std::string clicked;
  // A command that takes two frames, and a two-word command beside the built-in "expect".
  w.runner()->AddCommand("click", [&](engine::ScriptCall& call) {
    if (!call.ArgCount(1, 1)) return ScriptStatus::Failed;
    if (call.first()) clicked = std::string(call.arg(0));
    return ++clickFrames < 2 ? ScriptStatus::Running : ScriptStatus::Done;
  });
  std::string text;
  w.runner()->AddCommand("expect text", [&](engine::ScriptCall& call) {
    // Arguments are counted after both command words, so arg(0) is Title and arg(1) the quoted
    // text.
    text = std::string(call.arg(1));
    return call.quoted(1) ? ScriptStatus::Done : call.Fail("expected a quoted text");
  });
  EXPECT_TRUE(w.runner()->HasCommand("expect text"));
  EXPECT_TRUE(w.runner()->HasCommand("expect pref"));
  // "click" takes frames 1 and 2. In the second, "expect text" runs and "frames 1" begins, and the
  // script ends in the third.
  EXPECT_EQ(w.Run(), 3);
  EXPECT_EQ(w.world().exitCode(), 0);
  EXPECT_EQ(clicked, "Menu//btnPlay");
  EXPECT_EQ(clickFrames, 2);
  EXPECT_EQ(text, "Nitro");
}

TEST(ScriptRunnerCommands, HandlerFailureStopsWithItsMessage) {
  ScriptWorld w;
  std::string error;
  ASSERT_TRUE(w.Load("frames 1\nscreenshot out.png\nquit 0\n", error));
  // The handler gives only the reason; the runner puts the script's name and line in front. The
  // failure also keeps the last line from running, so the exit code is 1 and not 0.
  w.runner()->AddCommand("screenshot", [](engine::ScriptCall& call) {
    return call.Fail("expected a renderer, found none");
  });
  w.Run();
  EXPECT_EQ(w.world().exitCode(), 1);
  EXPECT_EQ(w.runner()->failure(), "script test.ns:2: expected a renderer, found none");
}

TEST(ScriptRunnerCommands, CurrentLineShowsWhereAStoppedProgramLeftTheScript) {
  ScriptWorld w;
  std::string error;
  ASSERT_TRUE(w.Load("# wait a while\nframes 100\nexpect pref coins 1\n", error));
  EXPECT_EQ(w.runner()->currentLine(), 2);
  // Stops at the caller's limit with 95 of the 100 frames to go, so the script is still on the
  // same line and has not finished.
  EXPECT_EQ(w.Run(5), 5);
  EXPECT_FALSE(w.world().quitRequested());
  EXPECT_EQ(w.runner()->currentLine(), 2);
  EXPECT_FALSE(w.runner()->finished());
}

TEST(ScriptRunnerCommands, KeepRunningAfterTheEnd) {
  ScriptWorld w;
  std::string error;
  ASSERT_TRUE(w.Load("frames 2\n", error));
  // Otherwise the end of the script would ask the world to quit in the third frame, and Run would
  // return 3.
  w.runner()->SetKeepRunning(true);
  EXPECT_EQ(w.Run(20), 20);
  EXPECT_FALSE(w.world().quitRequested());
  EXPECT_TRUE(w.runner()->finished());
  // Lines count from 1, so 0 means that no line is left.
  EXPECT_EQ(w.runner()->currentLine(), 0);
}

TEST(ScriptRunnerLog, LinesFromBeforeTheScriptBeganDoNotCount) {
  // Has to be written before Load: the same line written afterwards would satisfy the script.
  engine::Log::Info("written too early");
  ScriptWorld w;
  std::string error;
  ASSERT_TRUE(w.Load("expect log \"too early\"\n", error));
  w.Run();
  EXPECT_EQ(w.world().exitCode(), 1);
  EXPECT_EQ(w.runner()->failure(),
            "script test.ns:1: expected a log line containing \"too early\", found none");
}

TEST(ScriptRunnerCommands, NoPreferencesServiceIsAFailureNotACrash) {
  // A bare world, because ScriptWorld would provide the preferences that this test needs to be
  // absent.
  engine::World world;
  std::string error;
  auto runner = ScriptRunner::FromText("expect pref coins 1\n", "test.ns", error);
  ASSERT_NE(runner, nullptr);
  ScriptRunner& r = world.AddSystem(std::move(runner));
  // One frame is enough, since the expectation is the first command and waits for nothing.
  world.Step(kFrame);
  EXPECT_EQ(world.exitCode(), 1);
  EXPECT_EQ(r.failure(), "script test.ns:1: expected a preferences service, found none");
}

}  // namespace
