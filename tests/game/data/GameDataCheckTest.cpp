/*
 * Tests the data check from both sides: the shipped sheets must give no errors, and each listed
 * kind of damage must give a message that says where it is. A BrokenCase carries a title, a
 * function that damages a TempData copy and the pieces of text to look for. The one parameterised
 * test applies the damage, runs the check on the copy and searches the messages. Both sides use
 * the same scope, so an expected message can be put down to the damage.
 */
#include "game/data/GameDataCheck.h"

#include <gtest/gtest.h>

#include <functional>

#include "DataFixture.h"
#include "engine/resources/Resources.h"

namespace gametest {
namespace {

using nlohmann::json;

// Facts the sheets are checked against but do not hold themselves. With ten cars, an id such as 4
// must have rows, and a rival's carname must be one of these names.
game::GameDataScope ShippedScope() {
  game::GameDataScope scope;
  scope.carCount = 10;
  scope.aiCarNames = {"Sparrow", "Badger", "Comet",   "Raptor", "Mirage",
                      "Tempest", "Vortex", "Phantom", "Nebula", "Apex"};
  return scope;
}

std::string Joined(const std::vector<std::string>& errors) {
  std::string all;
  for (const auto& e : errors) all += e + "\n";
  return all;
}

TEST(GameDataCheck, ShippedDataIsSound) {
  engine::Resources resources(RealAssets().string());
  auto errors = game::GameDataCheck::Run(resources, ShippedScope());
  EXPECT_TRUE(errors.empty()) << Joined(errors);
}

struct BrokenCase {
  // Serves as the printed parameter and as the source of the test's name, so no two cases may
  // share it, even after other characters have become underscores.
  const char* what;
  std::function<void(const TempData&)> breakIt;
  std::vector<std::string> expected;  // every piece must appear in one message
};

// gtest finds this by argument-dependent lookup, so it must stay in the same namespace as
// BrokenCase. Without it a failure would print the bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) {
  *os << c.what;
}

class BrokenSheets : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenSheets, OneMessageNamesFileRowAndField) {
  TempData data;
  // The damage is done before Resources is created, so the check cannot see a sheet loaded in its
  // sound state.
  GetParam().breakIt(data);
  engine::Resources resources(data.dir());
  auto errors = game::GameDataCheck::Run(resources, ShippedScope());
  ASSERT_FALSE(errors.empty());
  bool found = false;
  // All the pieces must stand in one message: a file named in one error and a field in another
  // would not lead to the row. Further errors are allowed, since one change can break several
  // rules.
  for (const auto& e : errors) {
    bool all = true;
    for (const auto& piece : GetParam().expected) all = all && e.find(piece) != std::string::npos;
    found = found || all;
  }
  EXPECT_TRUE(found) << Joined(errors);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, BrokenSheets,
    ::testing::Values(
        BrokenCase{"unknown class name",
                   [](const TempData& d) {
                     // Rows count from 0 in the messages as in the array, so index 3 is reported
                     // as row 3.
                     d.Edit(kCarSheet, [](json& j) { j["CarInfoConfigs"][3]["rate"] = "SSSS"; });
                   },
                   {kCarSheet, "CarInfoConfigs row 3", "rate", "\"SSSS\""}},
        BrokenCase{"class name in lower case",
                   [](const TempData& d) {
                     // Only the case of the letter is wrong here, so the check has to compare
                     // class names exactly.
                     d.Edit(kAiSheet, [](json& j) { j["AiCarInfoConfigs"][2]["rate"] = "c"; });
                   },
                   {kAiSheet, "AiCarInfoConfigs row 2", "rate"}},
        BrokenCase{"a car without rows",
                   [](const TempData& d) {
                     d.Edit(kCarSheet, [](json& j) {
                       // The kept rows go into a new array, because erasing from the one being
                       // walked would upset the loop.
                       json kept = json::array();
                       for (auto& row : j["CarInfoConfigs"])
                         if (row["carid"] != 4) kept.push_back(row);
                       j["CarInfoConfigs"] = kept;
                     });
                   },
                   {kCarSheet, "car 4", "no rows"}},
        BrokenCase{"an episode without an exam",
                   [](const TempData& d) {
                     d.Edit(kMapSheet, [](json& j) {
                       j["MapInfoConfigs"][11]["isexam"] = false;
                       j["MapInfoConfigs"][11]["mode"] = 0;
                     });
                   },
                   {kMapSheet, "MapInfoConfigs row 11", "isexam", "episode 1"}},
        BrokenCase{"an AI id that is no row",
                   [](const TempData& d) {
                     // The id is a whole number like its neighbours; that it is wrong shows only
                     // by looking it up in the AI sheet.
                     d.Edit(kMapSheet, [](json& j) { j["MapInfoConfigs"][7]["aiInfoId"][1] = 99; });
                   },
                   {kMapSheet, "MapInfoConfigs row 7", "aiInfoId", "99"}},
        BrokenCase{"a missing sheet",
                   [](const TempData& d) { d.Remove(kGoodsSheet); },
                   {kGoodsSheet, "missing"}},
        BrokenCase{"a sheet that is not JSON",
                   [](const TempData& d) { d.WriteText(kPlayerSheet, "{\"PlayerConfigs\": [ "); },
                   {kPlayerSheet, "not valid JSON"}},
        BrokenCase{"a field of the wrong type",
                   [](const TempData& d) {
                     // The text "3" is not converted to the number 3; the type itself has to
                     // match.
                     d.Edit(kMapSheet, [](json& j) { j["MapInfoConfigs"][2]["lap"] = "3"; });
                   },
                   {kMapSheet, "MapInfoConfigs row 2", "lap", "whole number"}},
        BrokenCase{"a step array of the wrong length",
                   [](const TempData& d) {
                     // Two numbers stand where three are needed, so the length is wrong although
                     // each element has the right type.
                     d.Edit(kCarSheet, [](json& j) { j["CarInfoConfigs"][8]["carNos"] = {0, 5}; });
                   },
                   {kCarSheet, "CarInfoConfigs row 8", "carNos", "3 numbers"}},
        BrokenCase{"a missing field",
                   [](const TempData& d) {
                     d.Edit(kGoodsSheet, [](json& j) { j["GoodsInfoConfigs"][5].erase("rebuy"); });
                   },
                   {kGoodsSheet, "GoodsInfoConfigs row 5", "rebuy", "missing"}},
        BrokenCase{"a text id without a text",
                   [](const TempData& d) {
                     // The message is expected to name the map row that uses the id, not the text
                     // sheet where it is absent.
                     d.Edit(kMapSheet, [](json& j) { j["MapInfoConfigs"][4]["desc"] = 424242; });
                   },
                   {kMapSheet, "MapInfoConfigs row 4", "desc", "424242"}},
        BrokenCase{"a text missing in one language",
                   [](const TempData& d) {
                     // Here it is the other way round: the text row exists but lacks a language,
                     // so the text sheet is named.
                     d.Edit(kTextSheet, [](json& j) { j["DynamicLanguages"][0].erase("Korean"); });
                   },
                   {kTextSheet, "DynamicLanguages row 0", "Korean", "missing"}},
        BrokenCase{"a rival template that the game context lacks",
                   [](const TempData& d) {
                     d.Edit(kAiSheet,
                            [](json& j) { j["AiCarInfoConfigs"][0]["carname"] = "Hovercraft"; });
                   },
                   {kAiSheet, "AiCarInfoConfigs row 0", "carname", "Hovercraft"}},
        BrokenCase{"episodes out of order",
                   [](const TempData& d) {
                     d.Edit(kMapSheet, [](json& j) { j["MapInfoConfigs"][6]["episodeid"] = 3; });
                   },
                   {kMapSheet, "MapInfoConfigs row 6", "episodeid"}},
        BrokenCase{"a good id that is not its row",
                   [](const TempData& d) {
                     // A good's id has to equal its row index, so 10 in row 9 is an error.
                     d.Edit(kGoodsSheet, [](json& j) { j["GoodsInfoConfigs"][9]["id"] = 10; });
                   },
                   {kGoodsSheet, "GoodsInfoConfigs row 9", "id"}},
        BrokenCase{"too many rivals on a grid",
                   [](const TempData& d) {
                     // Ids 0 to 7 make eight rivals, one above the limit of 7.
                     d.Edit(kMapSheet, [](json& j) {
                       j["MapInfoConfigs"][0]["aiInfoId"] = {0, 1, 2, 3, 4, 5, 6, 7};
                     });
                   },
                   {kMapSheet, "MapInfoConfigs row 0", "aiInfoId", "at most 7"}}),
    [](const auto& info) {
      // gtest allows only letters, digits and underscores in a parameterised test's name, so "a
      // missing sheet" becomes a_missing_sheet.
      std::string name = info.param.what;
      // The cast matters because isalnum is undefined for negative values, which a plain char can
      // hold.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
}  // namespace gametest
