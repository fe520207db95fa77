#include "engine/prefs/Prefs.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN "
    "('int','float','string')), value NOT NULL)";

// Run-time failures (disk full, I/O errors) are logged, but only this many, so that a
// broken disk does not flood the log with one line per read.
constexpr int kMaxLoggedErrors = 20;

// How an open attempt ended.
enum class OpenResult { Ok, Damaged, Unavailable };

// Lower-case, whitespace runs collapsed to one space and dropped next to punctuation: two
// spellings of the same CREATE statement compare equal.
std::string NormalizeSql(std::string_view sql) {
  std::string out;
  bool pendingSpace = false;
  auto isPunct = [](char c) { return c == '(' || c == ')' || c == ',' || c == '\''; };
  for (char c : sql) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      pendingSpace = true;
      continue;
    }
    if (pendingSpace && !out.empty() && !isPunct(out.back()) && !isPunct(c)) out += ' ';
    pendingSpace = false;
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// A finalized-on-destruction statement.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};

// Runs one statement to completion; false with `error` set if it fails.
bool Exec(sqlite3* db, const char* sql, std::string& error) {
  char* message = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return false;
  }
  return true;
}

// Binds text by length (keys and values may hold any bytes). An empty view may have no
// data pointer, which SQLite would take for NULL.
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  sqlite3_bind_text64(stmt, index, text.data() ? text.data() : "", text.size(), SQLITE_TRANSIENT,
                      SQLITE_UTF8);
}

bool IsUnavailableCode(int rc) {
  // The file may be fine but is in use or out of reach right now: never move it aside.
  int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
         primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_FULL ||
         primary == SQLITE_AUTH;
}

}  // namespace

struct Prefs::Impl {
  std::string dir;
  std::string path;
  bool recovered = false;
  bool inMemory = false;
  sqlite3* db = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* has = nullptr;
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* del = nullptr;
  sqlite3_stmt* delAll = nullptr;
  std::mutex mutex;
  int loggedErrors = 0;
  int batchDepth = 0;
  bool batchOpen = false;  // the outermost batch holds an open transaction

  ~Impl() { Close(); }

  void Close() {
    for (sqlite3_stmt** s : {&get, &has, &set, &del, &delAll}) {
      sqlite3_finalize(*s);
      *s = nullptr;
    }
    if (db) sqlite3_close_v2(db);
    db = nullptr;
  }

