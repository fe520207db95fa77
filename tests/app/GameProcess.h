#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace apptest {

struct GameRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// Environment changes for a run: a value sets the variable, an empty value removes it.
using GameEnv = std::vector<std::pair<std::string, std::string>>;

// Starts the built game with `args`, working in `dir`, under SDL's offscreen video and dummy
// audio drivers unless `env` says otherwise; its output goes to `dir`/output.txt.
inline pid_t StartGame(const std::vector<std::string>& args, const std::filesystem::path& dir,
                       const GameEnv& env = {}) {
  const std::filesystem::path out = dir / "output.txt";
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    FILE* f = std::fopen(out.c_str(), "w");
    if (!f) _exit(126);
    dup2(fileno(f), 1);
    dup2(fileno(f), 2);
    std::string exe = std::string(NS_BINARY_DIR) + "/nitro-streets";
    std::vector<std::string> copy = args;
    std::vector<char*> argv{exe.data()};
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const auto& [name, value] : env) {
      if (value.empty())
        unsetenv(name.c_str());
      else
        setenv(name.c_str(), value.c_str(), 1);
    }
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  return pid;
}

// Waits for a started game; after `timeoutSeconds` it is killed and the run reports -9.
inline GameRun WaitGame(pid_t pid, const std::filesystem::path& dir,
                        double timeoutSeconds = 120.0) {
  int status = 0;
  GameRun r;
  const auto until =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      r.exitCode = -9;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (r.exitCode != -9)
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream in(dir / "output.txt");
  std::stringstream ss;
  ss << in.rdbuf();
  r.output = ss.str();
  return r;
}

// Runs the built game to its end (see StartGame).
inline GameRun RunGame(const std::vector<std::string>& args, const std::filesystem::path& dir,
                       const GameEnv& env = {}) {
  return WaitGame(StartGame(args, dir, env), dir);
}

// A fresh scratch folder per test case, removed afterwards.
class ScratchTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("ns-app-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

}  // namespace apptest
