/*
 * Runs the game as a separate process and judges it from outside, by exit code, captured output
 * and the files it leaves in the data folder. Short runs go through RunGame, which hands back the
 * finished result. The signal and shared folder tests take a pid from StartGame, poll the disk
 * until the game has come up, then signal it and collect its result with WaitGame. Data folder and
 * script both sit under the fixture's dir, so runs inside one test share saved state unless they
 * are given another folder.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "GameProcess.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

using apptest::RunGame;
using Result = apptest::GameRun;

struct ProgramTest : apptest::ScratchTest {
  std::string Data() const { return (dir / "data").string(); }
  // The file name is fixed, so a second call in the same test replaces the first script. The
  // temporary stream closes at the end of its statement, which puts the text on disk before the
  // path is handed to the game.
  std::string Script(const std::string& text) const {
    const fs::path p = dir / "script.txt";
    std::ofstream(p) << text;
    return p.string();
  }
};

TEST_F(ProgramTest, HeadlessRunForThreeHundredFramesExitsCleanly) {
  Result r = RunGame({"--headless", "--frames", "300", "--data-dir", Data()}, dir);
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST_F(ProgramTest, LeavesPreferencesWithTheirSchema) {
  Result r = RunGame({"--headless", "--frames", "10", "--data-dir", Data()}, dir);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  sqlite3* db = nullptr;
  // Read-only without the create flag: a prefs.db the game did not write fails here instead of
  // being created empty by the test.
  ASSERT_EQ(sqlite3_open_v2((dir / "data/prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(
      sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name='prefs'", -1, &st, nullptr),
      SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  // Copied into a string because the column text belongs to the statement and is gone after
  // finalize.
  std::string sql = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  sqlite3_close(db);
  // Spaces and newlines are dropped so the layout of the CREATE statement does not matter; its
  // letter case, column order and constraints still do.
  std::string compact;
  for (char c : sql)
    if (c != ' ' && c != '\n') compact += c;
  EXPECT_EQ(compact,
            "CREATETABLEprefs(keyTEXTPRIMARYKEY,kindTEXTNOTNULLCHECK(kindIN('int','float','string'"
            ")),valueNOTNULL)");
}

TEST_F(ProgramTest, FalseExpectationExitsNonZeroAndNamesItsLine) {
  const std::string script = Script("# a comment\nframes 2\nexpect pref NO_SUCH_KEY 5\nquit\n");
  Result r = RunGame({"--headless", "--data-dir", Data(), "--script", script}, dir);
  EXPECT_NE(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find(":3"), std::string::npos) << r.output;
}

TEST_F(ProgramTest, PassingScriptExitsZero) {
  const std::string script = Script("frames 3\nlog \"hello\"\nexpect log \"hello\"\nquit\n");
  Result r = RunGame({"--headless", "--data-dir", Data(), "--script", script}, dir);
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

// Every refusal of the command line exits 2 with one line that says what a valid value is.
TEST_F(ProgramTest, BadCommandLineValuesExitTwoAndSayWhatIsValid) {
  struct Row {
    std::vector<std::string> args;
    std::vector<std::string> mentions;
  };
  // The two long numbers sit just past 64 bits: 18446744073709551616 is 2^64 and
  // 18446744073709551617 is 2^64 + 1. Unsigned arithmetic that wrapped would turn them into 0 and
  // 1, both plausible values, so they show that overflow is refused.
  const Row rows[] = {
      {{"--now", "yesterday"}, {"--now", "YYYY-MM-DDTHH:MM:SS"}},
      {{"--log-level", "loud"}, {"--log-level", "debug, info"}},
      {{"--frames", "-1"}, {"--frames", "must be 0 or more"}},
      {{"--frames", "18446744073709551617"}, {"--frames", "too large"}},
      {{"--frames", "ten"}, {"--frames", "not a whole number"}},
      {{"--seed", "18446744073709551616"}, {"--seed", "0 to 18446744073709551615"}},
      {{"--dt", "nan"}, {"--dt", "above 0"}},
      {{"--dt", "0"}, {"--dt", "above 0"}},
      {{"--dt", "-0.5"}, {"--dt", "above 0"}},
      {{"--dt", "inf"}, {"--dt", "above 0"}},
      {{"--ads", "often"}, {"--ads", "ready, none or slow"}},
      {{"--render-scale", "3"}, {"--render-scale", "0.25 to 1"}},
      {{"--no-such-flag"}, {"--no-such-flag", "--help"}},
      {{"--scene", "../etc"}, {"no such scene"}},
      {{"--scene", "NoSuch"}, {"--scene NoSuch: no such scene", "Garage", "Proving", "UiCheck"}},
      {{"--car", "99"}, {"--car 99", "0 to 9"}},
      {{"--assets-dir", "/nonexistent"}, {"no assets folder at /nonexistent"}},
      {{"--script", "/no/such/script.txt"}, {"script"}},
  };
  for (const Row& row : rows) {
    std::vector<std::string> args = {"--headless", "--data-dir", Data(), "--frames", "5"};
    // Cuts the base list back to --headless, --data-dir and its path, so a row about --frames
    // gives that option once and not beside the default 5.
    if (row.args[0] == "--frames") args.resize(3);
    args.insert(args.end(), row.args.begin(), row.args.end());
    Result r = RunGame(args, dir);
    EXPECT_EQ(r.exitCode, 2) << row.args[0] << " " << r.output;
    for (const std::string& m : row.mentions)
      EXPECT_NE(r.output.find(m), std::string::npos) << m << " in: " << r.output;
    // One message, not one per file that could not be read.
    EXPECT_LE(std::count(r.output.begin(), r.output.end(), '\n'), 2) << r.output;
    // The rows share one data folder, so a prefs.db left by one row would fail the rows after it
    // as well.
    EXPECT_FALSE(fs::exists(Data() + "/prefs.db")) << row.args[0] << ": refused before saving";
  }
}

TEST_F(ProgramTest, HelpIsPlainWordsWithTheCarRangeAndExitCodes) {
  Result help = RunGame({"--help"}, dir);
  EXPECT_EQ(help.exitCode, 0);
  // The space after --fullscreen and --windowed is part of the match: the name must be followed by
  // a blank, not by a comma or a bracket.
  for (const char* part :
       {"--headless", "--fullscreen ", "--windowed ", "--car N", "of the car sheet, 0 to 9",
        "Exit codes:", "2    bad usage", "0    success (--check-data: the data is sound)"})
    EXPECT_NE(help.output.find(part), std::string::npos) << part << " in:\n" << help.output;
  // No parser notation.
  for (const char* notation : {"{false}", ",!", "INT:", "TEXT", "[0.25 - 1]"})
    EXPECT_EQ(help.output.find(notation), std::string::npos) << notation << " in:\n" << help.output;
  Result version = RunGame({"--version"}, dir);
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_NE(version.output.find("nitro-streets"), std::string::npos);
}

// A windowed run with nowhere to show its window stops at once instead of drawing off
// screen unseen; a chosen driver or --headless still runs.
TEST_F(ProgramTest, WindowedRunWithoutADisplayStopsWithAMessage) {
  const apptest::GameEnv noDisplay = {
      {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}};
  Result r = RunGame({"--data-dir", Data(), "--frames", "5"}, dir, noDisplay);
  EXPECT_EQ(r.exitCode, 2) << r.output;
  EXPECT_NE(r.output.find("no display: set DISPLAY, or run with --headless"), std::string::npos)
      << r.output;
  // Same environment as the refused run, so --headless alone makes the difference.
  r = RunGame({"--data-dir", Data(), "--frames", "5", "--headless"}, dir, noDisplay);
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

// SIGTERM and SIGINT end a run at the end of a frame with the saves flushed and exit
// 128 + the signal.
TEST_F(ProgramTest, StopSignalsEndAHeadlessRun) {
  // With SIGTERM being 15 and SIGINT 2, the expected codes are 128 + 15 = 143 and 128 + 2 = 130.
  struct Row {
    int signal;
    int exitCode;
    const char* log;
  };
  for (const Row& row :
       {Row{SIGTERM, 143, "stopped by SIGTERM"}, Row{SIGINT, 130, "stopped by SIGINT (Ctrl-C)"}}) {
    // One folder per signal (data15, data2): a log left by the first run would otherwise end the
    // second run's wait before its game is up.
    const std::string data = Data() + std::to_string(row.signal);
    pid_t pid = apptest::StartGame(
        {"--headless", "--frames", "100000000", "--data-dir", data, "--dt", "0.01"}, dir);
    // Once the game runs its frames (the log file is there), the signal arrives.
    for (int i = 0; i < 500 && !fs::exists(data + "/nitro-streets.log"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The poll gives up silently after 500 x 20 ms = 10 s, so a game that never started shows up
    // in the checks below, not in the loop.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(pid, row.signal);
    Result r = apptest::WaitGame(pid, dir, 10.0);
    EXPECT_EQ(r.exitCode, row.exitCode) << r.output;
    EXPECT_NE(r.output.find(row.log), std::string::npos) << r.output;
    EXPECT_TRUE(fs::exists(data + "/prefs.db"));
  }
}

}  // namespace

namespace {

TEST_F(ProgramTest, ASecondProgramOnTheSameDataFolderStopsAtOnce) {
  pid_t first = apptest::StartGame(
      {"--headless", "--frames", "100000000", "--data-dir", Data(), "--dt", "0.01"}, dir);
  // The first game must have reached its data folder before the second starts, or the second could
  // take the folder first.
  for (int i = 0; i < 500 && !fs::exists(Data() + "/prefs.db"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Only the data folder is shared; the second program gets its own run folder because the first
  // one is still using dir.
  const fs::path second = dir / "second";
  fs::create_directories(second);
  Result r = RunGame({"--headless", "--frames", "10", "--data-dir", Data()}, second);
  EXPECT_EQ(r.exitCode, 2) << r.output;
  EXPECT_NE(r.output.find("Nitro Streets is already running with this data folder"),
            std::string::npos)
      << r.output;
  // The first game has to be waited for, not just signalled: until its process is gone the folder
  // may still be locked and the last run would be refused.
  kill(first, SIGTERM);
  EXPECT_EQ(apptest::WaitGame(first, dir, 10.0).exitCode, 143);
  // The lock goes with the program: the next one starts.
  EXPECT_EQ(RunGame({"--headless", "--frames", "10", "--data-dir", Data()}, second).exitCode, 0);
}

}  // namespace
