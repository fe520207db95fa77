// One fault table over every write path of the player's progress. Each row fails one kind
// of disk operation (a full disk, an I/O error, another program's lock, a permission) in
// one path, then space comes back and the game starts again. Every row checks the same
// invariant: the wallet equals the receipts (each purchase granted exactly once, coins and
// the lifetime count together) and nothing acknowledged is lost.
#include <algorithm>
#include <filesystem>

#include "ServicesFixture.h"
#include "engine/sqlite/StorageFaults.h"
#include "game/data/PreferenceStore.h"
#include "game/services/SdkAppPurchasing.h"

namespace servicetest {
namespace {

using engine::StorageFaults;
using game::SdkAppPurchasing;
using Op = StorageFaults::Op;
using Error = StorageFaults::Error;

enum class Path { Settings, Wallet, Purchase, AdReward, Acknowledge, BackupRefresh, Recovery };

struct Row {
  const char* name;
  Path path;
  StorageFaults::Rule rule;
  // The coins credited in the faulty run are saved in the end (false: that run could not
  // even read its save, so it wrote nothing over it).
  bool creditsKept = true;
};

constexpr int kPurchase = 15000;
constexpr int kLaterCoins = 100;

StorageFaults::Rule Fail(Op op, Error error, int nth = 1, bool sticky = true,
                         const char* path = "prefs.db") {
  return {op, nth, error, sticky, path};
}

const Row kRows[] = {
    {"SettingsOnAFullDisk", Path::Settings, Fail(Op::Write, Error::Full)},
    {"WalletOnAFullDisk", Path::Wallet, Fail(Op::Write, Error::Full)},
    {"WalletSyncFails", Path::Wallet, Fail(Op::Sync, Error::IoError, 1, false)},
    {"WalletWhileLocked", Path::Wallet, Fail(Op::Lock, Error::Busy)},
    {"GrantOnAFullDisk", Path::Purchase, Fail(Op::Write, Error::Full)},
    // The journal's first page fits, the commit does not: the double grant of a nearly full
    // disk.
    {"GrantOnANearlyFullDisk", Path::Purchase, Fail(Op::Write, Error::Full, 2)},
    {"GrantWriteIoError", Path::Purchase, Fail(Op::Write, Error::IoError, 1, false)},
    {"GrantSyncFails", Path::Purchase, Fail(Op::Sync, Error::IoError, 1, false)},
    {"GrantWhileLocked", Path::Purchase, Fail(Op::Lock, Error::Busy)},
    {"GrantWriteProtected", Path::Purchase, Fail(Op::Write, Error::Permission)},
    {"AdRewardOnAFullDisk", Path::AdReward, Fail(Op::Write, Error::Full)},
    {"AdRewardWhileLocked", Path::AdReward, Fail(Op::Lock, Error::Busy)},
    {"AcknowledgementNotWritten", Path::Acknowledge,
     Fail(Op::Write, Error::Full, 1, true, "purchases.db")},
    {"BackupRefreshOnAFullDisk", Path::BackupRefresh,
     Fail(Op::Write, Error::Full, 1, true, "prefs.db.bak")},
    {"StartWithoutPermission", Path::BackupRefresh, Fail(Op::Open, Error::Permission), false},
    {"RecoveryOnAFullDisk", Path::Recovery, Fail(Op::Write, Error::Full, 1, true, "")},
    {"RecoveryRenameFails", Path::Recovery, Fail(Op::Rename, Error::IoError, 1, true, "")},
};

void PrintTo(const Row& row, std::ostream* os) {
  *os << row.name;
}

class SaveFaults : public ServicesFixture, public testing::WithParamInterface<Row> {
 protected:
  SaveFaults() {
    StorageFaults::Install();
    StorageFaults::Clear();
    engine::Log::SetLevel(engine::LogLevel::Off);
  }
  ~SaveFaults() override { StorageFaults::Clear(); }

