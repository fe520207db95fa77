/*
 * Checks the names given to saved screenshots, and that saving without a window is refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "game/screens/ScreenshotFile.h"

namespace {

namespace fs = std::filesystem;

TEST(ScreenshotFile, PicturesAreNamedByTheLocalTimeAndNeverReplaceAnEarlierOne) {
  const fs::path dir = fs::temp_directory_path() / "nitro-screenshot-names";
  // Clears what an earlier run may have left, since an old file of the same name would turn the
  // first result into the _2 name.
  fs::remove_all(dir);
  fs::create_directories(dir / "screenshots");
  const engine::DateTime at{2026, 6, 1, 9, 5, 7};
  const std::string first = game::ScreenshotFile::NextName(dir.string(), at);
  EXPECT_EQ(first, "screenshots/Photo_20260601_090507.png");
  // NextName only proposes a name; the file has to exist before the next call moves on to _2.
  std::ofstream(dir / first) << "png";
  EXPECT_EQ(game::ScreenshotFile::NextName(dir.string(), at),
            "screenshots/Photo_20260601_090507_2.png");
  fs::remove_all(dir);
}

TEST(ScreenshotFile, ARunWithoutAWindowSavesNothingAndSaysSo) {
  engine::World world;
  bool called = false;
  // Refusal is told by the return value alone, and the callback is not run.
  EXPECT_FALSE(game::ScreenshotFile::Save(world, [&](bool, const std::string&) { called = true; }));
  EXPECT_FALSE(called);
  EXPECT_EQ(game::ScreenshotFile::SavedText("screenshots/a.png"),
            "Picture saved: screenshots/a.png");
}

}  // namespace