  void RuntimeError(std::string_view what, std::string_view key, int rc) {
    if (loggedErrors > kMaxLoggedErrors) return;
    if (++loggedErrors > kMaxLoggedErrors) {
      Log::Error("prefs: {}: further errors are not logged", path);
      return;
    }
    Log::Error("prefs: {}: cannot {} \"{}\": {}", path, what, key,
               db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  }

  // Opens `file`, checks it is a sound preferences file, and leaves it open in `db`. The
  // checks run on a read-only connection first: a connection that may write would delete
  // or rewrite a damaged file's companions (-wal) on close, before they can be moved aside.
  OpenResult TryOpen(const std::string& file, bool backupExists, std::string& reason) {
    Close();
    bool hasTable = false;
    if (Exists(file)) {
      OpenResult checked = Check(file, backupExists, reason, hasTable);
      if (checked != OpenResult::Ok) return checked;
    }

    int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
      Close();
      return IsUnavailableCode(rc) ? OpenResult::Unavailable : OpenResult::Damaged;
    }
    Configure(db);
    auto fail = [&](int code, std::string message) {
      reason = std::move(message);
      Close();
      return IsUnavailableCode(code) ? OpenResult::Unavailable : OpenResult::Damaged;
    };
    std::string mode;
    {
      Statement s;
      rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &s.stmt, nullptr);
      if (rc == SQLITE_OK) rc = sqlite3_step(s.stmt);
      if (rc != SQLITE_ROW) return fail(rc, sqlite3_errmsg(db));
      const unsigned char* text = sqlite3_column_text(s.stmt, 0);
      mode = text ? reinterpret_cast<const char*>(text) : "";
    }
    if (mode != "wal")
      Log::Warn("prefs: {}: write-ahead log not available (journal mode {})", file, mode);
    std::string error;
    if (!Exec(db, "PRAGMA synchronous=FULL", error)) return fail(sqlite3_errcode(db), error);
    if (!hasTable && !Exec(db, kCreateTable, error)) return fail(sqlite3_errcode(db), error);
    if (!Prepare(reason)) return fail(sqlite3_errcode(db), reason);
    return OpenResult::Ok;
  }

  static void Configure(sqlite3* handle) {
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, 2000);
    // The file is outside input: its schema may not run functions or rewrite itself.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  }

  // Integrity and schema of an existing file, read-only. `hasTable` tells whether the prefs
  // table is there (a new, empty file has none).
  static OpenResult Check(const std::string& file, bool backupExists, std::string& reason,
                          bool& hasTable) {
    sqlite3* ro = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &ro, SQLITE_OPEN_READONLY, nullptr);
    struct Closer {
      sqlite3*& handle;
      ~Closer() { sqlite3_close_v2(handle); }
    } closer{ro};
    if (rc != SQLITE_OK) {
      reason = ro ? sqlite3_errmsg(ro) : sqlite3_errstr(rc);
      return IsUnavailableCode(rc) ? OpenResult::Unavailable : OpenResult::Damaged;
    }
    Configure(ro);
    auto fail = [&](int code) {
      // A hot rollback journal can only be replayed by a writer: let the real open do it.
      if (code == SQLITE_READONLY_ROLLBACK) {
        hasTable = true;
        return OpenResult::Ok;
      }
      reason = sqlite3_errmsg(ro);
      return IsUnavailableCode(code) ? OpenResult::Unavailable : OpenResult::Damaged;
    };

    {
      Statement s;
      rc = sqlite3_prepare_v2(ro, "PRAGMA quick_check", -1, &s.stmt, nullptr);
      if (rc != SQLITE_OK) return fail(rc);
      std::string result;
      int rows = 0;
      while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(s.stmt, 0);
        if (rows++ == 0) result = text ? reinterpret_cast<const char*>(text) : "";
      }
      if (rc != SQLITE_DONE) return fail(rc);
      if (rows != 1 || result != "ok") {
        reason = "integrity check failed: " + result;
        return OpenResult::Damaged;
      }
    }

    // The table must be exactly ours, with nothing attached to it (triggers, views, extra
    // indexes would change what a set does).
    std::optional<std::string> tableSql;
    int foreign = 0;
    {
      Statement s;
      rc = sqlite3_prepare_v2(ro,
                              "SELECT type, name, sql FROM sqlite_master "
                              "WHERE lower(name)='prefs' OR lower(tbl_name)='prefs'",
                              -1, &s.stmt, nullptr);
      if (rc != SQLITE_OK) return fail(rc);
      while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        auto col = [&](int i) {
          const unsigned char* t = sqlite3_column_text(s.stmt, i);
          return std::string(t ? reinterpret_cast<const char*>(t) : "");
        };
        std::string type = col(0), name = col(1);
        if (type == "table" && name == "prefs")
          tableSql = col(2);
        else if (!(type == "index" && name == "sqlite_autoindex_prefs_1"))
          ++foreign;
      }
      if (rc != SQLITE_DONE) return fail(rc);
    }
    if (foreign > 0 || (tableSql && NormalizeSql(*tableSql) != NormalizeSql(kCreateTable))) {
      reason = "the prefs table has the wrong schema";
      return OpenResult::Damaged;
    }
    // A file without the table is new, unless a backup says there was data once (an
    // emptied or truncated file).
    if (!tableSql && backupExists) {
      reason = "the prefs table is missing";
      return OpenResult::Damaged;
    }
    hasTable = tableSql.has_value();
    return OpenResult::Ok;
  }

  bool Prepare(std::string& reason) {
    struct {
      sqlite3_stmt** stmt;
      const char* sql;
    } const statements[] = {
        {&get, "SELECT kind, value FROM prefs WHERE key=?1"},
        {&has, "SELECT 1 FROM prefs WHERE key=?1"},
        {&set,
         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind=excluded.kind, value=excluded.value"},
        {&del, "DELETE FROM prefs WHERE key=?1"},
        {&delAll, "DELETE FROM prefs"},
    };
    for (auto& s : statements) {
      if (sqlite3_prepare_v3(db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr) !=
          SQLITE_OK) {
        reason = sqlite3_errmsg(db);
        return false;
      }
    }
    return true;
  }

  // Renames the file and its -wal/-shm companions to `<file>.broken-<stamp>`. Returns the
  // new name, or empty if the main file could not be moved.
  std::string MoveAside(const std::string& file) {
    std::string base = file + ".broken-" + Timestamp();
    std::string target = base;
    for (int n = 2; Exists(target) || Exists(target + "-wal"); ++n)
      target = base + "-" + std::to_string(n);
    std::error_code ec;
    if (Exists(file)) {
      fs::rename(file, target, ec);
      if (ec) {
        Log::Error("prefs: cannot move {} aside: {}", file, ec.message());
        return {};
      }
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
      if (!Exists(file + suffix)) continue;
      fs::rename(file + suffix, target + suffix, ec);
      if (ec) {
        // A stale log must never be applied to another file: remove it if it cannot move.
        fs::remove(file + suffix, ec);
      }
    }
    return target;
  }

  bool RestoreBackup(const std::string& backup) {
    std::string temp = path + ".restoring";
    std::error_code ec;
    fs::remove(temp, ec);
    fs::copy_file(backup, temp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(temp, path, ec);
    if (ec) {
      Log::Error("prefs: cannot restore {}: {}", backup, ec.message());
      fs::remove(temp, ec);
      return false;
    }
    return true;
  }

  // Copies the open database to `<path>.bak` through a temporary file, so a crash during
  // the copy never leaves a half backup in its place.
  void RotateBackup() {
    std::string backup = path + ".bak";
    std::string temp = backup + ".tmp";
    std::error_code ec;
    fs::remove(temp, ec);
    sqlite3* dest = nullptr;
    int rc =
        sqlite3_open_v2(temp.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_backup* b = sqlite3_backup_init(dest, "main", db, "main");
      if (b) {
        rc = sqlite3_backup_step(b, -1);
        sqlite3_backup_finish(b);
        rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
      } else {
        rc = sqlite3_errcode(dest);
      }
    }
    std::string message = dest ? sqlite3_errmsg(dest) : sqlite3_errstr(rc);
    sqlite3_close_v2(dest);
    if (rc == SQLITE_OK) fs::rename(temp, backup, ec);
    if (rc != SQLITE_OK || ec) {
      Log::Warn("prefs: cannot write the backup {}: {}", backup,
                rc != SQLITE_OK ? message : ec.message());
      fs::remove(temp, ec);
    }
  }

  void OpenInMemory() {
    Close();
    inMemory = true;
    std::string error;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK ||
        !Exec(db, kCreateTable, error) || !Prepare(error)) {
      // Without even memory there is nothing to store into; every call becomes a no-op.
      Log::Error("prefs: cannot keep preferences even in memory: {}", error);
      Close();
    }
  }

  void Open() {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Log::Error("prefs: cannot create {}: {}", dir, ec.message());

    const std::string backup = path + ".bak";
    std::string reason;
    OpenResult result = TryOpen(path, Exists(backup), reason);
    if (result == OpenResult::Ok) {
      RotateBackup();
      return;
    }
    if (result == OpenResult::Unavailable) {
      Log::Error("prefs: {} cannot be used now ({}); preferences live in memory for this run", path,
                 reason);
      OpenInMemory();
      return;
    }

    if (!Exists(path)) {
      // Nothing there to recover: the folder itself is out of reach.
      Log::Error("prefs: cannot create {} ({}); preferences live in memory for this run", path,
                 reason);
      OpenInMemory();
      return;
    }
    recovered = true;
    std::string moved = MoveAside(path);
    if (moved.empty()) {
      Log::Error("prefs: {} is damaged ({}); preferences live in memory for this run", path,
                 reason);
      OpenInMemory();
      return;
    }
    Log::Error("prefs: {} is damaged ({}); moved aside as {}", path, reason, moved);

    if (Exists(backup)) {
      if (RestoreBackup(backup)) {
        result = TryOpen(path, true, reason);
        if (result == OpenResult::Ok) {
          Log::Warn("prefs: restored the last good backup {}", backup);
          return;
        }
        std::string badCopy = MoveAside(path);
        Log::Error("prefs: the backup {} is damaged too ({})", backup, reason);
        if (badCopy.empty()) {
          OpenInMemory();
          return;
        }
      }
      // A damaged backup would otherwise fail every later recovery the same way.
      MoveAside(backup);
    }

    result = TryOpen(path, false, reason);
    if (result == OpenResult::Ok) {
      Log::Warn("prefs: started a fresh preferences file {}", path);
      return;
    }
    Log::Error("prefs: cannot create {} ({}); preferences live in memory for this run", path,
               reason);
    OpenInMemory();
  }

  // Binds the key and runs `stmt`, calling `row` for a returned row. False on an error.
  template <typename F>
  bool Query(sqlite3_stmt* stmt, std::string_view key, const char* what, F&& row) {
    if (!stmt) return false;
    BindText(stmt, 1, key);
    int rc = sqlite3_step(stmt);
    bool ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
    if (rc == SQLITE_ROW) row(stmt);
    if (!ok) RuntimeError(what, key, rc);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return ok;
  }

  // One committed transaction: the statement runs in autocommit mode, so it is durable
  // (WAL, synchronous=FULL) when sqlite3_step returns.
  template <typename Bind>
  void Write(sqlite3_stmt* stmt, std::string_view key, const char* what, Bind&& bind) {
    if (!stmt) return;
    if (sqlite3_bind_parameter_count(stmt) > 0) BindText(stmt, 1, key);
    bind(stmt);
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) RuntimeError(what, key, rc);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }

  template <typename Read>
  void Get(std::string_view key, std::string_view kind, Read&& read) {
    Query(get, key, "read", [&](sqlite3_stmt* s) {
      const unsigned char* k = sqlite3_column_text(s, 0);
      if (k && kind == reinterpret_cast<const char*>(k)) read(s);
    });
  }

  void Set(std::string_view key, const char* kind, auto&& bindValue) {
    Write(set, key, "save", [&](sqlite3_stmt* s) {
      sqlite3_bind_text(s, 2, kind, -1, SQLITE_STATIC);
      bindValue(s);
    });
  }
};

