#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsRetry.h"
#include "engine/sqlite/StorageFaults.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;
using engine::StorageFaults;
using Op = StorageFaults::Op;
using Error = StorageFaults::Error;

class PrefsFault : public testing::Test {
 protected:
  PrefsFault() {
    StorageFaults::Install();
    StorageFaults::Clear();
    engine::Log::SetStderr(false);
  }
  ~PrefsFault() override {
    StorageFaults::Clear();
    engine::Log::SetStderr(true);
  }
  // A save with a=1 and name=Driver, and both backup generations holding them.
  static void Saved(const TempDir& dir) {
    for (int i = 0; i < 3; ++i) {
      Prefs prefs(dir.path());
      prefs.SetInt("a", 1);
      prefs.SetString("name", "Driver");
    }
  }
  static void Arm(Op op, Error error, int nth = 1, bool sticky = true,
                  std::string path = "prefs.db") {
    StorageFaults::Set({op, nth, error, sticky, std::move(path)});
  }
  TempDir dir;
};

// Trouble at start (a full disk, an I/O error, a lock, a permission) is not damage: nothing
// is moved aside, the save is read as it is, and changes wait until they can be written.
TEST_F(PrefsFault, TroubleAtStartMovesNothingAndChangesWaitUntilTheyCanBeWritten) {
  struct Case {
    const char* name;
    Op op;
    Error error;
    bool readable;  // the save can still be read in that run
    const char* path = "prefs.db";
  };
  const Case cases[] = {
      {"FullDisk", Op::Write, Error::Full, true},
      {"IoErrorOnSync", Op::Sync, Error::IoError, true},
      // Another program's open write transaction (a real lock, not an injected one).
      {"LockedByAnotherProgram", Op::Lock, Error::Busy, true},
      {"NoPermission", Op::Open, Error::Permission, false},
      // A full disk cannot even make the -shm a WAL reader needs: the file alone is read.
      {"NoRoomForTheIndexFile", Op::Open, Error::Full, true, "prefs.db-shm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    Saved(dir);
    sqlite3* holder = nullptr;
    if (c.error == Error::Busy) {
      ASSERT_EQ(sqlite3_open(dir.File("prefs.db").c_str(), &holder), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE; INSERT INTO prefs VALUES('x','int',1);",
                             nullptr, nullptr, nullptr),
                SQLITE_OK);
    } else {
      Arm(c.op, c.error, 1, true, c.path);
    }
    {
      Prefs prefs(dir.path());
      EXPECT_FALSE(prefs.recovered());
      EXPECT_EQ(prefs.GetInt("a", -1), c.readable ? 1 : -1);
      prefs.SetInt("b", 2);
      EXPECT_EQ(prefs.GetInt("b"), 2) << "a waiting change reads back";
      EXPECT_FALSE(prefs.saved());
      prefs.BeginBatch();
      prefs.SetInt("coins", 15000);
      EXPECT_FALSE(prefs.EndBatch()) << "a batch that is not on disk is no success";
      EXPECT_FALSE(prefs.HasKey("coins")) << "and is not kept in memory either";
      StorageFaults::Clear();
      if (holder) sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close(holder);
      prefs.Retry();
      EXPECT_EQ(prefs.saved(), c.readable);
    }
    EXPECT_TRUE(dir.Matching("prefs.db.broken-").empty());
    EXPECT_TRUE(dir.Matching("prefs.db.bak.broken-").empty());
    Prefs reopened(dir.path());
    EXPECT_FALSE(reopened.recovered());
    EXPECT_EQ(reopened.GetInt("a"), 1);
    EXPECT_EQ(reopened.GetString("name"), "Driver");
    // A save that could not be read is never written over from defaults.
    EXPECT_EQ(reopened.GetInt("b", -1), c.readable ? 2 : -1);
    EXPECT_FALSE(reopened.HasKey("coins"));
  }
}

// A write that failed in a frame waits; a later frame writes it, the failing one never
// waits on the disk again.
TEST_F(PrefsFault, WaitingChangesAreWrittenOnALaterFrame) {
  Saved(dir);
  Prefs prefs(dir.path());
  engine::World world;
  world.AddSystem(std::make_unique<engine::PrefsRetry>(prefs));
  Arm(Op::Write, Error::Full);
  prefs.SetInt("b", 2);
  EXPECT_FALSE(prefs.saved());
  for (int i = 0; i < engine::PrefsRetry::kEveryFrames; ++i) world.Step(1.0 / 60.0);
  EXPECT_FALSE(prefs.saved()) << "the disk is still full";
  StorageFaults::Clear();
  for (int i = 0; i < engine::PrefsRetry::kEveryFrames; ++i) world.Step(1.0 / 60.0);
  EXPECT_TRUE(prefs.saved());
}

