/*
 * Writes small hand-made sheets into a temporary data folder, loads them through Resources into a
 * GameDataGet, and checks what its accessors return. CarRow and MapRow build the JSON rows, with
 * values chosen so that each expectation can be worked out from the row. The tables are filled
 * while GameDataGet is constructed, so a sheet has to be written, edited or removed before that
 * point. Lookups that find nothing are expected to give an empty record or no value rather than
 * fail.
 */
#include "game/data/GameDataGet.h"

#include <gtest/gtest.h>

#include "DataFixture.h"
#include "engine/resources/Resources.h"

namespace gametest {
namespace {

using nlohmann::json;

// Each stat is a triple of currency flag, price and value. Flag 0 means coins and 1 means not
// coins, so carBrake {1, 5, 2002} at level 2 costs 5, not in coins, and gives 2002.
json CarRow(int carid, int level, const char* rate, json price, json speed, json nos) {
  // Ids stay unique as long as a car has at most ten levels: car 3, level 4 gives 34.
  return {{"objid", carid * 10 + level},
          {"carid", carid},
          {"level", level},
          {"carname", "X"},
          {"carname2", "X"},
          {"rate", rate},
          {"price", price},
          {"carMaxSpeed", speed},
          {"carAcc", {0, 100, 1000 + level}},
          {"carBrake", {1, 5, 2000 + level}},
          {"carNos", nos}};
}

// The pairs start with a currency flag too, so exam_cost {1, 75} reads back as exam_price_type
// false and exam_price 75. An exam row differs from a race row only in isexam and mode.
json MapRow(int episode, bool exam) {
  return {{"episodeid", episode},
          {"episode_name", 1000 + episode},
          {"isexam", exam},
          {"exam_cost", {1, 75}},
          {"level_name", 7},
          {"scene_name", "S"},
          {"exam_des", {1, 2}},
          {"desc", 8},
          {"mode", exam ? 3 : 0},
          {"passtimer", 0.0},
          {"sceneid", 2},
          {"levelindex", 1},
          {"busNum", 0},
          {"copNum", 0},
          {"limitCar", ""},
          {"lap", 2},
          {"first_price", 100},
          {"price", {1, 2, 3}},
          {"record", 4},
          {"advice_car", 0},
          {"level_unlock_price", {1, 500}},
          {"aiInfoId", {0, 1}}};
}

class GameDataGetFixture : public ::testing::Test {
 protected:
  TempData data;
};

TEST_F(GameDataGetFixture, LevelsPastTheLastRowReadTheLastRow) {
  // Car 3 has five rows (levels 0..4); car 1 sits in between to show rows are picked by id.
  json rows = json::array();
  for (int level = 0; level < 5; ++level) {
    // The value and price both encode the level, so a read from the wrong row shows: level 4 costs
    // 400 and gives 204.
    rows.push_back(CarRow(3, level, "SS", {1, 900}, {0, 100 * level, 200 + level},
                          {0.0, 12.9 + level, 10.5 + level}));
    // This row lands at index 3 of the sheet and pushes car 3's level 3 to index 4, so reading by
    // sheet position would return the wrong car.
    if (level == 2) rows.push_back(CarRow(1, 0, "C", {0, 5}, {0, 0, 1}, {1.0, 0.0, 1.0}));
  }
  data.Write(kCarSheet, {{"CarInfoConfigs", rows}});
  engine::Resources resources(data.dir());
  game::GameDataGet get(resources);

  EXPECT_EQ(get.GetCarInfos(3).size(), 5u);
  // Levels are clamped at both ends: 5 and 9 read row 4, and -1 reads row 0.
  struct Case {
    int level;
    int price;
    float value;
  } cases[] = {{0, 0, 200}, {4, 400, 204}, {5, 400, 204}, {9, 400, 204}, {-1, 0, 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    game::CarUpData speed = get.GetCarInfoSpeed(3, c.level);
    EXPECT_TRUE(speed.isCoins);
    EXPECT_EQ(speed.price, c.price);
    EXPECT_FLOAT_EQ(speed.theValue, c.value);
  }
  game::CarUpData nos = get.GetCarInfoNos(3, 0);
  EXPECT_TRUE(nos.isCoins);  // 0.0 means coins
  EXPECT_EQ(nos.price, 12);  // 12.9 truncates
  EXPECT_FALSE(get.GetCarInfoNos(1, 0).isCoins);
  EXPECT_FALSE(get.GetCarInfoBrake(3, 2).isCoins);
  // Level 7 is clamped to 4, and 1000 + 4 is 1004.
  EXPECT_FLOAT_EQ(get.GetCarInfoAcc(3, 7).theValue, 1004);

  game::CarPrice price = get.GetCarInfoCoinOrDiaAndPrice(3);
  EXPECT_FALSE(price.isCoins);
  EXPECT_EQ(price.price, 900);
  EXPECT_EQ(get.GetCarInfoRate(3), game::CarLevel::SS);
}

TEST_F(GameDataGetFixture, ACarWithoutRowsGivesEmptyRecords) {
  engine::Resources resources(data.dir());
  game::GameDataGet get(resources);
  EXPECT_TRUE(get.GetCarInfos(77).empty());
  EXPECT_EQ(get.GetCarInfoSpeed(77, 0).price, 0);
  // With no row to read a rate from, the class falls back to C.
  EXPECT_EQ(get.GetCarInfoRate(77), game::CarLevel::C);
}

TEST_F(GameDataGetFixture, EpisodeCountAndExamRows) {
  // Three maps in episode 0 (exam last), then episode 1 without an exam, then episode 3:
  // the gap at episode 2 still counts.
  json rows = {MapRow(0, false), MapRow(0, false), MapRow(0, true),
               MapRow(1, false), MapRow(1, false), MapRow(3, true)};
  data.Write(kMapSheet, {{"MapInfoConfigs", rows}});
  engine::Resources resources(data.dir());
  game::GameDataGet get(resources);

  EXPECT_EQ(get.MapCount(), 6);
  // The count is the highest episode id plus one, here 3 + 1, not the three distinct ids present.
  EXPECT_EQ(get.EpisodeCount(), 4);
  ASSERT_TRUE(get.GetEpisodeData(0).has_value());
  game::EpisodeData e0 = *get.GetEpisodeData(0);
  EXPECT_EQ(e0.episode_name, 1000);
  EXPECT_FALSE(e0.exam_price_type);
  EXPECT_EQ(e0.exam_price, 75);
  EXPECT_EQ(e0.exam_sceneid, 2);
  EXPECT_EQ(e0.exam_des, (std::vector<int>{1, 2}));
  // Episode data comes from the exam row, so episode 1, which has only races, gives no value, just
  // like episode 2, which has no rows.
  EXPECT_FALSE(get.GetEpisodeData(1).has_value());
  EXPECT_FALSE(get.GetEpisodeData(2).has_value());

  // A map id is the row's position in the sheet: rows 0 to 2 belong to episode 0, so row 3 is the
  // first of episode 1.
  game::MapData m = get.GetMapdata(3);
  EXPECT_EQ(m.episodeid, 1);
  // The rival count is the length of aiInfoId, {0, 1}.
  EXPECT_EQ(m.aicount, 2);
  EXPECT_EQ(m.price, (std::array<int, 3>{1, 2, 3}));
  EXPECT_FALSE(m.level_unlock_price_type);
  EXPECT_EQ(m.level_unlock_price, 500);
  // Out of range: an empty record, no crash.
  EXPECT_EQ(get.GetMapdata(6).lap, 0);
}

TEST_F(GameDataGetFixture, GoodsPastTheEndAreNothing) {
  engine::Resources resources(data.dir());
  game::GameDataGet get(resources);
  int n = get.GoodNum();
  // With an empty table n - 1 would be -1, which must give no value, so the test stops here first.
  ASSERT_GT(n, 0);
  EXPECT_TRUE(get.GetGoodInfo(n - 1).has_value());
  EXPECT_FALSE(get.GetGoodInfo(n).has_value());
  EXPECT_FALSE(get.GetGoodInfo(-1).has_value());
}

// A removed file, a wrong root key and broken JSON each empty only their own table; the car table
// still loads.
TEST_F(GameDataGetFixture, MissingOrMisshapenAssetsLeaveTheirTableEmpty) {
  data.Remove(kPlayerSheet);
  data.Write(kMapSheet, {{"SomethingElse", json::array()}});
  data.WriteText(kAiSheet, "{ not json");
  engine::Resources resources(data.dir());
  game::GameDataGet get(resources);
  EXPECT_FALSE(get.playerInfoSet.has_value());
  EXPECT_FALSE(get.mapInfoSet.has_value());
  EXPECT_FALSE(get.aiInfoSet.has_value());
  EXPECT_TRUE(get.carInfoSet.has_value());
  EXPECT_EQ(get.GetPlayerInfo().defaultcoins, 0);
  EXPECT_EQ(get.MapCount(), 0);
  EXPECT_EQ(get.EpisodeCount(), 0);
  EXPECT_EQ(get.GetAiCarData(0).carname, "");
}

// The constructor publishes the object through Instance and the destructor clears it, so the inner
// scope ends before the second check.
TEST_F(GameDataGetFixture, InstanceIsTheLiveObject) {
  engine::Resources resources(data.dir());
  {
    game::GameDataGet get(resources);
    EXPECT_EQ(game::GameDataGet::Instance, &get);
  }
  EXPECT_EQ(game::GameDataGet::Instance, nullptr);
}

}  // namespace
}  // namespace gametest
