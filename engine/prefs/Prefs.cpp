#include "engine/prefs/Prefs.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <optional>

#include "engine/core/Log.h"
#include "engine/sqlite/SafeFile.h"
#include "engine/sqlite/SqliteFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Status = SqliteFile::Status;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN "
    "('int','float','string')), value NOT NULL)";

// Run-time failures (disk full, I/O errors) are logged, but only this many, so that a
// broken disk does not flood the log with one line per write.
constexpr int kMaxLoggedErrors = 20;
// At start-up nothing else runs yet: another program's short write may be waited for.
constexpr int kStartBusyMs = 1000;
// In a frame a lock is not waited out: the write waits for Retry on a later frame.
constexpr int kRunBusyMs = 20;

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

// Binds text by length (keys and values may hold any bytes). An empty view may have no
// data pointer, which SQLite would take for NULL.
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  sqlite3_bind_text64(stmt, index, text.data() ? text.data() : "", text.size(), SQLITE_TRANSIENT,
                      SQLITE_UTF8);
}

// The table must be exactly ours, with nothing attached to it (triggers, views, extra indexes
// would change what a set does). A file without the table is new, unless `tableRequired`
// (a backup, or a save beside a backup: an emptied or truncated file).
SqliteFile::Validator SchemaCheck(bool tableRequired) {
  return [tableRequired](sqlite3* db) -> std::string {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db,
                                "SELECT type, name, sql FROM sqlite_master "
                                "WHERE lower(name)='prefs' OR lower(tbl_name)='prefs'",
                                -1, &s, nullptr);
    if (rc != SQLITE_OK) return sqlite3_errmsg(db);
    std::optional<std::string> tableSql;
    int foreign = 0;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      auto col = [&](int i) {
        const unsigned char* t = sqlite3_column_text(s, i);
        return std::string(t ? reinterpret_cast<const char*>(t) : "");
      };
      std::string type = col(0), name = col(1);
      if (type == "table" && name == "prefs")
        tableSql = col(2);
      else if (!(type == "index" && name == "sqlite_autoindex_prefs_1"))
        ++foreign;
    }
    std::string error = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db);
    sqlite3_finalize(s);
    if (!error.empty()) return error;
    if (foreign > 0 || (tableSql && NormalizeSql(*tableSql) != NormalizeSql(kCreateTable)))
      return "the prefs table has the wrong schema";
    if (!tableSql && tableRequired) return "the prefs table is missing";
    return {};
  };
}

struct Value {
  // Other: stored under a kind this program does not write (reads as missing).
  enum class Kind { Int, Float, String, Other };
  Kind kind = Kind::Int;
  sqlite3_int64 i = 0;
  double f = 0;
  std::string s;
};
// A change not on disk yet: a value, or nullopt for a delete.
using Change = std::optional<Value>;
using Changes = std::map<std::string, Change, std::less<>>;

const char* KindName(Value::Kind kind) {
  switch (kind) {
    case Value::Kind::Int:
      return "int";
    case Value::Kind::Float:
      return "float";
    case Value::Kind::String:
    case Value::Kind::Other:
      return "string";
  }
  return "string";
}

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};

}  // namespace

struct Prefs::Impl {
  std::string dir;
  std::string path;
  bool recovered = false;
  // Where reads come from: the save (read-write, or read-only while it cannot be written),
  // or a sound backup standing in while a damaged save cannot be replaced. Null: nothing.
  std::unique_ptr<SqliteFile> file;
  bool fileIsSave = false;
  // False when the save could not be read this run: nothing may be written over it.
  bool allowWrites = true;
  // The save is damaged and a backup is waiting to replace it.
  bool needsRecovery = false;
  // The last write failed: later sets wait for Retry instead of each waiting on the disk.
  bool failing = false;

  Changes pending;  // changes not on disk yet, in memory for reads
  bool pendingClear = false;
  Changes batch;  // the open batch's changes
  bool batchClear = false;
  int batchDepth = 0;

  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* has = nullptr;
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* del = nullptr;
  sqlite3_stmt* delAll = nullptr;
  std::mutex mutex;
  int loggedErrors = 0;

