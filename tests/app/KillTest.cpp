// The game killed (SIGKILL) in the middle of a purchase, a daily claim and a wheel spin, then
// started again on the same data folder: whatever was paid is delivered exactly once, and
// whatever was not paid is not delivered. The kill lands a few moments after a log line of
// the operation, so the runs end before, inside and after its saves.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "GameProcess.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct KillPoint {
  const char* line;  // the log line the kill waits for
  int delayUs;       // then this long
};

// What the prefs and the purchase journal hold after the restart.
struct Saved {
  std::map<std::string, std::string> prefs;
  int journalRows = 0;     // rows of the product
  int unacknowledged = 0;  // of those, not yet acknowledged
  long Int(const std::string& key, long fallback) const {
    auto it = prefs.find(key);
    return it == prefs.end() ? fallback : std::stol(it->second);
  }
};

class KillTest : public apptest::ScratchTest {
 protected:
  fs::path Data() const { return dir / "data"; }

  std::vector<std::string> Args(const fs::path& script) const {
    return {"--headless",    "--seed", "1",    "--now",    "2026-06-01T12:00:00", "--data-dir",
            Data().string(), "--ads",  "none", "--script", script.string()};
  }

  fs::path Write(const std::string& name, const std::string& text) const {
    const fs::path p = dir / name;
    std::ofstream(p) << text;
    return p;
  }

  bool LogHas(const std::string& line) const {
    std::ifstream in(Data() / "nitro-streets.log");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str().find(line) != std::string::npos;
  }

  // Runs `script` until the log shows the kill point's line, waits its delay, kills the game.
  // False when the game ended or the line never came.
  bool RunAndKill(const fs::path& script, const KillPoint& at) {
    fs::remove_all(Data());
    const pid_t pid = apptest::StartGame(Args(script), dir);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool seen = false;
    while (std::chrono::steady_clock::now() < until) {
      if (LogHas(at.line)) {
        seen = true;
        break;
      }
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) return false;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (at.delayUs > 0) std::this_thread::sleep_for(std::chrono::microseconds(at.delayUs));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return seen && WIFSIGNALED(status);
  }

  // Starts the game again on the same folder and lets it deliver what it owes.
  std::string Restart() {
    const fs::path again = Write("again.script", "wait 1.5\nquit\n");
    apptest::GameRun r = apptest::RunGame(Args(again), dir);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return r.output;
  }

