#include "app/StopSignal.h"

#include <SDL2/SDL_hints.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace {

std::atomic<int> g_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "read from a signal handler");

extern "C" void OnStopSignal(int signal) {
  int expected = 0;
  // The first signal asks; a second one means the player does not want to wait.
  if (!g_signal.compare_exchange_strong(expected, signal)) _exit(StopSignal::ExitCode(signal));
}

}  // namespace

void StopSignal::Install() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action = {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int StopSignal::received() {
  return g_signal.load();
}
