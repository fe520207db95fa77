#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/TempDir.h"

namespace {

// A process killed inside a batch leaves none of the batch's sets; one killed right after
// the batch ended leaves all of them.
TEST(PrefsBatch, AllOrNothingAcrossSigkill) {
  for (bool killInside : {true, false}) {
    SCOPED_TRACE(killInside ? "killed inside the batch" : "killed after the batch");
    TempDir dir;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      engine::Log::SetStderr(false);
      engine::Prefs prefs(dir.path());
      prefs.SetInt("before", 1);
      prefs.BeginBatch();
      prefs.SetInt("coins", 15000);
      prefs.BeginBatch();  // nested: joins the outer batch
      prefs.SetString("receipt", "token-1");
      prefs.EndBatch();
      if (killInside) raise(SIGKILL);
      prefs.EndBatch();
      raise(SIGKILL);
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    engine::Prefs prefs(dir.path());
    EXPECT_EQ(prefs.GetInt("before"), 1);
    EXPECT_EQ(prefs.HasKey("coins"), !killInside);
    EXPECT_EQ(prefs.HasKey("receipt"), !killInside);
  }
}

TEST(PrefsBatch, UnmatchedEndIsRefused) {
  TempDir dir;
  engine::Log::SetStderr(false);
  engine::Prefs prefs(dir.path());
  EXPECT_FALSE(prefs.EndBatch());
  prefs.BeginBatch();
  prefs.SetInt("a", 2);
  EXPECT_TRUE(prefs.EndBatch());
  EXPECT_EQ(prefs.GetInt("a"), 2);
  engine::Log::SetStderr(true);
}

}  // namespace
