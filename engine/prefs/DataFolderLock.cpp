/*
 * Holds one descriptor on the lock file: Take stores it only once flock succeeds, and the
 * destructor closes it, which releases the lock.
 */
#include "engine/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

DataFolderLock::Result DataFolderLock::Take(const std::string& folder, std::string& error) {
  // A second open would conflict with our own flock and report HeldElsewhere.
  if (fd_ >= 0) return Result::Locked;
  const std::string path = (std::filesystem::path(folder) / kFileName).string();
  // O_CLOEXEC stops an exec'd child from inheriting the descriptor and keeping the lock alive.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return Result::Failed;
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    // Saved first because close may overwrite errno.
    int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return Result::HeldElsewhere;
    error = "cannot lock " + path + ": " + std::strerror(err);
    return Result::Failed;
  }
  fd_ = fd;
  return Result::Locked;
}

}  // namespace engine
