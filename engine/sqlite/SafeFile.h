#pragma once

#include <string>

namespace engine {

// File steps of the save files that a kill at any instant cannot leave half done: a copy is
// written to `<dest>.tmp`, synced, renamed over `dest` and the folder synced, so `dest` is
// either the old file or the whole new one. Every step asks StorageFaults first.
class SafeFile {
 public:
  static bool Exists(const std::string& path);
  // Copies `source` over `dest` as above; false with `error` set, `dest` untouched.
  static bool CopyDurably(const std::string& source, const std::string& dest, std::string& error);
  // Renames and syncs the folder; false with `error` set.
  static bool RenameDurably(const std::string& from, const std::string& to, std::string& error);
  // Renames `file` and its -wal/-shm/-journal companions to `<file>.broken-<stamp>` (a
  // damaged save is kept for inspection, never deleted). The new name, or empty when the
  // main file could not be moved (`error` says why).
  static std::string MoveAside(const std::string& file, std::string& error);
  // Makes the folder's entries (a rename, a new file) durable.
  static bool SyncFolderOf(const std::string& path);
};

}  // namespace engine