  ~Impl() {
    // A last attempt for what waits (the program is ending: a lock may be gone by now).
    if (batchDepth == 0 && allowWrites && Writable()) FlushPending();
    Close();
  }

  std::string Backup() const { return path + ".bak"; }
  std::string NewBackup() const { return path + ".bak.new"; }
  std::string OldBackup() const { return path + ".bak2"; }
  std::string Restoring() const { return path + ".restoring"; }
  // Newest first.
  std::vector<std::string> Backups() const { return {Backup(), NewBackup(), OldBackup()}; }
  bool AnyBackup() const {
    for (auto& b : Backups())
      if (SafeFile::Exists(b)) return true;
    return false;
  }

  void Close() {
    for (sqlite3_stmt** s : {&get, &has, &set, &del, &delAll}) {
      sqlite3_finalize(*s);
      *s = nullptr;
    }
    file.reset();
    fileIsSave = false;
  }

  bool Writable() const {
    return allowWrites && file && fileIsSave && !file->readOnly() && set != nullptr;
  }

  void RuntimeError(std::string_view what, std::string_view detail) {
    if (loggedErrors > kMaxLoggedErrors) return;
    if (++loggedErrors > kMaxLoggedErrors) {
      Log::Error("prefs: {}: further errors are not logged", path);
      return;
    }
    Log::Error("prefs: {}: cannot {}: {}", path, what, detail);
  }

  bool Prepare(std::string& reason) {
    struct {
      sqlite3_stmt** stmt;
      const char* sql;
      bool writes;
    } const statements[] = {
        {&get, "SELECT kind, value FROM prefs WHERE key=?1", false},
        {&has, "SELECT 1 FROM prefs WHERE key=?1", false},
        {&set,
         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind=excluded.kind, value=excluded.value",
         true},
        {&del, "DELETE FROM prefs WHERE key=?1", true},
        {&delAll, "DELETE FROM prefs", true},
    };
    for (auto& s : statements) {
      if (s.writes && file->readOnly()) continue;
      if (sqlite3_prepare_v3(file->handle(), s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt,
                             nullptr) != SQLITE_OK) {
        reason = sqlite3_errmsg(file->handle());
        return false;
      }
    }
    return true;
  }

