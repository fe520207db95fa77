/*
 * Runs purchases through a SandboxStore kept in a journal file and checks what listeners hear and
 * which state a token ends in. A purchase goes from Purchase to an answer (Confirm, Defer or
 * Decline), is delivered by a later Tick and ends with Acknowledge. Heard only records what is
 * delivered, while Game grants coins into Prefs and acknowledges. A restart is played by opening
 * another store on the same journal, a crash by killing a forked child.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "platform/purchasing/SandboxStore.h"
#include "tests/support/TempDir.h"

namespace {

using platform::PurchaseReceipt;
using platform::SandboxStore;

// The flag separates the two products in the tests: 15000.coins (true) can be bought repeatedly,
// while an owned remove.ads (false) is refused a second time and comes back as restored after a
// restart.
std::vector<platform::StoreProduct> Catalogue() {
  return {{"15000.coins", "$0.99", true}, {"remove.ads", "$1.99", false}};
}

// What the store told the game.
struct Heard {
  std::vector<PurchaseReceipt> completed;
  std::vector<std::string> failed;
  engine::Connection onCompleted, onFailed;
  // The handlers capture this, so a Heard has to stay where it was built for as long as they are
  // connected.
  explicit Heard(SandboxStore& store) {
    onCompleted =
        store.OnCompleted().Connect([this](const PurchaseReceipt& r) { completed.push_back(r); });
    onFailed = store.OnFailed().Connect(
        [this](const std::string& id, const std::string&) { failed.push_back(id); });
  }
};

// A game that keeps the contract: the grant and its receipt in one prefs batch, then the
// acknowledgement; a receipt already recorded grants nothing again.
struct Game {
  engine::Prefs& prefs;
  SandboxStore& store;
  bool dieBeforeAcknowledge = false;
  engine::Connection onCompleted;
  Game(engine::Prefs& p, SandboxStore& s) : prefs(p), store(s) {
    onCompleted = store.OnCompleted().Connect([this](const PurchaseReceipt& r) { Grant(r); });
  }
  void Grant(const PurchaseReceipt& r) {
    // The key is built from the token, not the product, so two purchases of the same product both
    // pay while a replay of one token finds its own receipt.
    const std::string receipt = "RECEIPT_" + r.token;
    if (!prefs.HasKey(receipt)) {
      // If the coins were saved apart from the receipt, a kill between the two could leave coins
      // without a record, and the replay would pay a second time.
      prefs.BeginBatch();
      if (r.productId == "15000.coins") prefs.SetInt("coins", prefs.GetInt("coins") + 15000);
      prefs.SetString(receipt, r.productId);
      prefs.EndBatch();
    }
    // SIGKILL cannot be caught, so no destructor runs and nothing still held in the process's
    // memory is saved.
    if (dieBeforeAcknowledge) raise(SIGKILL);
    // Runs for an already recorded receipt too. Otherwise a purchase granted just before a crash
    // would never be acknowledged and would be delivered again at later starts.
    store.Acknowledge(r.token);
  }
};

class SandboxStoreTest : public testing::Test {
 protected:
  // The level is shared by the whole process, so TearDown sets Info again for the tests that
  // follow.
  void SetUp() override { engine::Log::SetLevel(engine::LogLevel::Warning); }
  void TearDown() override { engine::Log::SetLevel(engine::LogLevel::Info); }
  TempDir dir;
  std::string Journal() const { return dir.File(SandboxStore::kJournalName); }
};

TEST_F(SandboxStoreTest, ConfirmRecordsAUniqueTokenBeforeDeliveringOnALaterFrame) {
  SandboxStore store(Journal(), Catalogue());
  Heard heard(store);
  store.Initialize();
  std::set<std::string> tokens;
  for (int i = 0; i < 3; ++i) {
    store.Purchase("15000.coins");
    ASSERT_NE(store.awaiting(), nullptr);
    EXPECT_EQ(store.awaiting()->price, "$0.99");
    ASSERT_TRUE(store.Confirm());
    EXPECT_EQ(store.awaiting(), nullptr);
    // In round i the earlier rounds have left i deliveries, so an extra one here would mean that
    // Confirm called the listener itself.
    EXPECT_EQ(heard.completed.size(), std::size_t(i)) << "not from inside Confirm";
    store.Tick();
    ASSERT_EQ(heard.completed.size(), std::size_t(i + 1));
    // The reference points into the vector and stays valid because nothing is appended before the
    // next round's Tick.
    const PurchaseReceipt& r = heard.completed.back();
    EXPECT_EQ(r.productId, "15000.coins");
    EXPECT_FALSE(r.restored);
    EXPECT_EQ(store.StateOf(r.token), SandboxStore::State::Purchased);
    store.Acknowledge(r.token);
    EXPECT_EQ(store.StateOf(r.token), SandboxStore::State::Acknowledged);
    tokens.insert(r.token);
  }
  // A set drops duplicates, so three entries prove that the three purchases got different tokens.
  EXPECT_EQ(tokens.size(), 3u);
  EXPECT_TRUE(heard.failed.empty());
}

TEST_F(SandboxStoreTest, RefusalsArriveAsFailures) {
  SandboxStore store(Journal(), Catalogue());
  Heard heard(store);
  store.Purchase("15000.coins");  // before the store is open
  store.Tick();
  store.Initialize();
  store.Purchase("super.gift");  // not sold
  store.Purchase("15000.coins");
  store.Purchase("remove.ads");  // while another waits for an answer
  EXPECT_EQ(store.awaiting()->id, "15000.coins");
  store.Decline();
  store.Tick();
  // Failures keep the order of their causes: the first 15000.coins is the call before Initialize,
  // the last one is the declined purchase.
  EXPECT_EQ(heard.failed,
            (std::vector<std::string>{"15000.coins", "super.gift", "remove.ads", "15000.coins"}));
  EXPECT_TRUE(heard.completed.empty());
  EXPECT_TRUE(store.TokensOf("15000.coins").empty()) << "a declined purchase leaves no token";
}

TEST_F(SandboxStoreTest, PendingDeliversNothingUntilItCompletes) {
  SandboxStore store(Journal(), Catalogue());
  Heard heard(store);
  store.Initialize();
  store.Purchase("15000.coins");
  ASSERT_TRUE(store.Defer());
  store.Tick();
  EXPECT_TRUE(heard.completed.empty());
  EXPECT_TRUE(heard.failed.empty());
  EXPECT_EQ(store.pendingCount(), 1);
  {
    // Still pending after a restart, and still nothing delivered.
    SandboxStore again(Journal(), Catalogue());
    // The first store object is still alive, so two stores exist on one journal here, and the
    // second can know of the pending purchase only from the file.
    Heard heardAgain(again);
    again.Initialize();
    again.Tick();
    EXPECT_TRUE(heardAgain.completed.empty());
    EXPECT_EQ(again.pendingCount(), 1);
  }
  ASSERT_TRUE(store.CompletePending());
  store.Tick();
  ASSERT_EQ(heard.completed.size(), 1u);
  EXPECT_EQ(store.pendingCount(), 0);
  EXPECT_FALSE(store.CompletePending());
}

TEST_F(SandboxStoreTest, RestartDeliversUnacknowledgedAgainAndRestoresNonConsumables) {
  std::string coinsToken, adsToken;
  {
    SandboxStore store(Journal(), Catalogue());
    Heard heard(store);
    store.Initialize();
    store.Purchase("15000.coins");
    store.Confirm();
    store.Tick();
    coinsToken = heard.completed.at(0).token;  // not acknowledged
    store.Purchase("remove.ads");
    store.Confirm();
    store.Tick();
    adsToken = heard.completed.at(1).token;
    store.Acknowledge(adsToken);
    store.Purchase("remove.ads");  // owned: refused
    store.Tick();
    EXPECT_EQ(heard.failed, std::vector<std::string>{"remove.ads"});
  }
  SandboxStore store(Journal(), Catalogue());
  store.Initialize();
  store.Tick();  // nobody listens yet: the deliveries wait
  Heard heard(store);
  store.Tick();
  ASSERT_EQ(heard.completed.size(), 2u);
  // The coins were never acknowledged, so their first delivery is simply repeated with the same
  // token and restored stays false. The ads purchase was acknowledged and returns as a restored
  // one.
  EXPECT_EQ(heard.completed[0].token, coinsToken);
  EXPECT_FALSE(heard.completed[0].restored);
  EXPECT_EQ(heard.completed[1].token, adsToken);
  EXPECT_TRUE(heard.completed[1].restored);
  store.Tick();
  EXPECT_EQ(heard.completed.size(), 2u) << "once per start";
}

// The child buys coins and is killed by SIGKILL at a point of the grant; a restart must
// leave the purchase granted exactly once and acknowledged.
TEST_F(SandboxStoreTest, CrashBetweenGrantAndAcknowledgementReplaysToExactlyOneGrant) {
  enum class Kill { AfterConfirm, AfterGrant };
  for (Kill kill : {Kill::AfterConfirm, Kill::AfterGrant}) {
    SCOPED_TRACE(kill == Kill::AfterConfirm ? "killed before the grant" : "killed after the grant");
    TempDir data;
    const std::string journal = data.File(SandboxStore::kJournalName);
    // The child is a copy of the whole test process. It must end by signal or _exit, because
    // returning from the test would let it run the remaining tests a second time.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      engine::Log::SetStderr(false);
      engine::Prefs prefs(data.path());
      SandboxStore store(journal, Catalogue());
      Game game(prefs, store);
      game.dieBeforeAcknowledge = true;
      store.Initialize();
      store.Purchase("15000.coins");
      store.Confirm();
      // The purchase is confirmed but no Tick has run, so the game has not heard of it and Prefs
      // holds no coins yet.
      if (kill == Kill::AfterConfirm) raise(SIGKILL);
      store.Tick();  // grants, then dies before the acknowledgement
      // Reached only if the grant did not kill the process. A normal exit then fails the
      // WIFSIGNALED check in the parent.
      _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    {
      // The inner scope closes this Prefs before the loop below opens the same folder again.
      engine::Prefs prefs(data.path());
      EXPECT_EQ(prefs.GetInt("coins"), kill == Kill::AfterGrant ? 15000 : 0);
    }
    // The first start repairs the crash: killed before the grant, it adds 15000 to 0; killed after
    // it, it finds the receipt and only acknowledges. The second start must leave the 15000 as
    // they are.
    for (int start = 0; start < 2; ++start) {
      engine::Prefs prefs(data.path());
      SandboxStore store(journal, Catalogue());
      Game game(prefs, store);
      store.Initialize();
      store.Tick();
      EXPECT_EQ(prefs.GetInt("coins"), 15000) << "start " << start;
      auto tokens = store.TokensOf("15000.coins");
      ASSERT_EQ(tokens.size(), 1u);
      EXPECT_EQ(store.StateOf(tokens[0]), SandboxStore::State::Acknowledged);
    }
  }
}

TEST_F(SandboxStoreTest, ADamagedJournalIsMovedAsideAndTheStoreStillOpens) {
  // A run of one repeated letter has no valid database header, so the store cannot open this file
  // as its journal.
  TempDir::Write(Journal(), std::string(4096, 'x'));
  engine::Log::SetLevel(engine::LogLevel::Off);
  SandboxStore store(Journal(), Catalogue());
  store.Initialize();
  EXPECT_TRUE(store.IsInitialized());
  EXPECT_EQ(dir.Matching("purchases.db.broken-").size(), 1u);
}

}  // namespace
