/*
 * Damages a preferences database on disk in many ways, opens Prefs on it and checks what is saved.
 * TwoSessions builds a good file with backups, a Damage row spoils it while no Prefs is open, and
 * the parameterised test follows one recovery and then a second, quiet start. The last tests cover
 * bad backups, clean starts, two quick recoveries and a locked file. Scopes matter here: a Prefs
 * must be destroyed before the test changes its files or opens the next one.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;

// Collects log lines while alive.
class LogCapture {
 public:
  LogCapture() {
    line_ = engine::Log::OnLine().Connect([this](engine::LogLevel, std::string_view text) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(text);
    });
  }
  bool Contains(std::string_view text) {
    std::lock_guard lock(mutex_);
    for (auto& line : lines_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
  // The callback uses mutex_ and lines_ through this, so the connection must be destroyed before
  // them.
  engine::Connection line_;  // last: goes first
};

// A failed ASSERT here leaves only this helper, and the calling test runs on. SQLite allocates the
// error text, so it goes back through sqlite3_free, which accepts null.
void RunSql(const std::string& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Two clean sessions: the first stores a=1, the second starts (rotating the backup, which
// then holds a=1) and adds enough data to span many pages.
void TwoSessions(const TempDir& dir) {
  {
    Prefs prefs(dir.path());
    prefs.SetInt("a", 1);
    prefs.SetString("name", "Driver");
  }
  Prefs prefs(dir.path());
  ASSERT_FALSE(prefs.recovered());
  // 400 values of 200 bytes make 80,000 bytes, more than SQLite's largest page of 65,536, so the
  // data cannot fit in one page.
  for (int i = 0; i < 400; ++i) prefs.SetString("bulk" + std::to_string(i), std::string(200, 'x'));
}

// Gives the same bytes on each call, and they do not start with SQLite's file header. At i = 9 the
// letter is 'a' (0x61) and the mask leaves 9, which gives 0x68, 'h'.
std::string Garbage() {
  std::string bytes;
  for (int i = 0; i < 8192; ++i) bytes += static_cast<char>("garbage!"[i % 8] ^ (i & 0x5f));
  return bytes;
}

// One way to spoil the file. With keepBackup false the test deletes both backups before apply
// runs, so recovery has nothing to restore and must start empty.
struct Damage {
  const char* name;
  bool keepBackup;
  std::function<void(const TempDir&)> apply;
};

const Damage kDamages[] = {
    {"GarbageWithBackup", true,
     [](const TempDir& d) { TempDir::Write(d.File("prefs.db"), Garbage()); }},
    {"GarbageWithoutBackup", false,
     [](const TempDir& d) { TempDir::Write(d.File("prefs.db"), Garbage()); }},
    {"TruncatedWithBackup", true,
     [](const TempDir& d) {
       // SQLite pages are powers of two of at least 512 bytes, so half the size plus 100 ends
       // inside a page. A file of 20 pages of 4096 bytes is cut from 81,920 to 41,060, 100 bytes
       // into the eleventh page.
       fs::resize_file(d.File("prefs.db"), fs::file_size(d.File("prefs.db")) / 2 + 100);
     }},
    {"TruncatedWithoutBackup", false,
     [](const TempDir& d) {
       fs::resize_file(d.File("prefs.db"), fs::file_size(d.File("prefs.db")) / 2 + 100);
     }},
    {"EmptiedWithBackup", true, [](const TempDir& d) { fs::resize_file(d.File("prefs.db"), 0); }},
    {"OneByteShortWithBackup", true,
     [](const TempDir& d) {
       fs::resize_file(d.File("prefs.db"), fs::file_size(d.File("prefs.db")) - 1);
     }},
    {"HeaderOnlyWithBackup", true,
     [](const TempDir& d) { TempDir::Write(d.File("prefs.db"), "SQLite format 3"); }},
    {"WrongSchemaWithBackup", true,
     [](const TempDir& d) {
       // The result is a readable database with the wrong table, so SQLite itself reports no
       // damage. The text under 'a' must not reach the test, which expects 1 from the backup.
       RunSql(d.File("prefs.db"),
              "DROP TABLE prefs; CREATE TABLE prefs(key TEXT, value TEXT);"
              "INSERT INTO prefs VALUES('a', 'text');");
     }},
    {"WrongSchemaWithoutBackup", false,
     [](const TempDir& d) {
       // The column names match the real table, but the types, key and checks are gone.
       RunSql(d.File("prefs.db"), "DROP TABLE prefs; CREATE TABLE prefs(key, kind, value);");
     }},
    {"TriggerOnTheTable", true,
     [](const TempDir& d) {
       // The table's own definition stays right, yet each later insert would empty it.
       RunSql(d.File("prefs.db"),
              "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END;");
     }},
    {"GarbageWithStaleLogFiles", true,
     [](const TempDir& d) {
       TempDir::Write(d.File("prefs.db"), Garbage());
       TempDir::Write(d.File("prefs.db-wal"), "stale log");
       TempDir::Write(d.File("prefs.db-shm"), "stale index");
     }},
};

void PrintTo(const Damage& c, std::ostream* os) {
  *os << c.name;
}

class PrefsRecovery : public testing::TestWithParam<Damage> {};

TEST_P(PrefsRecovery, MovesAsideRestoresAndKeepsWorking) {
  const Damage& damage = GetParam();
  TempDir dir;
  TwoSessions(dir);
  ASSERT_TRUE(fs::exists(dir.File("prefs.db.bak")));
  ASSERT_TRUE(fs::exists(dir.File("prefs.db.bak2")));
  if (!damage.keepBackup) {
    fs::remove(dir.File("prefs.db.bak"));
    fs::remove(dir.File("prefs.db.bak2"));
  }
  damage.apply(dir);
  const std::string damagedBytes = TempDir::Read(dir.File("prefs.db"));
  const bool hadLog = fs::exists(dir.File("prefs.db-wal"));

  LogCapture log;
  {
    Prefs prefs(dir.path());
    EXPECT_TRUE(prefs.recovered());
    if (damage.keepBackup) {
      EXPECT_EQ(prefs.GetInt("a", -1), 1);
      EXPECT_EQ(prefs.GetString("name"), "Driver");
      EXPECT_TRUE(log.Contains("restored the last good backup"));
    } else {
      EXPECT_FALSE(prefs.HasKey("a"));
      EXPECT_TRUE(log.Contains("fresh preferences file"));
    }
    prefs.SetInt("after", 5);
  }
  EXPECT_TRUE(log.Contains("moved aside as"));

  // The damaged file is kept, byte for byte, under a timestamped name.
  std::vector<std::string> broken;
  for (auto& name : dir.Matching("prefs.db.broken-"))
    if (!name.ends_with("-wal") && !name.ends_with("-shm")) broken.push_back(name);
  ASSERT_EQ(broken.size(), 1u);
  // The time differs from run to run, so only the length is compared: 16 characters of prefix and
  // 15 of time stamp.
  EXPECT_EQ(broken[0].size(), std::string("prefs.db.broken-20240101-120000").size());
  EXPECT_EQ(TempDir::Read(dir.File(broken[0])), damagedBytes);
  if (hadLog) {
    EXPECT_TRUE(fs::exists(dir.File(broken[0] + "-wal")));
  }

  Prefs reopened(dir.path());
  EXPECT_FALSE(reopened.recovered());
  EXPECT_EQ(reopened.GetInt("after"), 5);
  EXPECT_EQ(reopened.GetInt("a", -1), damage.keepBackup ? 1 : -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsRecovery, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                           // GoogleTest needs these names to be unique and made of letters, digits
                           // or underscores.
                           return std::string(info.param.name);
                         });

TEST(PrefsRecoveryEdge, DamagedBackupsGiveAFreshFile) {
  TempDir dir;
  TwoSessions(dir);
  TempDir::Write(dir.File("prefs.db"), Garbage());
  TempDir::Write(dir.File("prefs.db.bak"), Garbage());
  TempDir::Write(dir.File("prefs.db.bak2"), Garbage());
  {
    Prefs prefs(dir.path());
    EXPECT_TRUE(prefs.recovered());
    EXPECT_FALSE(prefs.HasKey("a"));
    prefs.SetInt("b", 2);
  }
  // The bad backups are moved aside too, and the next clean start makes a good one.
  EXPECT_EQ(dir.Matching("prefs.db.bak.broken-").size(), 1u);
  EXPECT_EQ(dir.Matching("prefs.db.bak2.broken-").size(), 1u);
  Prefs reopened(dir.path());
  EXPECT_FALSE(reopened.recovered());
  EXPECT_EQ(reopened.GetInt("b"), 2);
  EXPECT_TRUE(fs::exists(dir.File("prefs.db.bak")));
}

TEST(PrefsRecoveryEdge, CleanStartRotatesTheBackupAndLeavesTheFileAlone) {
  TempDir dir;
  {
    Prefs prefs(dir.path());
    prefs.SetInt("a", 1);
  }
  {
    Prefs prefs(dir.path());
    EXPECT_FALSE(prefs.recovered());
    prefs.SetInt("a", 2);
  }
  {
    Prefs prefs(dir.path());
    EXPECT_EQ(prefs.GetInt("a"), 2);
  }
  EXPECT_TRUE(dir.Matching("prefs.db.broken-").empty());
  EXPECT_FALSE(fs::exists(dir.File("prefs.db.bak.tmp")));
  // The backup is a sound copy of the file as the third session found it.
  TempDir copy;
  // The second start backed up a=1 and the third a=2, so reading 2 shows the newer copy. Placing
  // it as prefs.db in a fresh folder lets Prefs judge it as a main file.
  fs::copy_file(dir.File("prefs.db.bak"), copy.File("prefs.db"));
  Prefs fromBackup(copy.path());
  EXPECT_FALSE(fromBackup.recovered());
  EXPECT_EQ(fromBackup.GetInt("a"), 2);
}

// The time stamp has whole seconds, so the second recovery may want a name already taken;
// overwriting it would leave one file instead of two.
TEST(PrefsRecoveryEdge, TwoRecoveriesInOneSecondKeepBothFiles) {
  TempDir dir;
  TempDir::Write(dir.File("prefs.db"), Garbage());
  { Prefs prefs(dir.path()); }
  fs::remove(dir.File("prefs.db.bak"));
  TempDir::Write(dir.File("prefs.db"), Garbage() + "second");
  { Prefs prefs(dir.path()); }
  std::size_t mains = 0;
  for (auto& name : dir.Matching("prefs.db.broken-"))
    if (!name.ends_with("-wal") && !name.ends_with("-shm")) ++mains;
  EXPECT_EQ(mains, 2u);
}

TEST(PrefsRecoveryEdge, FileLockedByAnotherProgramIsNeverMovedAside) {
  TempDir dir;
  {
    Prefs prefs(dir.path());
    prefs.SetInt("a", 1);
  }
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(dir.File("prefs.db").c_str(), &holder), SQLITE_OK);
  // In WAL mode BEGIN EXCLUSIVE alone still lets others read; the exclusive locking mode keeps
  // them out as well.
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  {
    Prefs prefs(dir.path());
    EXPECT_FALSE(prefs.recovered());
    prefs.SetInt("b", 2);  // kept in memory for the run
    EXPECT_EQ(prefs.GetInt("b"), 2);
  }
  sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
  // In exclusive locking mode COMMIT keeps the file lock, so the close is what frees it for the
  // next Prefs.
  sqlite3_close(holder);
  EXPECT_TRUE(dir.Matching("prefs.db.broken-").empty());
  Prefs reopened(dir.path());
  EXPECT_EQ(reopened.GetInt("a"), 1);
}

}  // namespace