  // Opens the save for writing (creating it and its table if new). False with `status`.
  bool OpenSave(int busyMs, Status& status, std::string& reason,
                SqliteFile::Check check = SqliteFile::Check::Full) {
    Close();
    SqliteFile::Options options;
    options.check = check;
    options.busyMs = busyMs;
    options.validate = SchemaCheck(AnyBackup());
    file = SqliteFile::Open(path, options, status, reason);
    if (!file) return false;
    sqlite3* db = file->handle();
    std::string mode;
    {
      Statement s;
      if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s.stmt, nullptr) == SQLITE_OK &&
          sqlite3_step(s.stmt) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(s.stmt, 0);
        mode = text ? reinterpret_cast<const char*>(text) : "";
      }
    }
    if (mode != "wal")
      Log::Warn("prefs: {}: write-ahead log not available (journal mode {})", path, mode);
    bool hasTable = false;
    {
      Statement s;
      int rc =
          sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type='table' AND name='prefs'",
                             -1, &s.stmt, nullptr);
      if (rc == SQLITE_OK) rc = sqlite3_step(s.stmt);
      hasTable = rc == SQLITE_ROW;
    }
    std::string error;
    if ((!hasTable && !file->Exec(kCreateTable, error)) || !Prepare(error)) {
      status = SqliteFile::Classify(sqlite3_errcode(db));
      reason = error;
      Close();
      return false;
    }
    fileIsSave = true;
    file->SetBusyTimeout(kRunBusyMs);
    return true;
  }

  // Reads `source` (the save, or a backup) as it is, for a run that cannot write yet.
  bool OpenReadOnly(const std::string& source, std::string& reason) {
    Close();
    SqliteFile::Options options;
    options.readOnly = true;
    options.busyMs = 200;
    Status status;
    file = SqliteFile::Open(source, options, status, reason);
    std::error_code ec;
    if (!file && (!SafeFile::Exists(source + "-wal") || fs::file_size(source + "-wal", ec) == 0)) {
      // A full disk cannot even make the -shm a WAL reader needs; with nothing in the -wal
      // the file alone is the whole save.
      options.immutable = true;
      file = SqliteFile::Open(source, options, status, reason);
    }
    if (!file) return false;
    if (!Prepare(reason)) {
      Close();
      return false;
    }
    fileIsSave = source == path;
    file->SetBusyTimeout(kRunBusyMs);
    return true;
  }

  // The save is there but cannot be written now: read it as it is.
  void StartReadOnly(const std::string& why) {
    std::string reason;
    failing = true;
    if (OpenReadOnly(path, reason)) {
      Log::Error(
          "prefs: cannot write {} now ({}); it is read as it is, and changes wait in memory "
          "until it can be written",
          path, why);
      return;
    }
    allowWrites = false;
    Log::Error("prefs: cannot read {} ({}); it is left as it is and nothing is saved in this run",
               path, reason.empty() ? why : reason);
  }

  // A backup stands in for the damaged save until the save can be replaced.
  void StandIn(const std::string& backup) {
    needsRecovery = true;
    failing = true;
    std::string reason;
    if (OpenReadOnly(backup, reason)) {
      Log::Error("prefs: reading the backup {} for now; the save is replaced when it can be",
                 backup);
      return;
    }
    Log::Error("prefs: cannot read the backup {} either ({})", backup, reason);
  }

  // Replaces the save (damaged, or missing beside a backup) with the newest sound backup:
  // the backup is copied and synced under a temporary name, the damaged save moved aside,
  // the copy renamed into place. A kill at any instant leaves the damaged save with the
  // backups, or no save with the backups, or the restored save; a failure moves nothing.
  bool Restore() {
    std::error_code ec;
    bool unreadable = false;
    for (const std::string& backup : Backups()) {
      if (!SafeFile::Exists(backup)) continue;
      std::string reason;
      Status st = SqliteFile::Verify(backup, SqliteFile::Check::Full, SchemaCheck(true), reason);
      if (st == Status::Damaged) {
        std::string error, moved = SafeFile::MoveAside(backup, error);
        Log::Error("prefs: the backup {} is damaged too ({}){}", backup, reason,
                   moved.empty() ? "" : "; moved aside as " + moved);
        continue;
      }
      if (st == Status::Unavailable) {
        Log::Error("prefs: cannot read the backup {} now ({})", backup, reason);
        unreadable = true;
        continue;
      }
      std::string error;
      if (!SafeFile::CopyDurably(backup, Restoring(), error)) {
        Log::Error("prefs: cannot restore {}: {}; the save and its backups are left as they are",
                   backup, error);
        StandIn(backup);
        return false;
      }
      if (!MoveSaveAside() || !SafeFile::RenameDurably(Restoring(), path, error)) {
        if (!error.empty()) Log::Error("prefs: cannot restore {}: {}", backup, error);
        fs::remove(Restoring(), ec);
        StandIn(backup);
        return false;
      }
      Status opened;
      if (!OpenSave(kStartBusyMs, opened, reason)) {
        Log::Error("prefs: cannot open the restored {} ({})", path, reason);
        StandIn(backup);
        return false;
      }
      needsRecovery = false;
      Log::Warn("prefs: restored the last good backup {}", backup);
      return true;
    }
    if (unreadable) {
      // Never start afresh over backups that may be good.
      needsRecovery = true;
      failing = true;
      Close();
      Log::Error("prefs: nothing is saved until a backup of {} can be read", path);
      return false;
    }
    needsRecovery = false;
    if (!MoveSaveAside()) {
      allowWrites = false;
      return false;
    }
    Status opened;
    std::string reason;
    if (!OpenSave(kStartBusyMs, opened, reason)) {
      failing = true;
      Log::Error("prefs: cannot create {} ({}); changes wait in memory", path, reason);
      return false;
    }
    Log::Warn("prefs: started a fresh preferences file {}", path);
    return true;
  }

  // Moves a damaged save out of the way (true when there is none left in the way).
  bool MoveSaveAside() {
    Close();
    if (!SafeFile::Exists(path)) return true;
    std::string error, moved = SafeFile::MoveAside(path, error);
    if (moved.empty()) {
      Log::Error("prefs: cannot move {} aside: {}; it is left as it is", path, error);
      return false;
    }
    Log::Error("prefs: {} is damaged; moved aside as {}", path, moved);
    return true;
  }

  // Two generations, refreshed only from the verified save: the new copy is written and
  // checked under its own name first; the old backup becomes the older generation only if
  // it is sound itself.
  void RefreshBackup() {
    std::string error;
    if (!file->BackupTo(NewBackup(), error)) {
      Log::Warn("prefs: cannot refresh the backup {}: {}", Backup(), error);
      return;
    }
    if (SafeFile::Exists(Backup())) {
      std::string reason;
      if (SqliteFile::Verify(Backup(), SqliteFile::Check::Full, SchemaCheck(true), reason) ==
              Status::Ok &&
          !SafeFile::RenameDurably(Backup(), OldBackup(), error))
        Log::Warn("prefs: cannot keep the older backup: {}", error);
    }
    if (!SafeFile::RenameDurably(NewBackup(), Backup(), error))
      Log::Warn("prefs: cannot refresh the backup {}: {}", Backup(), error);
  }

  void Open() {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Log::Error("prefs: cannot create {}: {}", dir, ec.message());
    // Half-made copies of a killed run; the files they were copied from are still there.
    for (const std::string& leftover :
         {Restoring(), Restoring() + ".tmp", NewBackup() + ".tmp", Backup() + ".tmp"})
      fs::remove(leftover, ec);

    if (!SafeFile::Exists(path) && AnyBackup()) {
      recovered = true;
      Log::Error("prefs: {} is missing beside its backup; restoring it", path);
      Restore();
      return;
    }
    Status status;
    std::string reason;
    if (OpenSave(kStartBusyMs, status, reason)) {
      RefreshBackup();
      return;
    }
    if (status == Status::Unavailable) {
      if (!SafeFile::Exists(path)) {
        failing = true;
        Log::Error("prefs: cannot create {} ({}); changes wait in memory", path, reason);
        return;
      }
      StartReadOnly(reason);
      return;
    }
    recovered = true;
    Log::Error("prefs: {} is damaged ({})", path, reason);
    Restore();
  }

  // ---- reads: the open batch, then what waits, then the file

  std::optional<Value> ReadFile(std::string_view key) {
    if (!get) return std::nullopt;
    BindText(get, 1, key);
    std::optional<Value> out;
    int rc = sqlite3_step(get);
    if (rc == SQLITE_ROW) {
      const unsigned char* k = sqlite3_column_text(get, 0);
      std::string_view kind = k ? reinterpret_cast<const char*>(k) : "";
      int type = sqlite3_column_type(get, 1);
      Value v;
      if (kind == "int" && type == SQLITE_INTEGER) {
        v.kind = Value::Kind::Int;
        v.i = sqlite3_column_int64(get, 1);
        out = v;
      } else if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        v.kind = Value::Kind::Float;
        v.f = sqlite3_column_double(get, 1);
        out = v;
      } else if (kind == "string" && type == SQLITE_TEXT) {
        v.kind = Value::Kind::String;
        v.s.assign(reinterpret_cast<const char*>(sqlite3_column_text(get, 1)),
                   static_cast<std::size_t>(sqlite3_column_bytes(get, 1)));
        out = v;
      } else {
        // Stored under another kind: reads as missing, yet the key exists.
        v.kind = Value::Kind::Other;
        out = v;
      }
    } else if (rc != SQLITE_DONE) {
      RuntimeError("read \"" + std::string(key) + "\"", sqlite3_errmsg(file->handle()));
    }
    sqlite3_reset(get);
    sqlite3_clear_bindings(get);
    return out;
  }

  std::optional<Value> Find(std::string_view key) {
    if (batchDepth > 0) {
      if (auto it = batch.find(key); it != batch.end()) return it->second;
      if (batchClear) return std::nullopt;
    }
    if (auto it = pending.find(key); it != pending.end()) return it->second;
    if (pendingClear) return std::nullopt;
    return ReadFile(key);
  }

  // ---- writes

  bool Step(sqlite3_stmt* stmt, std::string& error) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc == SQLITE_DONE) return true;
    error = sqlite3_errmsg(file->handle());
    return false;
  }

  // One committed transaction, or nothing.
  bool WriteChanges(bool clear, const Changes& changes, std::string& error) {
    if (!allowWrites) {
      error = "the save could not be read in this run";
      return false;
    }
    if (!Writable()) {
      error = needsRecovery ? "the damaged save is not replaced yet" : "the save is read-only now";
      return false;
    }
    if (!file->Exec("BEGIN IMMEDIATE", error)) return false;
    bool ok = !clear || Step(delAll, error);
    for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
      const auto& [key, change] = *it;
      if (!change) {
        BindText(del, 1, key);
        ok = Step(del, error);
        continue;
      }
      BindText(set, 1, key);
      sqlite3_bind_text(set, 2, KindName(change->kind), -1, SQLITE_STATIC);
      switch (change->kind) {
        case Value::Kind::Int:
          sqlite3_bind_int64(set, 3, change->i);
          break;
        case Value::Kind::Float:
          sqlite3_bind_double(set, 3, change->f);
          break;
        case Value::Kind::String:
        case Value::Kind::Other:
          BindText(set, 3, change->s);
          break;
      }
      ok = Step(set, error);
    }
    if (ok && file->Exec("COMMIT", error)) return true;
    std::string ignored;
    if (!sqlite3_get_autocommit(file->handle())) file->Exec("ROLLBACK", ignored);
    return false;
  }

  bool FlushPending() {
    if (pending.empty() && !pendingClear) {
      failing = false;
      return true;
    }
    std::string error;
    if (!WriteChanges(pendingClear, pending, error)) {
      if (!failing) RuntimeError("save", error + "; the changes wait in memory");
      failing = true;
      return false;
    }
    if (failing) Log::Info("prefs: {}: the waiting changes are saved", path);
    pending.clear();
    pendingClear = false;
    failing = false;
    return true;
  }

  void Put(std::string_view key, Change change) {
    if (batchDepth > 0) {
      batch.insert_or_assign(std::string(key), std::move(change));
      return;
    }
    pending.insert_or_assign(std::string(key), std::move(change));
    // After a failure the disk is not waited on again for every set: Retry writes them.
    if (!failing) FlushPending();
  }

  void Retry() {
    if (!allowWrites || batchDepth > 0) return;
    if (needsRecovery) {
      if (!Restore()) return;
    } else if (!Writable()) {
      // The save passed the full check at start; the quick one keeps a retry cheap.
      Status status;
      std::string reason;
      if (!OpenSave(kRunBusyMs, status, reason, SqliteFile::Check::Quick)) {
        // Keep reading what was read before.
        if (!SafeFile::Exists(path) || !OpenReadOnly(path, reason)) Close();
        return;
      }
    }
    // A retry runs inside a frame: it tries the lock and never waits for it.
    file->SetBusyTimeout(0);
    FlushPending();
    if (file) file->SetBusyTimeout(kRunBusyMs);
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
  return impl_->Find(key).has_value();
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
  std::lock_guard lock(impl_->mutex);
  std::optional<Value> v = impl_->Find(key);
  if (!v || v->kind != Value::Kind::Int) return defaultValue;
  if (v->i < std::numeric_limits<int>::min() || v->i > std::numeric_limits<int>::max())
    return defaultValue;
  return static_cast<int>(v->i);
}

