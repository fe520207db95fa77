#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/TempDir.h"

namespace {

// A child process sets values in a loop and reports each one through a pipe only after
// SetInt has returned. It is killed mid-loop; every reported value must be in the file.
TEST(PrefsCrash, EveryReturnedSetSurvivesSigkill) {
  TempDir dir;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    engine::Log::SetStderr(false);
    engine::Prefs prefs(dir.path());
    for (std::int32_t i = 0; i < 1000000; ++i) {
      prefs.SetInt("n" + std::to_string(i), i);
      prefs.SetInt("last", i);
      if (write(fds[1], &i, sizeof i) != sizeof i) _exit(2);
    }
    _exit(0);
  }
  close(fds[1]);

  std::vector<std::int32_t> reported;
  auto readOne = [&]() {
    std::int32_t value;
    std::size_t got = 0;
    while (got < sizeof value) {
      ssize_t n = read(fds[0], reinterpret_cast<char*>(&value) + got, sizeof value - got);
      if (n <= 0) return false;
      got += static_cast<std::size_t>(n);
    }
    reported.push_back(value);
    return true;
  };
  while (reported.size() < 300 && readOne()) {
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  while (readOne()) {
  }
  close(fds[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";
  ASSERT_GE(reported.size(), 300u);

  engine::Prefs prefs(dir.path());
  EXPECT_FALSE(prefs.recovered());
  std::size_t missing = 0;
  for (std::int32_t i : reported)
    if (prefs.GetInt("n" + std::to_string(i), -1) != i) ++missing;
  EXPECT_EQ(missing, 0u);
  EXPECT_GE(prefs.GetInt("last", -1), reported.back());
}

}  // namespace
