#include "engine/sqlite/SqliteFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/sqlite/SafeFile.h"
#include "engine/sqlite/StorageFaults.h"

namespace engine {
namespace {

void Configure(sqlite3* db, int busyMs) {
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, busyMs);
  // The file is outside input: its schema may not run functions or rewrite itself.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

struct Closer {
  sqlite3*& db;
  ~Closer() {
    if (db) sqlite3_close_v2(db);
  }
};

std::string Message(sqlite3* db, int rc) {
  return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

}  // namespace

SqliteFile::Status SqliteFile::Classify(int rc) {
  int primary = rc & 0xff;
  // Only bad bytes are damage; everything else may pass (space, a lock, a permission).
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT
             ? Status::Damaged
             : Status::Unavailable;
}

SqliteFile::Status SqliteFile::Verify(const std::string& path, Check check,
                                      const Validator& validate, std::string& reason, int busyMs) {
  sqlite3* ro = nullptr;
  Closer closer{ro};
  int rc = sqlite3_open_v2(path.c_str(), &ro, SQLITE_OPEN_READONLY, nullptr);
  if (rc != SQLITE_OK) {
    reason = Message(ro, rc);
    return Classify(rc);
  }
  Configure(ro, busyMs);
  sqlite3_stmt* stmt = nullptr;
  const char* sql = check == Check::Full ? "PRAGMA integrity_check" : "PRAGMA quick_check";
  rc = sqlite3_prepare_v2(ro, sql, -1, &stmt, nullptr);
  std::string result;
  int rows = 0;
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      if (rows++ == 0) result = text ? reinterpret_cast<const char*>(text) : "";
    }
  }
  sqlite3_finalize(stmt);
  // A hot rollback journal can only be replayed by a writer: the real open does it.
  if (rc == SQLITE_READONLY_ROLLBACK) return Status::Ok;
  if (rc != SQLITE_DONE) {
    reason = Message(ro, rc);
    return Classify(rc);
  }
  if (rows != 1 || result != "ok") {
    reason = "integrity check failed: " + result;
    return Status::Damaged;
  }
  // SQLite reads a file cut short inside its last page as if the lost bytes were zeros; a
  // save is always whole pages (a WAL checkpoint writes whole pages too).
  {
    sqlite3_int64 pageSize = 0;
    if (sqlite3_prepare_v2(ro, "PRAGMA page_size", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
      pageSize = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    std::error_code ec;
    auto size = static_cast<sqlite3_int64>(std::filesystem::file_size(path, ec));
    if (!ec && pageSize > 0 && size % pageSize != 0) {
      reason = "the file ends inside a page (" + std::to_string(size) + " bytes)";
      return Status::Damaged;
    }
  }
  if (validate) {
    reason = validate(ro);
    if (!reason.empty()) {
      // A validator that could not read at all reports the error code, not damage.
      int code = sqlite3_errcode(ro);
      if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) return Classify(code);
      return Status::Damaged;
    }
  }
  return Status::Ok;
}

std::unique_ptr<SqliteFile> SqliteFile::Open(const std::string& path, const Options& options,
                                             Status& status, std::string& reason) {
  status = Status::Ok;
  if (options.immutable) {
    // A URI, its path escaped: no character of the path can turn into a parameter.
    std::string uri = "file:";
    for (char c : path) {
      if (c == '?' || c == '#' || c == '%') {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
        uri += buf;
      } else {
        uri += c;
      }
    }
    uri += "?immutable=1";
    sqlite3* db = nullptr;
    Closer closer{db};
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
      reason = Message(db, rc);
      status = Classify(rc);
      return nullptr;
    }
    Configure(db, options.busyMs);
    std::unique_ptr<SqliteFile> file(new SqliteFile(db, path, true));
    db = nullptr;
    return file;
  }
  if (SafeFile::Exists(path)) {
    status = Verify(path, options.check, options.validate, reason, options.busyMs);
    if (status != Status::Ok) return nullptr;
  } else if (options.readOnly) {
    status = Status::Unavailable;
    reason = "no such file";
    return nullptr;
  }
  sqlite3* db = nullptr;
  Closer closer{db};
  int flags = options.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    reason = Message(db, rc);
    status = Classify(rc);
    return nullptr;
  }
  Configure(db, options.busyMs);
  if (!options.readOnly) {
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) {
      reason = Message(db, rc);
      status = Classify(rc);
      return nullptr;
    }
    char* message = nullptr;
    rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, &message);
    sqlite3_free(message);
    if (rc != SQLITE_OK) {
      reason = Message(db, rc);
      status = Classify(rc);
      return nullptr;
    }
  }
  std::unique_ptr<SqliteFile> file(new SqliteFile(db, path, options.readOnly));
  db = nullptr;
  return file;
}

SqliteFile::~SqliteFile() {
  sqlite3_close_v2(db_);
}

void SqliteFile::SetBusyTimeout(int ms) {
  sqlite3_busy_timeout(db_, ms);
}

bool SqliteFile::Exec(const char* sql, std::string& error) {
  char* message = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return true;
  error = message ? message : sqlite3_errstr(rc);
  sqlite3_free(message);
  return false;
}

bool SqliteFile::BackupTo(const std::string& dest, std::string& error) {
  const std::string temp = dest + ".tmp";
  auto removeTemp = [&] {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) ::unlink((temp + suffix).c_str());
  };
  removeTemp();
  sqlite3* out = nullptr;
  int rc = sqlite3_open_v2(temp.c_str(), &out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_extended_result_codes(out, 1);
    sqlite3_exec(out, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_backup* b = sqlite3_backup_init(out, "main", db_, "main");
    if (b) {
      rc = sqlite3_backup_step(b, -1);
      sqlite3_backup_finish(b);
      rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
      // A copy in rollback mode is one self-contained file: checking or restoring it later
      // makes no -wal or -shm beside it.
      if (rc == SQLITE_OK)
        rc = sqlite3_exec(out, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    } else {
      rc = sqlite3_errcode(out);
    }
  }
  if (rc != SQLITE_OK) error = Message(out, rc);
  sqlite3_close_v2(out);
  auto fail = [&] {
    removeTemp();
    return false;
  };
  if (rc != SQLITE_OK) return fail();
  // The copy's own commit synced it; sync once more in case it had nothing to commit.
  {
    int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
    int err = StorageFaults::Check(StorageFaults::Op::Sync, temp);
    if (fd < 0 || err != 0 || ::fsync(fd) != 0) {
      if (err == 0) err = errno;
      if (fd >= 0) ::close(fd);
      error = std::string("cannot sync ") + temp + ": " + std::strerror(err);
      return fail();
    }
    ::close(fd);
  }
  if (Verify(temp, Check::Full, {}, error) != Status::Ok) {
    error = "the copy does not verify: " + error;
    return fail();
  }
  if (!SafeFile::RenameDurably(temp, dest, error)) return fail();
  return true;
}

}  // namespace engine
