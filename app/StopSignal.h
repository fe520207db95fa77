#pragma once

// SIGINT and SIGTERM end every run (headless, windowed, scripted) at the end of the current
// frame, so saves are flushed; a second signal ends the program at once. SDL's own handlers
// are switched off: they only queue a quit event, which a headless run never reads.
class StopSignal {
 public:
  // Installs the handlers; call before anything starts SDL.
  static void Install();
  // The signal that asked the program to stop, or 0.
  static int received();
  // The exit code of a run stopped by `signal`: 128 + its number (130 Ctrl-C, 143 SIGTERM).
  static int ExitCode(int signal) { return 128 + signal; }
};
