#include "platform/storage/Database.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <utility>

#include "engine/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Run-time failures are logged, but only this many per file.
constexpr int kMaxReported = 20;

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

bool ExecRaw(sqlite3* db, std::string_view sql, std::string& error) {
  std::string text(sql);
  char* message = nullptr;
  int rc = sqlite3_exec(db, text.c_str(), nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return true;
  error = message ? message : sqlite3_errstr(rc);
  sqlite3_free(message);
  return false;
}

// Opens and sets up one file; null with `error` (and `damaged` when the file itself is bad).
sqlite3* TryOpen(const std::string& path, std::string_view schema, std::string& error,
                 bool& damaged) {
  damaged = false;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    int primary = rc & 0xff;
    damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    sqlite3_close_v2(db);
    return nullptr;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 2000);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);

  auto fail = [&](bool bad) {
    error = sqlite3_errmsg(db);
    int primary = sqlite3_errcode(db) & 0xff;
    damaged = bad || primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    sqlite3_close_v2(db);
    return nullptr;
  };
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
    return fail(false);
  std::string result;
  while (sqlite3_step(check) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(check, 0);
    if (result.empty() && t) result = reinterpret_cast<const char*>(t);
  }
  sqlite3_finalize(check);
  if (result != "ok") {
    error = "integrity check failed: " + result;
    damaged = true;
    sqlite3_close_v2(db);
    return nullptr;
  }
  std::string ignored;
  ExecRaw(db, "PRAGMA journal_mode=WAL", ignored);
  if (!ExecRaw(db, "PRAGMA synchronous=FULL", error) || !ExecRaw(db, schema, error)) {
    // A file whose tables are not ours (a schema that cannot be set up) is as bad as a
    // damaged one.
    damaged = true;
    sqlite3_close_v2(db);
    return nullptr;
  }
  return db;
}

std::string MoveAside(const std::string& path) {
  std::string target = path + ".broken-" + Timestamp();
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec); ++n)
    target = path + ".broken-" + Timestamp() + "-" + std::to_string(n);
  fs::rename(path, target, ec);
  if (ec) return {};
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (!fs::exists(path + suffix, ec)) continue;
    fs::rename(path + suffix, target + suffix, ec);
    if (ec) fs::remove(path + suffix, ec);
  }
  return target;
}

}  // namespace

std::unique_ptr<Database> Database::Open(const std::string& path, std::string_view schema,
                                         std::string& error) {
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  bool damaged = false;
  sqlite3* db = TryOpen(path, schema, error, damaged);
  if (!db && damaged) {
    std::string moved = MoveAside(path);
    if (moved.empty()) return nullptr;
    engine::Log::Error("{} is damaged ({}); moved aside as {} and started afresh", path, error,
                       moved);
    db = TryOpen(path, schema, error, damaged);
  }
  if (!db) return nullptr;
  return std::unique_ptr<Database>(new Database(db, path));
}

Database::~Database() {
  sqlite3_close_v2(db_);
}

void Database::Report(std::string_view what) {
  if (++reported_ > kMaxReported) return;
  engine::Log::Error("{}: cannot {}: {}", path_, what, sqlite3_errmsg(db_));
}

Database::Statement Database::Prepare(std::string_view sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) !=
      SQLITE_OK) {
    Report("prepare a statement");
    return {};
  }
  return Statement(stmt, this);
}

bool Database::Exec(std::string_view sql) {
  std::string error;
  if (ExecRaw(db_, sql, error)) return true;
  if (++reported_ <= kMaxReported) engine::Log::Error("{}: {}", path_, error);
  return false;
}

bool Database::Begin() {
  return Exec("BEGIN IMMEDIATE");
}

bool Database::Commit() {
  if (Exec("COMMIT")) return true;
  Rollback();
  return false;
}

void Database::Rollback() {
  if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
}

Database::Statement::Statement(Statement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), db_(other.db_) {}

Database::Statement& Database::Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(stmt_);
    stmt_ = std::exchange(other.stmt_, nullptr);
    db_ = other.db_;
  }
  return *this;
}

Database::Statement::~Statement() {
  sqlite3_finalize(stmt_);
}

Database::Statement& Database::Statement::Bind(int index, std::string_view text) {
  if (stmt_)
    sqlite3_bind_text64(stmt_, index, text.data() ? text.data() : "", text.size(), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
  return *this;
}

Database::Statement& Database::Statement::Bind(int index, std::int64_t value) {
  if (stmt_) sqlite3_bind_int64(stmt_, index, value);
  return *this;
}

Database::Statement& Database::Statement::Bind(int index, double value) {
  if (stmt_) sqlite3_bind_double(stmt_, index, value);
  return *this;
}

bool Database::Statement::Next() {
  if (!stmt_) return false;
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) db_->Report("read");
  return false;
}

bool Database::Statement::Run() {
  if (!stmt_) return false;
  int rc = sqlite3_step(stmt_);
  bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
  if (!ok) db_->Report("write");
  sqlite3_reset(stmt_);
  return ok;
}

std::string Database::Statement::Text(int column) const {
  const unsigned char* t = sqlite3_column_text(stmt_, column);
  if (!t) return {};
  return std::string(reinterpret_cast<const char*>(t),
                     static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::int64_t Database::Statement::Int(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

double Database::Statement::Real(int column) const {
  return sqlite3_column_double(stmt_, column);
}

}  // namespace platform
