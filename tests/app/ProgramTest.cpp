#include <gtest/gtest.h>
#include <sqlite3.h>

#include "GameProcess.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using apptest::RunGame;
using Result = apptest::GameRun;

struct ProgramTest : apptest::ScratchTest {
  std::string Data() const { return (dir / "data").string(); }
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
  ASSERT_EQ(sqlite3_open_v2((dir / "data/prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(
      sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name='prefs'", -1, &st, nullptr),
      SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  std::string sql = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  sqlite3_close(db);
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

TEST_F(ProgramTest, BadCommandLineValuesAreNamed) {
  struct Row {
    std::vector<std::string> args;
    std::string mention;
  };
  const Row rows[] = {
      {{"--now", "yesterday"}, "--now"},
      {{"--log-level", "loud"}, "--log-level"},
      {{"--frames", "-3"}, "--frames"},
      {{"--scene", "../etc"}, "scene"},
      {{"--script", "/no/such/script.txt"}, "script"},
  };
  for (const Row& row : rows) {
    std::vector<std::string> args = {"--headless", "--data-dir", Data(), "--frames", "5"};
    args.insert(args.end(), row.args.begin(), row.args.end());
    Result r = RunGame(args, dir);
    EXPECT_NE(r.exitCode, 0) << row.args[0];
    EXPECT_NE(r.output.find(row.mention), std::string::npos) << r.output;
  }
}

TEST_F(ProgramTest, HelpAndVersion) {
  Result help = RunGame({"--help"}, dir);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--headless"), std::string::npos);
  Result version = RunGame({"--version"}, dir);
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_NE(version.output.find("nitro-streets"), std::string::npos);
}

}  // namespace