Prefs::Prefs(const std::string& dataDir) : impl_(std::make_unique<Impl>()) {
  impl_->dir = dataDir.empty() ? std::string(".") : dataDir;
  impl_->path = (fs::path(impl_->dir) / "prefs.db").string();
  impl_->Open();
}

Prefs::~Prefs() = default;

bool Prefs::HasKey(std::string_view key) const {
  std::lock_guard lock(impl_->mutex);
  bool found = false;
  impl_->Query(impl_->has, key, "read", [&](sqlite3_stmt*) { found = true; });
  return found;
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
  std::lock_guard lock(impl_->mutex);
  int value = defaultValue;
  impl_->Get(key, "int", [&](sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 1) != SQLITE_INTEGER) return;
    sqlite3_int64 v = sqlite3_column_int64(s, 1);
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
      value = static_cast<int>(v);
  });
  return value;
}

void Prefs::SetInt(std::string_view key, int value) {
  std::lock_guard lock(impl_->mutex);
  impl_->Set(key, "int", [&](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, value); });
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
  std::lock_guard lock(impl_->mutex);
  float value = defaultValue;
  impl_->Get(key, "float", [&](sqlite3_stmt* s) {
    int type = sqlite3_column_type(s, 1);
    if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
      value = static_cast<float>(sqlite3_column_double(s, 1));
  });
  return value;
}