  Saved Read(const std::string& product = "") const {
    Saved s;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((Data() / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr);
      while (st && sqlite3_step(st) == SQLITE_ROW)
        s.prefs[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
    if (product.empty()) return s;
    db = nullptr;
    if (sqlite3_open_v2((Data() / "purchases.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db, "SELECT state FROM purchases WHERE product = ?", -1, &st, nullptr);
      if (st) sqlite3_bind_text(st, 1, product.c_str(), -1, SQLITE_TRANSIENT);
      while (st && sqlite3_step(st) == SQLITE_ROW) {
        ++s.journalRows;
        if (std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) !=
            "acknowledged")
          ++s.unacknowledged;
      }
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return s;
  }
};

constexpr long kStartDiamonds = 20, kStartCoins = 5000, kStartNos = 5;

TEST_F(KillTest, APurchaseKilledAnywhereIsPaidAndDeliveredOnceOrNotAtAll) {
  const fs::path buy = Write("buy.script",
                             "frames 5\n"
                             "store buy 720.diamonds\n"
                             "frames 1\n"
                             "click Services//btnStoreBuy\n"
                             "wait 30\n");
  const KillPoint points[] = {
      {"store: confirm 720.diamonds", 0},   {"store: confirm 720.diamonds", 3000},
      {"store: 720.diamonds bought", 0},    {"store: 720.diamonds bought", 300},
      {"store: 720.diamonds bought", 2000}, {"SdkAppPurchasing: granted 720.diamonds", 0}};
  int delivered = 0;
  for (const KillPoint& at : points) {
    SCOPED_TRACE(std::string(at.line) + " +" + std::to_string(at.delayUs) + " us");
    ASSERT_TRUE(RunAndKill(buy, at));
    Restart();
    const Saved s = Read("720.diamonds");
    const long diamonds = s.Int("STR_TICKETS", kStartDiamonds);
    // Paid (a journal row) means delivered, once; not paid means nothing.
    EXPECT_EQ(diamonds, kStartDiamonds + 720L * s.journalRows);
    EXPECT_LE(s.journalRows, 1);
    EXPECT_EQ(s.unacknowledged, 0);
    delivered += s.journalRows;
  }
  // The kill after the grant's log line always finds it delivered.
  EXPECT_GE(delivered, 1);
}

TEST_F(KillTest, ADailyClaimKilledAnywhereGivesTheGiftWithTheClaimOrNeither) {
  const fs::path claim = Write("claim.script",
                               "wait 0.8\n"
                               "tutorial done\n"
                               "click MenuView//btnPlay\n"
                               "wait 0.5\n"
                               "click CarsView//btnShowSign\n"
                               "wait 1.6\n"
                               "click Sign//btnSign\n"
                               "wait 30\n");
  const KillPoint points[] = {{"Sign: claiming the gift of day 1", 0},
                              {"Sign: claiming the gift of day 1", 100},
                              {"Sign: claiming the gift of day 1", 1000},
                              {"Sign: the gift of day 1 is saved", 0}};
  for (const KillPoint& at : points) {
    SCOPED_TRACE(std::string(at.line) + " +" + std::to_string(at.delayUs) + " us");
    ASSERT_TRUE(RunAndKill(claim, at));
    Restart();
    const Saved s = Read();
    const long claims = s.Int("SIGNNUM", 0);
    ASSERT_TRUE(claims == 0 || claims == 1) << claims;
    EXPECT_EQ(s.Int("STR_NOS", kStartNos), kStartNos + 5 * claims);
    if (claims == 1) {
      EXPECT_EQ(s.Int("Day_STR", -1), 1);
    }
  }
}

TEST_F(KillTest, ASpinKilledAnywhereTakesItsPriceWithExactlyOnePrizeOrNeither) {
  const fs::path spin = Write("spin.script",
                              "wait 0.8\n"
                              "tutorial done\n"
                              "click MenuView//btnPlay\n"
                              "wait 0.5\n"
                              "click CarsView//btnBonus\n"
                              "wait 0.5\n"
                              "click Bonus//btnStart\n"
                              "wait 30\n");
  // Coins, diamonds, nitro of each segment's prize.
  const long prizes[8][3] = {{1500, 0, 0}, {3000, 0, 0}, {6000, 0, 0}, {0, 20, 0},
                             {0, 50, 0},   {0, 0, 3},    {0, 0, 8},    {0, 5, 0}};
  const KillPoint points[] = {{"Bonus: paying for a spin", 0},
                              {"Bonus: paying for a spin", 100},
                              {"Bonus: paying for a spin", 1000},
                              {"Bonus: the paid spin is saved", 0},
                              {"Bonus: the paid spin is saved", 200000}};
  for (const KillPoint& at : points) {
    SCOPED_TRACE(std::string(at.line) + " +" + std::to_string(at.delayUs) + " us");
    ASSERT_TRUE(RunAndKill(spin, at));
    Restart();
    const Saved s = Read();
    EXPECT_EQ(s.Int("BONUS_PENDING", -1), -1);
    const long dc = s.Int("STR_COINS", kStartCoins) - kStartCoins;
    const long dd = s.Int("STR_TICKETS", kStartDiamonds) - kStartDiamonds;
    const long dn = s.Int("STR_NOS", kStartNos) - kStartNos;
    bool untouched = dc == 0 && dd == 0 && dn == 0;
    bool onePrize = false;
    for (const auto& p : prizes) onePrize |= dc == p[0] && dd == p[1] - 10 && dn == p[2];
    EXPECT_TRUE(untouched || onePrize) << "coins " << dc << ", diamonds " << dd << ", nitro " << dn;
  }
}

}  // namespace
