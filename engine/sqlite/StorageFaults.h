#pragma once

#include <string>

namespace engine {

// Fault injection for the save files, the way SQLite tests itself: once installed, every
// SQLite connection opened afterwards goes through a pass-through VFS, and the game's own
// file steps (backup copies, renames) ask Check first. A rule then fails the Nth operation of
// one kind from now on, with the error a full disk, a broken disk, another program's lock or
// a permission change would give. Tests only; with nothing installed the game pays nothing.
class StorageFaults {
 public:
  enum class Op { Write, Sync, Lock, Open, Rename };
  enum class Error { Full, IoError, Busy, Permission, Crash };
  struct Rule {
    Op op = Op::Write;
    // 1 fails the next operation of `op`, 2 the one after it, ...
    int nth = 1;
    Error error = Error::Full;
    // The failing one and every later one fail (a disk that stays full), until Clear.
    bool sticky = false;
    // Only paths that contain this text count (empty: every path).
    std::string pathContains;
  };

  // Registers the pass-through VFS as the default; idempotent.
  static void Install();
  static void Set(const Rule& rule);
  // No rule: everything passes (space is back, the lock is released).
  static void Clear();
  // How many times the armed rule has failed an operation.
  static int Failures();

  // For the game's own file steps: 0 to go on, or the errno to fail with. Error::Crash ends
  // the process on the spot (_exit), as a kill at that instant would.
  static int Check(Op op, const std::string& path);
};

}  // namespace engine