void Prefs::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    // SQLite turns NaN into NULL, which the schema refuses; keep the old value.
    Log::Warn("prefs: not saving \"{}\": the value is not a number", key);
    return;
  }
  std::lock_guard lock(impl_->mutex);
  // float -> double is exact, and so is the way back.
  impl_->Set(key, "float",
             [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, static_cast<double>(value)); });
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
  std::lock_guard lock(impl_->mutex);
  std::string value(defaultValue);
  impl_->Get(key, "string", [&](sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 1) != SQLITE_TEXT) return;
    const unsigned char* text = sqlite3_column_text(s, 1);
    value.assign(reinterpret_cast<const char*>(text),
                 static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
  });
  return value;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(impl_->mutex);
  impl_->Set(key, "string", [&](sqlite3_stmt* s) { BindText(s, 3, value); });
}

void Prefs::DeleteKey(std::string_view key) {
  std::lock_guard lock(impl_->mutex);
  impl_->Write(impl_->del, key, "delete", [](sqlite3_stmt*) {});
}

void Prefs::DeleteAll() {
  std::lock_guard lock(impl_->mutex);
  impl_->Write(impl_->delAll, {}, "delete all", [](sqlite3_stmt*) {});
}

void Prefs::Flush() {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->db || impl_->inMemory) return;
  std::string error;
  if (!Exec(impl_->db, "PRAGMA wal_checkpoint(TRUNCATE)", error))
    Log::Warn("prefs: {}: checkpoint failed: {}", impl_->path, error);
}

void Prefs::BeginBatch() {
  std::lock_guard lock(impl_->mutex);
  if (impl_->batchDepth++ > 0 || !impl_->db) return;
  std::string error;
  impl_->batchOpen = Exec(impl_->db, "BEGIN IMMEDIATE", error);
  if (!impl_->batchOpen) impl_->RuntimeError("begin a batch", "", sqlite3_errcode(impl_->db));
}

bool Prefs::EndBatch() {
  std::lock_guard lock(impl_->mutex);
  if (impl_->batchDepth == 0) {
    Log::Error("prefs: EndBatch without BeginBatch");
    return false;
  }
  if (--impl_->batchDepth > 0) return true;
  // No transaction could be opened (logged): the sets went in one by one.
  if (!impl_->batchOpen) return true;
  impl_->batchOpen = false;
  std::string error;
  if (Exec(impl_->db, "COMMIT", error)) return true;
  impl_->RuntimeError("commit a batch", "", sqlite3_errcode(impl_->db));
  if (!sqlite3_get_autocommit(impl_->db)) Exec(impl_->db, "ROLLBACK", error);
  return false;
}

const std::string& Prefs::path() const {
  return impl_->path;
}

bool Prefs::recovered() const {
  return impl_->recovered;
}

}  // namespace engine
