/*
 * Copies, renames and sets aside files so that a destination name changes content in one rename.
 * CopyDurably fills a temporary file beside the destination and passes it to RenameDurably, which
 * renames and then syncs the folder; MoveAside uses the same rename for a file and its companions.
 * StorageFaults::Check stands before chosen system calls and gives an errno value to report as the
 * failure, or 0 to go ahead.
 */
#include "engine/sqlite/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "engine/sqlite/StorageFaults.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Op = StorageFaults::Op;

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

std::string Describe(const std::string& what, int err) {
  return what + ": " + std::strerror(err);
}

// Closes on scope exit unless fd is negative; CopyDurably sets -1 after closing by hand.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// A write may take only part of the data: if 40000 of 65536 bytes go, the next turn offers the
// other 25536.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool SafeFile::Exists(const std::string& path) {
  std::error_code ec;
  // The link itself is examined, so a dangling symlink still counts as an existing name.
  return fs::exists(fs::symlink_status(path, ec));
}

bool SafeFile::SyncFolderOf(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  // A bare file name has no parent path; its entry lives in the current directory.
  if (folder.empty()) folder = ".";
  if (StorageFaults::Check(Op::Sync, path) != 0) return false;
  Fd dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  return dir.fd >= 0 && ::fsync(dir.fd) == 0;
}

bool SafeFile::CopyDurably(const std::string& source, const std::string& dest, std::string& error) {
  const std::string temp = dest + ".tmp";
  auto fail = [&](const std::string& what, int err) {
    error = Describe(what, err);
    ::unlink(temp.c_str());
    return false;
  };
  Fd in{::open(source.c_str(), O_RDONLY | O_CLOEXEC)};
  if (in.fd < 0) return fail("cannot read " + source, errno);
  if (int err = StorageFaults::Check(Op::Open, temp)) return fail("cannot create " + temp, err);
  Fd out{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
  if (out.fd < 0) return fail("cannot create " + temp, errno);
  std::vector<char> buf(64 * 1024);
  for (;;) {
    ssize_t n = ::read(in.fd, buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail("cannot read " + source, errno);
    if (n == 0) break;
    if (int err = StorageFaults::Check(Op::Write, temp)) return fail("cannot write " + temp, err);
    if (!WriteAll(out.fd, buf.data(), static_cast<std::size_t>(n)))
      return fail("cannot write " + temp, errno);
  }
  if (int err = StorageFaults::Check(Op::Sync, temp)) return fail("cannot sync " + temp, err);
  // Must precede the rename, or a power loss could leave the new name on unwritten content.
  if (::fsync(out.fd) != 0) return fail("cannot sync " + temp, errno);
  if (::close(out.fd) != 0) {
    // The descriptor is given up even on failure; closing it again could hit a reused number.
    out.fd = -1;
    return fail("cannot write " + temp, errno);
  }
  out.fd = -1;
  if (!RenameDurably(temp, dest, error)) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

bool SafeFile::RenameDurably(const std::string& from, const std::string& to, std::string& error) {
  if (int err = StorageFaults::Check(Op::Rename, to)) {
    error = Describe("cannot rename " + from, err);
    return false;
  }
  if (::rename(from.c_str(), to.c_str()) != 0) {
    error = Describe("cannot rename " + from, errno);
    return false;
  }
  // The rename is done; a folder that cannot be synced only weakens it against power loss.
  SyncFolderOf(to);
  return true;
}

std::string SafeFile::MoveAside(const std::string& file, std::string& error) {
  std::string base = file + ".broken-" + Timestamp();
  std::string target = base;
  // With the stamped name taken, tries "-2", then "-3". The -wal name is tested too, since a
  // rename would silently replace an older log.
  for (int n = 2; Exists(target) || Exists(target + "-wal"); ++n)
    target = base + "-" + std::to_string(n);
  // The main file goes first, so on failure its companions stay beside it. A missing main file is
  // no error: leftover companions still move.
  if (Exists(file) && !RenameDurably(file, target, error)) return {};
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (!Exists(file + suffix)) continue;
    std::string ignored;
    // A stale log must never be applied to another file: remove it if it cannot move.
    if (!RenameDurably(file + suffix, target + suffix, ignored)) ::unlink((file + suffix).c_str());
  }
  return target;
}

}  // namespace engine
