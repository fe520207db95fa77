/*
 * Covers the plain, scene-free parts of cross-promotion: the list of promoted games and its
 * pictures, the text log, and the reply record. The tests build these objects directly instead of
 * starting a game. The picture scale, the log text and the log level are static, so a test that
 * changes one sets it again before it ends.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/services/GameWLManager.h"
#include "game/services/LcAds.h"
#include "game/services/LogsLc.h"
#include "game/services/RMD.h"
#include "game/shell/FileManager.h"

namespace {

game::GameWL Entry(const std::string& package, const std::string& file, const std::string& name) {
  game::GameWL g;
  g.package = package;
  g.filename = file;
  g.name = name;
  return g;
}

// The list goes [a], [a, b], [b, second a], then [b, second a, A]: a repeated package drops its
// old entry and the new one is appended, so the order is that of the latest addition.
TEST(GameWLManager, AddingTheSamePackageKeepsOnlyTheLaterEntryAtTheEnd) {
  game::GameWLManager m;
  m.addGameWL(Entry("com.a", "a.png", "first A"));
  m.addGameWL(Entry("com.b", "b.png", "B"));
  m.addGameWL(Entry("com.a", "a2.png", "second A"));
  m.addGameWL(Entry("com.A", "x.png", "other case"));
  ASSERT_EQ(m.gameWLS.size(), 3u);
  EXPECT_EQ(m.gameWLS[0].package, "com.b");
  EXPECT_EQ(m.gameWLS[1].name, "second A");
  EXPECT_EQ(m.gameWLS[2].package, "com.A") << "package ids compare exactly";
  EXPECT_EQ(m.id, -1);
  EXPECT_EQ(m.menuShowPos, glm::vec2(25, 25));
  EXPECT_EQ(m.storeShowPos, glm::vec2(0, 410));
}

TEST(GameWLManager, PicturesAreScaledAndAMissingOneLeavesOnlyItsEntryWithout) {
  // The process id in the folder name keeps test runs that overlap from sharing files.
  auto dir = std::filesystem::temp_directory_path() / ("ns-gamewl-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // 4 x 2 pixels, red left half, blue right half.
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x)
      rgba.insert(rgba.end(),
                  {std::uint8_t(x < 2 ? 255 : 0), 0, std::uint8_t(x < 2 ? 0 : 255), 255});
  ASSERT_TRUE(engine::Renderer::WritePng((dir / "good.png").string(), rgba, {4, 2}));
  std::ofstream(dir / "broken.png") << "not a png";

  game::GameWLManager m;
  m.addGameWL(Entry("com.good", "good.png", "Good"));
  m.addGameWL(Entry("com.missing", "missing.png", "Missing"));
  m.addGameWL(Entry("com.broken", "broken.png", "Broken"));
  m.addGameWL(Entry("com.escape", "../good.png", "Escape"));
  game::LcAds::xScale = 2.f;
  game::LcAds::yScale = 0.5f;
  engine::Log::SetLevel(engine::LogLevel::Off);
  m.loadTextures(game::FileManager(dir.string()));
  engine::Log::SetLevel(engine::LogLevel::Info);
  // The scales are static; left at 2 and 0.5 they would resize pictures in later tests.
  game::LcAds::xScale = game::LcAds::yScale = 1.f;

  // Stops here on null, because the next lines read through the pointer.
  ASSERT_NE(m.gameWLS[0].texture, nullptr);
  // 4 x 2 pixels scaled by 2 and 0.5 give 8 x 1.
  EXPECT_EQ(m.gameWLS[0].texture->width(), 8);
  EXPECT_EQ(m.gameWLS[0].texture->height(), 1);
  auto px = m.gameWLS[0].texture->pixels();
  // Four bytes a pixel: byte 0 is the red of the first pixel, byte 7 * 4 + 2 = 30 the blue of the
  // eighth.
  EXPECT_EQ(px[0], 255);          // left end stays red
  EXPECT_EQ(px[7 * 4 + 2], 255);  // right end stays blue
  EXPECT_EQ(m.gameWLS[1].texture, nullptr);
  EXPECT_EQ(m.gameWLS[2].texture, nullptr);
  EXPECT_EQ(m.gameWLS[3].texture, nullptr) << "a name leaving the data folder is refused";
  std::filesystem::remove_all(dir);
}

TEST(LogsLc, LinesEndWithCarriageReturnAndLineFeed) {
  game::LogsLc::logstr.clear();
  game::LogsLc::Log("one");
  game::LogsLc::Log("two");
  EXPECT_EQ(game::LogsLc::logstr, "one\r\ntwo\r\n");
  game::LogsLc::logstr.clear();
}

TEST(RMD, UnsetCodeIsMinusOne) {
  game::RMD reply;
  EXPECT_EQ(reply.rc, -1);
  reply.setRc(0);
  reply.setMsg("ok");
  reply.setData({{"k", 1}});
  EXPECT_EQ(reply.rc, 0);
  EXPECT_EQ(reply.data["k"], 1);
}

}  // namespace
