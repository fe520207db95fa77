// A typed-mutation table over every asset kind: one field of a shipped asset gets a value of
// the wrong type, and the reader must say so with the file and the place, never abort.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "GameProcess.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/render/RenderAssets.h"
#include "engine/ui/SpriteStore.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Breaks one field of a shipped JSON asset at a time and checks how the reader takes it. The table
// test runs the built game as a separate process and searches its output for the file and the
// place. The second test calls the render and sprite loaders directly and expects a refusal
// without an exception. Both write the changed document into a mirror below the scratch folder, so
// the shipped assets stay as they are.
const fs::path kAssets = fs::path(NS_SOURCE_DIR) / "assets";

json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

// `dest` mirrors the shipped assets through symbolic links, except `relFile`, written from
// `doc`: every other file is the shipped one, at no copying cost.
void MirrorWith(const fs::path& dest, const fs::path& relFile, const json& doc) {
  // Walks down `relFile` one part at a time. For data/pool.json the first pass links everything in
  // assets except data and makes a real data folder; the second links everything in data except
  // pool.json, which is then written as a real file.
  fs::path src = kAssets, dst = dest;
  fs::create_directories(dst);
  for (auto part = relFile.begin(); part != relFile.end(); ++part) {
    // The part on the path must not be linked: writing through such a link would change the
    // shipped asset. `dest` has to start empty, because create_symlink throws when the name
    // exists.
    for (auto& entry : fs::directory_iterator(src))
      if (entry.path().filename() != *part)
        fs::create_symlink(entry.path(), dst / entry.path().filename());
    src /= *part;
    dst /= *part;
    if (std::next(part) != relFile.end()) fs::create_directories(dst);
  }
  std::ofstream(dst) << doc.dump(1);
}

// The index of the first element of `array` for which `match` holds.
std::size_t IndexOf(const json& array, const std::function<bool(const json&)>& match) {
  for (std::size_t i = 0; i < array.size(); ++i)
    if (match(array[i])) return i;
  // Marks the test as failed but lets the caller go on with element 0.
  ADD_FAILURE() << "no such element";
  return 0;
}

// Takes the first entry of carTemplates from the shipped garage scene, so the table need not name
// a template that the data may change.
std::string FirstCarTemplate() {
  json garage = ReadJson(kAssets / "scenes/Garage.json");
  for (auto& o : garage["objects"])
    if (o["name"] == "GameContext1")
      for (auto& c : o["components"])
        if (c["type"] == "GameContext") return c["carTemplates"][0].get<std::string>();
  return "";
}

struct Mutation {
  const char* name;
  const char* file;  // below assets/
  std::function<void(json&)> apply;
  // What the message must name (the file is checked as well).
  const char* place;
  // false: the game itself is started headless (a reader at start-up, not in the check).
  bool checkData = true;
};

// Must stay above kMutations: the table keeps pointers into this string, and globals in one source
// file are initialized from top to bottom.
const std::string kGoods = "data/GoodsInfoConfigSheetSerializableSet.json";

const Mutation kMutations[] = {
    {"GoodsTypeIsText", kGoods.c_str(),
     [](json& d) { d["GoodsInfoConfigs"][0]["good_type"] = "2"; }, "row 0: good_type", false},
    {"GoodsNameIsANumber", kGoods.c_str(),
     [](json& d) { d["GoodsInfoConfigs"][0]["itemName"] = 5; }, "row 0: itemName", false},
    {"GoodsPriceIsANumber", kGoods.c_str(), [](json& d) { d["GoodsInfoConfigs"][0]["money"] = 1; },
     "row 0: money", false},
    {"GoodsRebuyIsText", kGoods.c_str(), [](json& d) { d["GoodsInfoConfigs"][0]["rebuy"] = "yes"; },
     "row 0: rebuy", false},
    {"SheetFieldIsAnObject", "data/CarInfoConfigSheetSerializableSet.json",
     [](json& d) {
       // Takes the first member of the document and the first field of its row 0, so no key is
       // spelled out here. That is why the expected place names the row alone.
       json& rows = d.begin().value();
       rows[0][rows[0].begin().key()] = json::object();
     },
     "row 0"},
    {"SceneObjectNameIsANumber", "scenes/Garage.json", [](json& d) { d["objects"][0]["name"] = 7; },
     "objects[0]: name"},
    {"ContextComponentTypeIsANumber", "scenes/Garage.json",
     [](json& d) {
       json& objects = d["objects"];
       // The object is found by name, so the row still works if the scene's objects are reordered.
       json& context = objects[IndexOf(
           objects, [](const json& o) { return o.value("name", "") == "GameContext1"; })];
       context["components"][0]["type"] = 7;
     },
     "components[0]: type"},
    {"TemplateComponentTypeIsANumber", "", [](json& d) { d["components"][0]["type"] = 7; },
     "components[0]: type"},
    {"PoolNameIsANumber", "data/pool.json", [](json& d) { d["PoolList"][0]["Name"] = 3; },
     "PoolList row 0: Name"},
};