void Prefs::SetInt(std::string_view key, int value) {
  std::lock_guard lock(impl_->mutex);
  Value v;
  v.kind = Value::Kind::Int;
  v.i = value;
  impl_->Put(key, std::move(v));
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
  std::lock_guard lock(impl_->mutex);
  std::optional<Value> v = impl_->Find(key);
  if (!v || v->kind != Value::Kind::Float) return defaultValue;
  return static_cast<float>(v->f);
}

void Prefs::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    // SQLite turns NaN into NULL, which the schema refuses; keep the old value.
    Log::Warn("prefs: not saving \"{}\": the value is not a number", key);
    return;
  }
  std::lock_guard lock(impl_->mutex);
  Value v;
  v.kind = Value::Kind::Float;
  // float -> double is exact, and so is the way back.
  v.f = static_cast<double>(value);
  impl_->Put(key, std::move(v));
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
  std::lock_guard lock(impl_->mutex);
  std::optional<Value> v = impl_->Find(key);
  if (!v || v->kind != Value::Kind::String) return std::string(defaultValue);
  return v->s;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(impl_->mutex);
  Value v;
  v.kind = Value::Kind::String;
  v.s = std::string(value);
  impl_->Put(key, std::move(v));
}

void Prefs::DeleteKey(std::string_view key) {
  std::lock_guard lock(impl_->mutex);
  impl_->Put(key, std::nullopt);
}

