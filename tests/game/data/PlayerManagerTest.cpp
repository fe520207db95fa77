/*
 * Exercises the player's wallet, counters and flags in PlayerManager against a real preference
 * store, with recorders in place of analytics and game services. Balances start from the sheet's
 * defaults until a change stores them; from then on the stored value counts. The Get methods that
 * take an amount are spends that return whether the balance covered it, while the plain readers
 * return the balance or a running total. Tests that check persistence destroy the manager before
 * Restart replaces the store and sheets beneath it.
 */
#include "game/data/PlayerManager.h"

#include <limits>

#include "ProgressFixture.h"
#include "game/data/MapManager.h"

namespace gametest {
namespace {

class PlayerManagerTest : public ProgressFixture {
 protected:
  std::unique_ptr<game::PlayerManager> Make() {
    return std::make_unique<game::PlayerManager>(store(), *get, analytics, services);
  }
  // The recorders belong to the fixture, so they outlive the managers built in a test and keep
  // their entries across a Restart.
  RecordingAnalytics analytics;
  RecordingGameServices services;
};

TEST_F(PlayerManagerTest, NewInstallStartsWithTheSheetDefaultsThenTheStoredValuesWin) {
  auto pm = Make();
  game::PlayerInfo sheet = get->GetPlayerInfo();
  EXPECT_EQ(pm->Coins(), sheet.defaultcoins);
  EXPECT_EQ(pm->Tickets(), sheet.defaultdiamond);
  EXPECT_EQ(pm->Nos(), sheet.defaultnos);
  EXPECT_FALSE(prefs->HasKey("STR_COINS"));  // defaults are not written by reading them

  pm->AddCoins(10);
  ASSERT_TRUE(pm->GetNos(1));
  pm.reset();
  data.Edit(kPlayerSheet, [](nlohmann::json& j) {
    // The lowered defaults tell the two sources apart: a manager that went back to the sheet would
    // now read 1. Tickets were never changed, so they still come from the sheet.
    j["PlayerConfigs"][0]["defaultcoins"] = 1;
    j["PlayerConfigs"][0]["defaultnos"] = 1;
  });
  Restart();
  pm = Make();
  EXPECT_EQ(pm->Coins(), sheet.defaultcoins + 10);
  EXPECT_EQ(pm->Nos(), sheet.defaultnos - 1);
  EXPECT_EQ(pm->Tickets(), sheet.defaultdiamond);
}

TEST_F(PlayerManagerTest, SpendsCoverTheBalanceExactlyAndRefuseOneMore) {
  auto pm = Make();
  // Every change is announced with the new value; a refused spend announces nothing.
  std::vector<std::string> heard;
  engine::Connection listening =
      pm->countersChanged.Connect([&](game::PlayerManager::Counter c, int value) {
        // The names are indexed by the numeric value of Counter, so their order must match the
        // enum.
        const char* names[] = {"coins", "tickets", "nos"};
        heard.push_back(std::string(names[int(c)]) + " " + std::to_string(value));
      });
  int coins = pm->Coins();
  EXPECT_FALSE(pm->GetCoins("UpSpeed", 1, coins + 1));
  EXPECT_EQ(pm->Coins(), coins);
  EXPECT_TRUE(analytics.uses.empty());
  EXPECT_TRUE(pm->GetCoins("UpSpeed", 1, coins));
  EXPECT_EQ(pm->Coins(), 0);
  EXPECT_EQ(analytics.uses, (std::vector<std::string>{"UpSpeed/1/" + std::to_string(coins)}));
  EXPECT_EQ(pm->Getcoins(), 0);  // no spent-coins counter

  // Crediting the difference brings the balance to exactly 50 whatever the sheet's default is. The
  // spends then go 50, 20, a refused 21, and 0.
  pm->AddTickets(50 - pm->Tickets());
  EXPECT_TRUE(pm->GetTickets(30));
  EXPECT_FALSE(pm->GetTickets(21));
  EXPECT_TRUE(pm->GetTickets(20));
  EXPECT_EQ(pm->Tickets(), 0);
  EXPECT_EQ(pm->UsedDia(), 50);

  pm->AddNos(4 - pm->Nos());
  EXPECT_FALSE(pm->GetNos(5));
  EXPECT_TRUE(pm->GetNos(4));
  EXPECT_EQ(pm->UsedNos(), 4);
  // The refused spends of coins + 1, 21 tickets and 5 nos leave no entry here.
  EXPECT_EQ(heard, (std::vector<std::string>{"coins 0", "tickets 50", "tickets 20", "tickets 0",
                                             "nos 4", "nos 0"}));
}

TEST_F(PlayerManagerTest, CreditsAndCountersStopAtTheEndsOfTheIntRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  auto pm = Make();
  pm->AddCoins(kMax);
  pm->AddCoins(kMax);
  EXPECT_EQ(pm->Coins(), kMax);
  // Getcoins, unlike the spending GetCoins, totals the credits, and that total is capped too.
  EXPECT_EQ(pm->Getcoins(), kMax);
  pm->AddTickets(kMax);
  pm->AddTickets(1);
  EXPECT_EQ(pm->Tickets(), kMax);
  pm->AddNos(kMax);
  EXPECT_EQ(pm->Nos(), kMax);
  // Negative credits are taken as they come, and stop at the bottom too.
  pm->AddCoins(kMin);
  // The first negative credit takes the balance from kMax to -1, so only this second one runs past
  // the bottom and is clamped.
  pm->AddCoins(kMin);
  EXPECT_EQ(pm->Coins(), kMin);
  pm.reset();
  Restart();
  pm = Make();
  EXPECT_EQ(pm->Tickets(), kMax);  // stored, not wrapped
  EXPECT_EQ(pm->Coins(), kMin);
}

TEST_F(PlayerManagerTest, EveryStartIsCountedOnce) {
  // The temporary manager is gone at the end of the statement, before Restart swaps the store.
  EXPECT_EQ(Make()->StartNum(), 1);
  Restart();
  EXPECT_EQ(Make()->StartNum(), 2);
  EXPECT_EQ(prefs->GetInt("STR_START"), 2);
}

// Reading the balance has a side effect: two reads send two identical scores, even though nothing
// changed.
TEST_F(PlayerManagerTest, EveryCoinsReadReportsTheScore) {
  auto pm = Make();
  int coins = pm->Coins();
  pm->Coins();
  std::string expected =
      std::string(game::PlayerManager::kCoinLeaderboard) + "=" + std::to_string(coins);
  EXPECT_EQ(services.scores, (std::vector<std::string>{expected, expected}));
}

TEST_F(PlayerManagerTest, FlagsAndOwnedGoodsAreStored) {
  auto pm = Make();
  EXPECT_FALSE(pm->CheckForHave(23));
  pm->SetGoodHave(23);
  pm->SetGuideEd(true);
  pm->SetFrist_unlocked_level_c(true);
  pm->SetPlayNum(7);
  EXPECT_EQ(prefs->GetString("STR_GOOD23"), "true");
  EXPECT_EQ(prefs->GetString("STR_GUIDE_ED"), "true");
  // The key's spelling is part of the saved data; changing it would lose flags already stored.
  EXPECT_EQ(prefs->GetString("STR_FRIST_UNLOCKCAR_LEVEL_C"), "true");
  pm.reset();
  Restart();
  pm = Make();
  EXPECT_TRUE(pm->CheckForHave(23));
  EXPECT_TRUE(pm->GuideEd());
  EXPECT_EQ(pm->PlayNum(), 7);
  EXPECT_FALSE(pm->Frist_three_star());
}

TEST_F(PlayerManagerTest, StarIsTheSumOverAllMaps) {
  auto pm = Make();
  EXPECT_EQ(pm->Star(), 0);  // no map manager yet
  game::MapManager maps(*get, store());
  maps.mapList[0]->SetStarNum(3);
  maps.mapList[4]->SetStarNum(2);
  // The manager picks up the live map manager without being handed it, and 3 + 2 stars give 5.
  EXPECT_EQ(pm->Star(), 5);
}

}  // namespace
}  // namespace gametest
