#pragma once

#include <string>

namespace engine {

// An exclusive lock on a data folder for the life of the program: two programs writing one
// player's saves would lose each other's updates. The lock is an flock on
// `<folder>/nitro-streets.lock`; the system drops it when the process ends, however it ends,
// so a killed run never leaves the folder locked.
class DataFolderLock {
 public:
  enum class Result { Locked, HeldElsewhere, Failed };
  static constexpr const char* kFileName = "nitro-streets.lock";

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Takes the lock without waiting. Failed (with `error`) when the lock file cannot be
  // opened at all: the caller goes on without it, as the saves themselves will tell.
  Result Take(const std::string& folder, std::string& error);

 private:
  int fd_ = -1;
};

}  // namespace engine