  void Buy(const std::string& id) {
    SdkAppPurchasing::Instence->SdkPurchasing(id);
    ASSERT_NE(store->awaiting(), nullptr) << id;
    store->Confirm();
    Frames(2);
  }
  int Receipts(const std::string& id) {
    int n = 0;
    for (const std::string& token : store->TokensOf(id))
      n += game::PreferenceStore(*prefs).HasKey(SdkAppPurchasing::ReceiptKey(token));
    return n;
  }
};

TEST_P(SaveFaults, AfterARestartTheWalletEqualsTheReceipts) {
  const Row& row = GetParam();
  StartGame();
  const int startCoins = player().Coins();
  const int startEarned = player().Getcoins();
  // One purchase made and acknowledged before any trouble: it must never be lost.
  Buy("15000.coins");
  int credits = 0;  // coins credited outside purchases that must be saved
  StartGame();      // a clean start: the backups now hold the first purchase

  if (row.path == Path::BackupRefresh || row.path == Path::Recovery) {
    Stop();
    if (row.path == Path::Recovery)
      std::ofstream(UserFile("prefs.db"), std::ios::trunc) << std::string(4096, 'x');
    StorageFaults::Set(row.rule);
    toasts.clear();
    StartGame();
    if (row.rule.op == Op::Open) {
      EXPECT_EQ(toasts.front(), "Could not save your progress");
    }
    Buy("15000.coins");
    player().AddCoins(1000);
    if (row.creditsKept) credits += 1000;
  } else {
    StorageFaults::Set(row.rule);
    toasts.clear();
    switch (row.path) {
      case Path::Settings:
        prefs->SetFloat("STR_SOUND_VOLUME", 0.25f);
        Buy("15000.coins");
        break;
      case Path::Wallet:
        player().AddCoins(1000);
        credits += 1000;
        Buy("15000.coins");
        break;
      case Path::Purchase:
        Buy("15000.coins");
        EXPECT_EQ(toasts.back(), "Could not save your progress");
        EXPECT_EQ(player().Coins(), startCoins + kPurchase) << "the wallet is rolled back";
        break;
      case Path::AdReward:
        game::GameManager::ShowRewardedAd(game::AdGetType::Coins);
        Frames(5 * 60 + 2);
        EXPECT_EQ(player().Coins(), startCoins + kPurchase + 5000) << "shown, and kept";
        credits += 5000;
        break;
      case Path::Acknowledge:
        Buy("15000.coins");
        break;
      default:
        break;
    }
  }
  // Space comes back, the lock is released; the next coin write must not save anything
  // that was dropped.
  StorageFaults::Clear();
  prefs->Retry();
  player().AddCoins(kLaterCoins);
  if (row.creditsKept) credits += kLaterCoins;
  EXPECT_TRUE(std::filesystem::exists(UserFile("prefs.db.bak")));

  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "first start after the trouble" : "the start after that");
    StartGame();
    Frames(3);
    const int receipts = Receipts("15000.coins");
    const int coins = player().Coins();
    EXPECT_EQ(coins - startCoins, receipts * kPurchase + credits);
    EXPECT_EQ(player().Getcoins() - startEarned, coins - startCoins)
        << "the balance and the lifetime count move together";
    for (const std::string& token : store->TokensOf("15000.coins")) {
      EXPECT_EQ(store->StateOf(token), platform::SandboxStore::State::Acknowledged)
          << "every purchase is granted in the end";
      EXPECT_TRUE(game::PreferenceStore(*prefs).HasKey(SdkAppPurchasing::ReceiptKey(token)))
          << "nothing acknowledged is lost";
    }
    EXPECT_GE(receipts, 1);
  }
}

// The player hears of trouble once when it begins, not at every failed write, and again
// when it comes back after the save was written.
TEST_F(SaveFaults, ThePlayerIsToldOnceEachTimeTheSaveStopsReachingTheDisk) {
  StartGame();
  Frames(2);
  auto told = [this] {
    return std::count(toasts.begin(), toasts.end(), "Could not save your progress");
  };
  ASSERT_EQ(told(), 0);
  StorageFaults::Set(Fail(Op::Write, Error::Full));
  for (int i = 0; i < 3; ++i) {
    player().AddCoins(10);
    Frames(2);
  }
  EXPECT_EQ(told(), 1);
  StorageFaults::Clear();
  prefs->Retry();
  Frames(2);
  ASSERT_TRUE(prefs->saved());
  EXPECT_EQ(told(), 1);
  StorageFaults::Set(Fail(Op::Write, Error::Full));
  player().AddCoins(10);
  Frames(2);
  EXPECT_EQ(told(), 2);
}

INSTANTIATE_TEST_SUITE_P(Rows, SaveFaults, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace servicetest
