/*
 * Checks how assets are found, loaded and cached by name, against a temporary folder made for each
 * test. A test writes files below assets_, builds a Resources on that folder, and then judges both
 * the returned pointer and the log lines the fixture has collected. Null stands for a missing,
 * broken or refused asset, so the log text is what tells these apart. Results are kept per
 * Resources object, null ones included, which is why files are written before the first load.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources;

// A temporary folder with an assets/ tree and a file just outside it, plus the log lines
// written while the fixture lives.
class ResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the real
    // folder name is known only after the call.
    std::string pattern = (fs::path(testing::TempDir()) / "ns-res-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    assets_ = root_ + "/assets";
    fs::create_directories(assets_ + "/data");
    Write(root_ + "/outside.json", R"({"secret": true})");
    // The view does not own its characters, so the line is copied. lines_ is shared between this
    // callback and Lines(), and both take mutex_.
    listener_ = engine::Log::OnLine().Connect([this](engine::LogLevel, std::string_view text) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(text);
    });
  }
  void TearDown() override {
    // The callback captures this, so it has to be cut off before the fixture goes away.
    listener_.Disconnect();
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    fs::remove_all(root_, ec);
  }

  static void Write(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk when Write
    // returns. Binary mode keeps line ends as given, which the line and column checks rely on.
    // Missing folders are not created.
    std::ofstream(path, std::ios::binary) << text;
  }
  void WriteAsset(const std::string& name, const std::string& text) {
    Write(assets_ + "/" + name, text);
  }
  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

  std::string root_, assets_;
  engine::Connection listener_;
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

TEST_F(ResourcesTest, LoadsJsonOnceAndKeepsItForTheRun) {
  WriteAsset("data/CarInfo.json", R"({"CarInfoConfigs": [{"id": 1}, {"id": 2}]})");
  Resources res(assets_);
  auto first = res.LoadJson("data/CarInfo");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ((*first)["CarInfoConfigs"].size(), 2u);
  // Changing the file does not change what the run sees.
  WriteAsset("data/CarInfo.json", R"({"CarInfoConfigs": []})");
  // Compares pointers, not contents: the second load must return the very same object.
  EXPECT_EQ(res.LoadJson("data/CarInfo"), first);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(ResourcesTest, MissingFileIsNullWithOneLineNamingIt) {
  Resources res(assets_);
  EXPECT_EQ(res.LoadJson("data/Nope"), nullptr);
  // The repeat checks that a failure is remembered too; a second attempt would log a second line.
  EXPECT_EQ(res.LoadJson("data/Nope"), nullptr);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(assets_ + "/data/Nope.json"), std::string::npos) << lines[0];
}

TEST_F(ResourcesTest, FolderWithTheNameIsMissing) {
  // Something does exist at the path, so a plain existence check would not be enough to report it
  // as missing.
  fs::create_directories(assets_ + "/data/Dir.json");
  Resources res(assets_);
  EXPECT_EQ(res.LoadJson("data/Dir"), nullptr);
  EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(ResourcesTest, ParseErrorIsNullWithFileLineAndColumn) {
  // The stray comma sits on line 3, column 8.
  WriteAsset("data/Broken.json", "{\n  \"a\": 1,\n  \"b\": ,\n  \"c\": 3\n}\n");
  Resources res(assets_);
  EXPECT_EQ(res.LoadJson("data/Broken"), nullptr);
  EXPECT_EQ(res.LoadJson("data/Broken"), nullptr);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(assets_ + "/data/Broken.json:3:8:"), std::string::npos) << lines[0];
}

TEST_F(ResourcesTest, TruncatedFileReportsItsEnd) {
  WriteAsset("data/Cut.json", "{\"rows\": [1, 2,\n");
  Resources res(assets_);
  EXPECT_EQ(res.LoadJson("data/Cut"), nullptr);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Cut.json:2:1:"), std::string::npos) << lines[0];
}

// A null name stands for a path that is known only at run time, below the fixture's temporary
// folder. The label becomes part of the test name, so it must be unique and made of letters and
// digits.
struct RefusedName {
  const char* label;
  const char* name;
};

class ResourcesRefused : public ResourcesTest, public testing::WithParamInterface<RefusedName> {};

TEST_P(ResourcesRefused, NameOutsideTheAssetsFolderIsRefused) {
  Resources res(assets_);
  // The absolute case names a real file just outside the assets folder.
  const std::string name = GetParam().name ? GetParam().name : root_ + "/outside";
  EXPECT_EQ(res.PathFor(name, "json"), "");
  EXPECT_EQ(res.LoadJson(name), nullptr);
  auto lines = Lines();
  // Guards the back() below, which is undefined on an empty vector.
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("refused"), std::string::npos) << lines.back();
}

// "data/../../outside" goes down one folder and up two, ending beside assets/. With .json added,
// both parent cases name the file SetUp wrote there, so a null result cannot be blamed on a
// missing file.
const RefusedName kRefused[] = {
    {"ParentOfAssets", "../outside"},
    {"ParentInside", "data/../../outside"},
    {"Absolute", "/etc/passwd"},
    {"AbsoluteToRealFile", nullptr},
    {"Backslash", "data\\CarInfo"},
    {"BackslashParent", "..\\outside"},
    {"Empty", ""},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RefusedName.
void PrintTo(const RefusedName& c, std::ostream* os) {
  *os << c.label;
}

INSTANTIATE_TEST_SUITE_P(Cases, ResourcesRefused, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<RefusedName>& info) {
                           return std::string(info.param.label);
                         });

TEST_F(ResourcesTest, PathForAddsTheExtensionOnce) {
  // No file is written in this test: PathFor builds a path whether or not anything is there.
  Resources res(assets_);
  EXPECT_EQ(res.PathFor("data/CarInfo", "json"), assets_ + "/data/CarInfo.json");
  EXPECT_EQ(res.PathFor("data/CarInfo", ".json"), assets_ + "/data/CarInfo.json");
  EXPECT_EQ(res.PathFor("audio/click.ogg", ".ogg"), assets_ + "/audio/click.ogg");
  EXPECT_EQ(res.PathFor("fonts/DejaVu", ""), assets_ + "/fonts/DejaVu");
}

struct Clip {
  std::string name;
};

TEST_F(ResourcesTest, RegisteredLoaderRunsOncePerNameAndNullIsCachedToo) {
  Resources res(assets_);
  int calls = 0;
  // The return type is spelled out because nullptr and a shared_ptr would otherwise be deduced as
  // conflicting types.
  res.RegisterLoader<Clip>([&](Resources&, std::string_view name) -> std::shared_ptr<Clip> {
    ++calls;
    if (name == "audio/missing") return nullptr;
    return std::make_shared<Clip>(Clip{std::string(name)});
  });
  auto a = res.Load<Clip>("audio/engine");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->name, "audio/engine");
  EXPECT_EQ(res.Load<Clip>("audio/engine"), a);
  EXPECT_NE(res.Load<Clip>("audio/horn"), a);
  EXPECT_EQ(res.Load<Clip>("audio/missing"), nullptr);
  EXPECT_EQ(res.Load<Clip>("audio/missing"), nullptr);
  // One call each for engine, horn and missing; the repeats come from the cache. The "../" name
  // below is turned down before the loader runs, so the count stays 3.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(res.Load<Clip>("../audio/engine"), nullptr);
  EXPECT_EQ(calls, 3);
}

}  // namespace
