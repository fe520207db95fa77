/*
 * Exercises the file helper on a temporary folder: which names become paths, how saving replaces a
 * file, and how a download runs as a sequence over frames. PathForFile answers a refused name with
 * an empty string, and SaveNativeFile fails on an empty path, so a refused name handed straight on
 * writes nothing.
 */
#include "game/shell/FileManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace gametest {
namespace {

class FileManagerTest : public ::testing::Test {
 protected:
  FileManagerTest() {
    // The process id keeps test processes that run side by side apart.
    dir = std::filesystem::temp_directory_path() / ("ns-files-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  ~FileManagerTest() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
};

TEST_F(FileManagerTest, NamesThatWouldLeaveTheDataFolderAreRefused) {
  game::FileManager files(dir.string());
  EXPECT_EQ(files.PathForFile("promo/game1.png"), (dir / "promo/game1.png").string());
  // "a/../../b" looks harmless at its start, but it enters a, returns to the data folder and then
  // climbs above it. Backslashes and absolute paths are refused too.
  for (const char* bad : {"", "../prefs.db", "a/../../b", "/etc/passwd", "a\\b", ".."}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(files.PathForFile(bad), "");
  }
}

TEST_F(FileManagerTest, SaveReplacesAndReadGivesTheBytesBack) {
  game::FileManager files(dir.string());
  // The fixture does not create the promo folder, so saving works only if it is made on the way.
  std::string path = files.PathForFile("promo/pic.bin");
  // The bytes 0 and 255 would show up any handling of the data as text.
  std::vector<std::uint8_t> first = {1, 2, 3, 0, 255};
  ASSERT_TRUE(game::FileManager::SaveNativeFile(first, path));
  EXPECT_EQ(game::FileManager::ReadFile(path), first);
  // One byte replaces five, so leftovers of the longer file would show in the next read.
  ASSERT_TRUE(game::FileManager::SaveNativeFile({9}, path));
  EXPECT_EQ(game::FileManager::ReadFile(path), std::vector<std::uint8_t>{9});
  // No partial file may stay beside the target after a save.
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
  EXPECT_TRUE(game::FileManager::ReadFile((dir / "none").string()).empty());
  EXPECT_FALSE(game::FileManager::SaveNativeFile({1}, ""));
}

TEST_F(FileManagerTest, DownloadFetchesLocalAddressesInASequence) {
  game::FileManager files(dir.string());
  std::string source = files.PathForFile("source.bin");
  ASSERT_TRUE(game::FileManager::SaveNativeFile({4, 5, 6}, source));
  std::string target = files.PathForFile("copy.bin");
  engine::World world;
  // A sequence needs a component to run on; a plain one is enough.
  auto& runner = world.CreateObject("Runner").AddComponent<engine::Component>();
  runner.StartSequence("DownloadFile", game::FileManager::DownloadFile("file://" + source, target));
  runner.StartSequence("Remote", game::FileManager::DownloadFile("https://example.com/x.png",
                                                                 files.PathForFile("x.png")));
  // Starting the sequence has not written the target yet; the frames stepped below finish the
  // copy.
  EXPECT_FALSE(std::filesystem::exists(target));
  for (int i = 0; i < 3; ++i) world.Step(1.0 / 60.0);
  EXPECT_EQ(game::FileManager::ReadFile(target), (std::vector<std::uint8_t>{4, 5, 6}));
  // An https address ends without a file, while the file address beside it is copied.
  EXPECT_FALSE(std::filesystem::exists(files.PathForFile("x.png")));
}

}  // namespace
}  // namespace gametest