// GoogleTest finds this overload by argument type and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const Mutation& m, std::ostream* os) {
  *os << m.name;
}

struct AssetTypes : apptest::ScratchTest, testing::WithParamInterface<Mutation> {};

TEST_P(AssetTypes, AWrongTypeIsReportedWithFileAndPlace) {
  const Mutation& m = GetParam();
  std::string file = m.file;
  // An empty `file` in the table stands for a template whose name is known only after reading the
  // scene.
  if (file.empty()) file = "templates/" + FirstCarTemplate() + ".json";
  json doc = ReadJson(kAssets / file);
  m.apply(doc);
  const fs::path assets = dir / "assets";
  MirrorWith(assets, file, doc);
  std::vector<std::string> args = {"--assets-dir", assets.string(), "--data-dir",
                                   (dir / "data").string()};
  if (m.checkData) {
    args.push_back("--check-data");
  } else {
    for (const char* a : {"--headless", "--frames", "3"}) args.push_back(a);
  }
  apptest::GameRun r = apptest::RunGame(args, dir);
  // WaitGame reports a death by signal as 128 plus the signal number, so an abort (SIGABRT, 6)
  // gives 134 and fails here.
  EXPECT_LT(r.exitCode, 128) << "ended by a signal\n" << r.output;
  EXPECT_NE(r.exitCode, 0) << r.output;
  // The C++ runtime prints these words when an exception goes uncaught.
  EXPECT_EQ(r.output.find("terminate called"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find(file), std::string::npos) << r.output;
  EXPECT_NE(r.output.find(m.place), std::string::npos) << r.output;
}

INSTANTIATE_TEST_SUITE_P(Mutations, AssetTypes, testing::ValuesIn(kMutations),
                         [](const testing::TestParamInfo<Mutation>& info) {
                           // The name becomes part of the test's name, so each row needs a
                           // different one made of letters, digits and underscores.
                           return std::string(info.param.name);
                         });

// The render and UI assets, read in the program without a window.
using RenderAssetTypes = apptest::ScratchTest;

TEST_F(RenderAssetTypes, AWrongTypeIsReportedNotThrown) {
  struct Row {
    const char* file;
    std::function<void(json&)> apply;
    std::function<bool(const fs::path& assets)> load;  // true when it loaded
  };
  // Most rows put in a wrong type. The second cube map row keeps a number but makes it 1 << 20 =
  // 1048576, a size the loader must refuse as well.
  const Row rows[] = {
      {"textures/Track0_Reflection.cube.json", [](json& d) { d["size"] = "big"; },
       [](const fs::path& a) {
         return engine::RenderAssets(a.string()).LoadCubeMap("Track0_Reflection") != nullptr;
       }},
      {"textures/Track0_Reflection.cube.json", [](json& d) { d["size"] = 1 << 20; },
       [](const fs::path& a) {
         return engine::RenderAssets(a.string()).LoadCubeMap("Track0_Reflection") != nullptr;
       }},
      {"materials/Apex_Body.json", [](json& d) { d["properties"]["_DiffuseColor"] = "white"; },
       [](const fs::path& a) {
         return engine::RenderAssets(a.string()).LoadMaterial("Apex_Body") != nullptr;
       }},
      {"materials/Apex_Body.json", [](json& d) { d["shader"] = 3; },
       [](const fs::path& a) {
         return engine::RenderAssets(a.string()).LoadMaterial("Apex_Body") != nullptr;
       }},
      {"sprites/icons.json", [](json& d) { d["image"] = 4; },
       [](const fs::path& a) {
         // An empty string from Check counts as loaded.
         return engine::SpriteStore(a.string()).Check("icons/coin").empty();
       }},
  };
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    json doc = ReadJson(kAssets / row.file);
    row.apply(doc);
    // Each row gets its own folder (assets0, assets1 and so on), since a mirror cannot be built
    // over an earlier one.
    const fs::path assets = dir / ("assets" + std::to_string(n++));
    MirrorWith(assets, row.file, doc);
    // Starts as true so that a loader that throws, and so never assigns it, fails the second
    // expectation too.
    bool loaded = true;
    EXPECT_NO_THROW(loaded = row.load(assets));
    EXPECT_FALSE(loaded);
  }
}

}  // namespace
