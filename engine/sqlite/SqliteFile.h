#pragma once

#include <functional>
#include <memory>
#include <string>

struct sqlite3;

namespace engine {

// One SQLite save file, opened the crash-safe way every save of the game shares: an existing
// file is verified on a read-only connection first (a connection that may write would
// replay or delete a damaged file's -wal before it can be moved aside), then opened with
// extended result codes, a short busy timeout, defensive mode and an untrusted schema, in
// WAL mode with synchronous=FULL, so a statement that returned is on disk.
//
// Failures come in two kinds that are never mixed up: damage (the bytes are bad: the file is
// moved aside by its owner and a backup restored) and unavailability (a full disk, an I/O
// error, another program's lock, a permission: the file may be perfectly good and is never
// moved or overwritten for it).
class SqliteFile {
 public:
  enum class Status { Ok, Damaged, Unavailable };
  enum class Check {
    Quick,  // quick_check: pages and cells, not the indexes
    Full,   // integrity_check: also every index against its table
  };
  // Runs on the read-only connection of an existing file; returns empty when the content is
  // sound, else why it is not (which counts as damage).
  using Validator = std::function<std::string(sqlite3*)>;
  struct Options {
    bool readOnly = false;
    // Read-only, and the file is taken as it is with no -shm or locks (a full disk cannot
    // even make the -shm). Only sound when its -wal holds nothing.
    bool immutable = false;
    Check check = Check::Quick;
    // Waits this long for another connection's lock before a statement fails with BUSY.
    int busyMs = 50;
    Validator validate;
  };

  // Damage or unavailability for an SQLite result code.
  static Status Classify(int rc);
  // Checks an existing file on a read-only connection.
  static Status Verify(const std::string& path, Check check, const Validator& validate,
                       std::string& reason, int busyMs = 1000);
  // Opens (creating unless read-only) and sets up `path`; null with `status` and `reason`.
  static std::unique_ptr<SqliteFile> Open(const std::string& path, const Options& options,
                                          Status& status, std::string& reason);
  ~SqliteFile();
  SqliteFile(const SqliteFile&) = delete;
  SqliteFile& operator=(const SqliteFile&) = delete;

  sqlite3* handle() const { return db_; }
  const std::string& path() const { return path_; }
  bool readOnly() const { return readOnly_; }
  void SetBusyTimeout(int ms);
  // Runs statements of the program's own text; false with `error` set.
  bool Exec(const char* sql, std::string& error);
  // Writes a verified copy of the whole database to `dest` as SafeFile does (a temporary
  // file, synced, checked, renamed): `dest` is either as before or the complete copy.
  bool BackupTo(const std::string& dest, std::string& error);

 private:
  SqliteFile(sqlite3* db, std::string path, bool readOnly)
      : db_(db), path_(std::move(path)), readOnly_(readOnly) {}
  sqlite3* db_;
  std::string path_;
  bool readOnly_;
};

}  // namespace engine
