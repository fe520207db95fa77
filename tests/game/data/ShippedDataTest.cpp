// The shipped data set: every accessor runs over every row once, and the content keeps the
// shape the game is balanced around.
#include <gtest/gtest.h>

#include <set>

#include "DataFixture.h"
#include "engine/resources/Resources.h"
#include "game/data/GameDataGet.h"
#include "game/data/GameMode.h"

namespace gametest {
namespace {

class ShippedData : public ::testing::Test {
 protected:
  // Declared before get because members are initialised in this order and get is built from it.
  engine::Resources resources{RealAssets().string()};
  game::GameDataGet get{resources};
};

TEST_F(ShippedData, NewPlayerWallet) {
  game::PlayerInfo p = get.GetPlayerInfo();
  EXPECT_GT(p.defaultcoins, 0);
  EXPECT_GE(p.defaultdiamond, 0);
  EXPECT_GT(p.defaultnos, 0);
}

TEST_F(ShippedData, TenCarsInTheirClassesWithSixLevels) {
  const game::CarLevel classes[] = {game::CarLevel::C,  game::CarLevel::C, game::CarLevel::C,
                                    game::CarLevel::B,  game::CarLevel::B, game::CarLevel::A,
                                    game::CarLevel::A,  game::CarLevel::S, game::CarLevel::SS,
                                    game::CarLevel::SSS};
  // Car 0 is the free starter, which is why the price checks below begin at car 1.
  EXPECT_EQ(get.GetCarInfoCoinOrDiaAndPrice(0).price, 0);
  // Car 0 writes false to whichever flag its currency picks and the later cars write true, so each
  // flag ends up true only if some car with a price uses that currency.
  bool coinCar = false, diamondCar = false;
  for (int car = 0; car < 10; ++car) {
    SCOPED_TRACE(car);
    ASSERT_EQ(get.GetCarInfos(car).size(), 6u);
    EXPECT_EQ(get.GetCarInfoRate(car), classes[car]);
    game::CarPrice price = get.GetCarInfoCoinOrDiaAndPrice(car);
    (price.isCoins ? coinCar : diamondCar) = car > 0;
    if (car > 0) {
      EXPECT_GT(price.price, 0);
    }
    float lastSpeed = 0, lastAcc = 0, lastBrake = 0, lastNos = 0;
    // Rows run from 0 to 5, so level 6 is one past the end and reads row 5 again. That is why the
    // stats are compared with "at least" and the prices are checked only for levels 1 to 5.
    for (int level = 0; level <= 6; ++level) {
      auto speed = get.GetCarInfoSpeed(car, level);
      auto acc = get.GetCarInfoAcc(car, level);
      auto brake = get.GetCarInfoBrake(car, level);
      auto nos = get.GetCarInfoNos(car, level);
      // The garage's bars are out of 400, 10000, 10000 and 50.
      EXPECT_LE(speed.theValue, 400);
      EXPECT_LE(acc.theValue, 10000);
      EXPECT_LE(brake.theValue, 10000);
      EXPECT_LE(nos.theValue, 50);
      EXPECT_GE(speed.theValue, lastSpeed);
      EXPECT_GE(acc.theValue, lastAcc);
      EXPECT_GE(brake.theValue, lastBrake);
      EXPECT_GE(nos.theValue, lastNos);
      lastSpeed = speed.theValue, lastAcc = acc.theValue, lastBrake = brake.theValue,
      lastNos = nos.theValue;
      if (level >= 1 && level <= 5) {
        EXPECT_GT(speed.price, 0);
        EXPECT_GT(nos.price, 0);
      }
    }
  }
  EXPECT_TRUE(coinCar);
  EXPECT_TRUE(diamondCar);
  // Upgrades cost more on a better class.
  EXPECT_LT(get.GetCarInfoSpeed(0, 3).price, get.GetCarInfoSpeed(5, 3).price);
  // Cars 0, 5 and 9 stand for classes C, A and SSS, compared at the same upgrade level.
  EXPECT_LT(get.GetCarInfoSpeed(5, 3).price, get.GetCarInfoSpeed(9, 3).price);
}

TEST_F(ShippedData, FourEpisodesOfFiveRacesAndAnExam) {
  ASSERT_EQ(get.MapCount(), 24);
  ASSERT_EQ(get.EpisodeCount(), 4);
  std::set<std::pair<int, int>> layouts;
  int previousAward = 0;
  for (int e = 0; e < 4; ++e) {
    SCOPED_TRACE(e);
    auto episode = get.GetEpisodeData(e);
    ASSERT_TRUE(episode.has_value());
    EXPECT_EQ(episode->exam_des.size(), 3u);
    std::set<int> modes;
    for (int p = 0; p < 6; ++p) {
      // Map ids run through the episodes in order, six to each: episode 2, position 5 is map 17,
      // an exam.
      int id = e * 6 + p;
      game::MapData m = get.GetMapdata(id);
      EXPECT_EQ(m.episodeid, e);
      EXPECT_EQ(m.isexam, p == 5);
      modes.insert(m.mode);
      EXPECT_GE(m.lap, 1);
      EXPECT_LE(m.lap, 3);
      EXPECT_LE(m.aicount, 7);
      // An elimination race must bring the full field of seven rivals.
      if (m.mode == static_cast<int>(game::GameMode::WeedOut)) {
        EXPECT_EQ(m.aicount, 7);
      }
      // A zero time would leave a timed race without a limit.
      if (m.mode == static_cast<int>(game::GameMode::LimitTime)) {
        EXPECT_GT(m.passtimer, 0);
      }
      layouts.insert({m.sceneid, m.levelindex});
      // A rival id without a row gives an empty record, so an empty name reveals a broken
      // reference.
      for (int ai : m.aiids) EXPECT_FALSE(get.GetAiCarData(ai).carname.empty());
      if (p == 0) {
        // The third price is compared between the first races of successive episodes. Starting
        // from 0, it also has to be positive in episode 0.
        EXPECT_GT(m.price[2], previousAward);  // awards rise with the episode
        previousAward = m.price[2];
      }
    }
    // Every episode has to offer all four modes.
    EXPECT_EQ(modes, (std::set<int>{0, 1, 2, 3}));
  }
  std::set<std::pair<int, int>> all;
  for (int s = 0; s < 3; ++s)
    for (int l = 0; l < 3; ++l) all.insert({s, l});
  // Equality works both ways: the maps together use all nine pairs of scene and level, and none
  // outside 0 to 2.
  EXPECT_EQ(layouts, all);
}

TEST_F(ShippedData, RivalsAcrossEveryClass) {
  ASSERT_TRUE(get.aiInfoSet.has_value());
  // Both checks stop the test early, because the loop below dereferences the table.
  ASSERT_GE(get.aiInfoSet->size(), 21u);
  std::set<game::CarLevel> classes;
  for (int i = 0; i < static_cast<int>(get.aiInfoSet->size()); ++i)
    classes.insert(get.GetAiCarData(i).cl);
  // Six distinct values mean that each class from C to SSS has at least one rival.
  EXPECT_EQ(classes.size(), 6u);
}

TEST_F(ShippedData, GoodsSellEveryStoreProduct) {
  std::set<std::string> products;
  // A set is enough, since only the presence of each product matters, not its order or how many
  // goods share it.
  for (const auto& id : get.GetProdductsForGooglePaly()) products.insert(id);
  for (const char* id : {"15000.coins", "200000.coins", "1300000.coins", "110.diamonds",
                         "720.diamonds", "1250.diamonds", "2700.diamonds", "7500.diamonds",
                         "18000.diamonds", "30.nos", "75.nos", "150.nos", "remove.ads"})
    EXPECT_TRUE(products.count(id)) << id;
  // Goods are addressed by position, so inserting a row before these would shift 15 to 18 and 23
  // and break the checks.
  for (int g = 15; g <= 17; ++g) EXPECT_GT(get.GetGoodInfo(g)->nosnum, 0) << g;
  auto removeAds = get.GetGoodInfo(18);
  EXPECT_EQ(removeAds->itemName, "remove.ads");
  // One-time purchases carry rebuy false; the same holds for the gift below, which also has to
  // include a car.
  EXPECT_FALSE(removeAds->rebuy);
  auto superGift = get.GetGoodInfo(23);
  EXPECT_EQ(superGift->itemName, "super.gift");
  EXPECT_FALSE(superGift->rebuy);
  EXPECT_FALSE(superGift->carids.empty());
  // Each flag needs one good that meets all its conditions at once: coins for diamonds on page 0,
  // nos for diamonds on page 2, and anything on page 3.
  bool diamondCoins = false, diamondNos = false, gifts = false;
  for (int g = 0; g < get.GoodNum(); ++g) {
    auto good = get.GetGoodInfo(g);
    diamondCoins = diamondCoins || (good->good_type == 1 && good->coinsnum > 0 && good->page == 0);
    diamondNos = diamondNos || (good->good_type == 1 && good->nosnum > 0 && good->page == 2);
    gifts = gifts || good->page == 3;
  }
  EXPECT_TRUE(diamondCoins);
  EXPECT_TRUE(diamondNos);
  EXPECT_TRUE(gifts);
}

}  // namespace
}  // namespace gametest