void Prefs::DeleteAll() {
  std::lock_guard lock(impl_->mutex);
  if (impl_->batchDepth > 0) {
    impl_->batch.clear();
    impl_->batchClear = true;
    return;
  }
  impl_->pending.clear();
  impl_->pendingClear = true;
  if (!impl_->failing) impl_->FlushPending();
}

void Prefs::Flush() {
  std::lock_guard lock(impl_->mutex);
  if (impl_->batchDepth == 0) impl_->FlushPending();
  if (!impl_->Writable()) return;
  std::string error;
  if (!impl_->file->Exec("PRAGMA wal_checkpoint(TRUNCATE)", error))
    Log::Warn("prefs: {}: checkpoint failed: {}", impl_->path, error);
}

void Prefs::BeginBatch() {
  std::lock_guard lock(impl_->mutex);
  ++impl_->batchDepth;
}

bool Prefs::EndBatch(OnFailure onFailure) {
  std::lock_guard lock(impl_->mutex);
  Impl& d = *impl_;
  if (d.batchDepth == 0) {
    Log::Error("prefs: EndBatch without BeginBatch");
    return false;
  }
  if (--d.batchDepth > 0) return true;
  // What waits from before goes first, in the same transaction; a clear inside the batch
  // supersedes it.
  bool clear = d.batchClear || d.pendingClear;
  Changes all;
  if (!d.batchClear) all = d.pending;
  for (auto& [key, change] : d.batch) all.insert_or_assign(key, change);
  std::string error;
  bool ok = d.WriteChanges(clear, all, error);
  if (ok) {
    d.pending.clear();
    d.pendingClear = false;
    d.failing = false;
  } else if (onFailure == OnFailure::Keep) {
    d.RuntimeError("save a batch", error + "; it waits in memory");
    d.pending = std::move(all);
    d.pendingClear = clear;
    d.failing = true;
  } else {
    d.RuntimeError("save a batch", error + "; none of it is kept");
    d.failing = true;
  }
  d.batch.clear();
  d.batchClear = false;
  return ok;
}

void Prefs::Retry() {
  std::lock_guard lock(impl_->mutex);
  impl_->Retry();
}

bool Prefs::saved() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->Writable() && impl_->pending.empty() && !impl_->pendingClear;
}

bool Prefs::writable() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->allowWrites;
}

const std::string& Prefs::path() const {
  return impl_->path;
}

bool Prefs::recovered() const {
  return impl_->recovered;
}

}  // namespace engine
