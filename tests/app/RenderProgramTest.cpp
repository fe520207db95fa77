// The game binary's rendering options: --screenshot, --stats, the script's screenshot
// command and headless runs.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <stb_image.h>

#include "GameProcess.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using apptest::GameRun;

GameRun Game(const std::vector<std::string>& args, const fs::path& dir) {
  return apptest::RunGame(args, dir);
}

// Width and height from a PNG's header, or {0, 0} when it is not a PNG.
std::pair<int, int> PngSize(const fs::path& p) {
  // A PNG opens with an 8-byte signature, a 4-byte chunk length and the 4-byte name IHDR, which
  // puts the width at byte 16 and the height at byte 20. A missing file or one under 24 bytes
  // fails the read and gives {0, 0}.
  std::ifstream in(p, std::ios::binary);
  unsigned char h[24] = {};
  in.read(reinterpret_cast<char*>(h), sizeof h);
  if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
  // PNG numbers are big-endian: the bytes 00 00 05 00 give 5 << 8 = 1280.
  auto be = [&](int i) { return (h[i] << 24) | (h[i + 1] << 16) | (h[i + 2] << 8) | h[i + 3]; };
  return {be(16), be(20)};
}

struct RenderProgram : apptest::ScratchTest {
  // Takes the list by value and extends the copy. The data folder is the same on each call, which
  // lets preferences carry over from one run of a test to the next.
  std::vector<std::string> With(std::vector<std::string> args) const {
    args.insert(args.end(), {"--data-dir", (dir / "data").string()});
    return args;
  }
  // Windowed tests ask this before they check the exit code, so a machine that cannot open a
  // window skips the test instead of failing it.
  static bool NoContext(const GameRun& r) {
    return r.output.find("no window could be opened") != std::string::npos;
  }
};

TEST_F(RenderProgram, ScreenshotOfFrameThirtyAndStatsLines) {
  GameRun r = Game(With({"--scene", "RenderCheck", "--screenshot", "shot.png", "--frames", "30",
                         "--stats", "--no-vsync"}),
                   dir);
  if (NoContext(r)) GTEST_SKIP() << "no GL context on this machine";
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(PngSize(dir / "shot.png"), std::make_pair(1280, 720));
  EXPECT_NE(r.output.find("screenshot written to shot.png"), std::string::npos) << r.output;
  const auto line = r.output.find("stats (whole run): ");
  ASSERT_NE(line, std::string::npos) << r.output;
  // Narrowed to the one line so the parts cannot match elsewhere in the output. If no newline
  // follows, the length is still larger than what is left and substr stops at the end.
  const std::string text = r.output.substr(line, r.output.find('\n', line) - line);
  for (const char* part : {" fps, update ", " ms, render ", " ms, ", " draw calls, ", " triangles"})
    EXPECT_NE(text.find(part), std::string::npos) << text;
  // The leading space matters: without it, a count such as 120 would match too.
  EXPECT_EQ(text.find(" 0 draw calls"), std::string::npos) << "a windowed run draws: " << text;
}

// Without --frames, --screenshot is a one-shot command: the first frame drawn whole, then
// exit 0.
TEST_F(RenderProgram, ScreenshotAloneCapturesTheFirstWholeFrameAndExits) {
  GameRun r = Game(With({"--scene", "RenderCheck", "--screenshot", "one.png", "--no-vsync"}), dir);
  if (NoContext(r)) GTEST_SKIP() << "no GL context on this machine";
  ASSERT_EQ(r.exitCode, 0) << r.output;
  int w = 0, h = 0, n = 0;
  // The last argument forces three bytes per pixel whatever the file stores, which the 3 * i
  // indexing below relies on; n receives the file's own channel count.
  unsigned char* pixels = stbi_load((dir / "one.png").c_str(), &w, &h, &n, 3);
  ASSERT_NE(pixels, nullptr) << r.output;
  // The scene, not the black of a frame drawn before it: most pixels are lit.
  std::size_t lit = 0;
  // A pixel counts as lit when its channels add up to more than 30 of 765, so near-black noise
  // does not. At 1280 x 720 more than 460800 lit pixels are needed.
  for (int i = 0; i < w * h; ++i)
    if (pixels[3 * i] + pixels[3 * i + 1] + pixels[3 * i + 2] > 30) ++lit;
  stbi_image_free(pixels);
  EXPECT_GT(lit, std::size_t(w * h) / 2) << "the screenshot is mostly black";
}

// --fullscreen and --windowed are remembered like F11: the next start without a flag keeps
// the last choice; --max-fps is remembered too.
TEST_F(RenderProgram, FullscreenAndFrameCapFlagsAreRemembered) {
  // Reads one preference as text between runs. A missing database, table or key gives "(none)",
  // which then shows in the failed comparison.
  auto saved = [&](const char* key) {
    sqlite3* db = nullptr;
    std::string value = "(none)";
    if (sqlite3_open_v2((dir / "data/prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &st, nullptr) ==
          SQLITE_OK) {
        sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(st) == SQLITE_ROW)
          value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
      }
    }
    // Closed even when the open failed, because SQLite usually hands back a handle in that case
    // too.
    sqlite3_close(db);
    return value;
  };
  GameRun r = Game(With({"--scene", "RenderCheck", "--fullscreen", "--max-fps", "0", "--frames",
                         "2", "--no-vsync"}),
                   dir);
  if (NoContext(r)) GTEST_SKIP() << "no GL context on this machine";
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(saved("render.fullscreen"), "1");
  EXPECT_EQ(saved("render.maxFps"), "0");
  // Only the data folder links this run to the one before, so the value must come from what was
  // saved.
  r = Game(With({"--scene", "RenderCheck", "--frames", "2", "--no-vsync"}), dir);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(saved("render.fullscreen"), "1") << "a start without the flag keeps it";
  r = Game(With({"--scene", "RenderCheck", "--windowed", "--frames", "2", "--no-vsync"}), dir);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(saved("render.fullscreen"), "0");
}

TEST_F(RenderProgram, ScriptScreenshotCommandWritesRelativePathsOnly) {
  // There is no quit, so the run must also end by itself with 0 after the last command.
  std::ofstream(dir / "shot.script") << "frames 3\nscreenshot scripted.png\n";
  GameRun r = Game(With({"--scene", "RenderCheck", "--script", "shot.script", "--no-vsync"}), dir);
  if (NoContext(r)) GTEST_SKIP() << "no GL context on this machine";
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(PngSize(dir / "scripted.png").first, 1280);

  // From dir this path lands in its parent, which is where the last check looks for the file.
  std::ofstream(dir / "escape.script") << "screenshot ../escaped.png\n";
  r = Game(With({"--script", "escape.script", "--no-vsync"}), dir);
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("would leave the folder"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(dir.parent_path() / "escaped.png"));
}

TEST_F(RenderProgram, HeadlessOpensNoWindowYetReportsStats) {
  GameRun r =
      Game(With({"--headless", "--scene", "RenderCheck", "--frames", "20", "--stats"}), dir);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output.find("window: "), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("stats (whole run): "), std::string::npos) << r.output;

  // The refusal is tested by both routes, first the command line flag and then the script command,
  // which has to end the run with exactly 1.
  r = Game(With({"--headless", "--screenshot", "x.png", "--frames", "2"}), dir);
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.output.find("a headless run draws nothing"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(dir / "x.png"));

  std::ofstream(dir / "shot.script") << "screenshot y.png\n";
  r = Game(With({"--headless", "--script", "shot.script"}), dir);
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("a headless run draws nothing"), std::string::npos) << r.output;
}

}  // namespace