// A damaged save on a full disk: the backups stay where they are, the game reads the newest
// one for the run, and once space is back the restore happens and nothing is lost.
TEST_F(PrefsFault, ARestoreThatCannotBeWrittenMovesNothingAndIsDoneLater) {
  Saved(dir);
  TempDir::Write(dir.File("prefs.db"), std::string(4096, 'x'));
  const std::string backup = TempDir::Read(dir.File("prefs.db.bak"));
  Arm(Op::Write, Error::Full, 1, true, "");
  {
    Prefs prefs(dir.path());
    EXPECT_TRUE(prefs.recovered());
    EXPECT_EQ(prefs.GetInt("a"), 1) << "read from the backup";
    prefs.SetInt("b", 2);
    EXPECT_TRUE(dir.Matching("prefs.db.broken-").empty()) << "nothing moved while it failed";
    EXPECT_EQ(TempDir::Read(dir.File("prefs.db.bak")), backup);
    StorageFaults::Clear();
    prefs.Retry();
    EXPECT_TRUE(prefs.saved());
  }
  EXPECT_EQ(dir.Matching("prefs.db.broken-").size(), 1u);
  Prefs reopened(dir.path());
  EXPECT_FALSE(reopened.recovered());
  EXPECT_EQ(reopened.GetInt("a"), 1);
  EXPECT_EQ(reopened.GetInt("b"), 2);
}

TEST_F(PrefsFault, AMissingSaveBesideItsBackupIsRestoredNotStartedAfresh) {
  Saved(dir);
  fs::remove(dir.File("prefs.db"));
  {
    Prefs prefs(dir.path());
    EXPECT_TRUE(prefs.recovered());
    EXPECT_EQ(prefs.GetInt("a"), 1);
  }
  // The backup was not overwritten by an empty save.
  Prefs reopened(dir.path());
  EXPECT_EQ(reopened.GetString("name"), "Driver");
  fs::copy_file(dir.File("prefs.db.bak"), dir.File("copy.db"));
  TempDir other;
  fs::copy_file(dir.File("prefs.db.bak"), other.File("prefs.db"));
  EXPECT_EQ(Prefs(other.path()).GetInt("a"), 1);
}

// A backup refresh that fails part way keeps the backup it had.
TEST_F(PrefsFault, AFailedBackupRefreshKeepsTheOldBackup) {
  for (Op op : {Op::Write, Op::Sync, Op::Rename}) {
    SCOPED_TRACE(static_cast<int>(op));
    Saved(dir);
    const std::string backup = TempDir::Read(dir.File("prefs.db.bak"));
    Arm(op, Error::IoError, 1, true, ".bak");
    { Prefs prefs(dir.path()); }
    StorageFaults::Clear();
    EXPECT_EQ(TempDir::Read(dir.File("prefs.db.bak")), backup);
    EXPECT_TRUE(dir.Matching("prefs.db.bak.new").empty());
  }
}

// A kill at every step of a recovery (each write, sync and rename in turn) leaves the
// folder so that the next start has every value of the backup, never a fresh save.
TEST_F(PrefsFault, AKillAtAnyStepOfARecoveryLosesNothing) {
  int kills = 0;
  for (Op op : {Op::Write, Op::Sync, Op::Rename}) {
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE(testing::Message() << "op " << static_cast<int>(op) << " #" << nth);
      TempDir run;
      Saved(run);
      TempDir::Write(run.File("prefs.db"), std::string(4096, 'x'));
      pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        StorageFaults::Set({op, nth, Error::Crash, false, ""});
        Prefs prefs(run.path());
        _exit(0);
      }
      int status = 0;
      waitpid(child, &status, 0);
      ASSERT_TRUE(WIFEXITED(status));
      const bool killed = WEXITSTATUS(status) == 9;
      kills += killed;
      for (int start = 0; start < 2; ++start) {
        Prefs prefs(run.path());
        ASSERT_EQ(prefs.GetInt("a", -1), 1);
        ASSERT_EQ(prefs.GetString("name"), "Driver");
      }
      if (!killed) break;
    }
  }
  EXPECT_GT(kills, 5);
}

}  // namespace
