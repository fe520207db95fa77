/*
 * Opens an SQLite file with its schema, replacing a damaged one, and wraps its statements and
 * transactions. Open makes the only Database objects; Prepare hands out Statements that are bound
 * and then stepped with Next or Run. Failures come back as false or an invalid Statement and are
 * logged through a counter shared by the whole Database.
 */
#include "platform/storage/Database.h"

#include <sqlite3.h>

#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/sqlite/SafeFile.h"
#include "engine/sqlite/SqliteFile.h"

namespace platform {
namespace {

using engine::SqliteFile;

// Run-time failures are logged, but only this many per file.
constexpr int kMaxReported = 20;

// sqlite3_exec needs a zero-terminated string, which a string_view does not promise, hence the
// copy. The message belongs to SQLite and is released with sqlite3_free, which accepts null.
bool ExecRaw(sqlite3* db, std::string_view sql, std::string& error) {
  std::string text(sql);
  char* message = nullptr;
  int rc = sqlite3_exec(db, text.c_str(), nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return true;
  error = message ? message : sqlite3_errstr(rc);
  sqlite3_free(message);
  return false;
}

// Opens and sets up one file; null with `status` and `error`.
std::unique_ptr<SqliteFile> TryOpen(const std::string& path, std::string_view schema,
                                    SqliteFile::Status& status, std::string& error) {
  SqliteFile::Options options;
  // A frame never waits long on another program's lock: the write fails and says so.
  options.busyMs = 50;
  std::unique_ptr<SqliteFile> file = SqliteFile::Open(path, options, status, error);
  if (!file) return nullptr;
  if (!ExecRaw(file->handle(), schema, error)) {
    // A file whose tables are not ours (a schema that cannot be set up) is as bad as a
    // damaged one; a full disk or a lock is not.
    int code = sqlite3_errcode(file->handle());
    // The low byte of an extended result code is its primary code: 257 & 0xff = 1, SQLITE_ERROR.
    // The code is read here because returning destroys `file`, and the connection with it.
    status =
        (code & 0xff) == SQLITE_ERROR ? SqliteFile::Status::Damaged : SqliteFile::Classify(code);
    return nullptr;
  }
  return file;
}

}  // namespace

std::unique_ptr<Database> Database::Open(const std::string& path, std::string_view schema,
                                         std::string& error) {
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has an empty parent and needs no folder. A failure here is not reported
  // through `ec`; the open that follows decides.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  SqliteFile::Status status;
  std::unique_ptr<SqliteFile> file = TryOpen(path, schema, status, error);
  if (!file && status == SqliteFile::Status::Damaged && engine::SafeFile::Exists(path)) {
    std::string why;
    std::string moved = engine::SafeFile::MoveAside(path, why);
    if (moved.empty()) {
      error += "; cannot move it aside: " + why;
      return nullptr;
    }
    engine::Log::Error("{} is damaged ({}); moved aside as {} and started afresh", path, error,
                       moved);
    // Tried only once more: if the fresh file fails too, the caller gets null with the new error.
    file = TryOpen(path, schema, status, error);
  }
  if (!file) return nullptr;
  return std::unique_ptr<Database>(new Database(std::move(file), path));
}

// file_ is declared before db_ and so is initialized first; db_ has to read the handle from file_,
// since the parameter has been moved from by then.
Database::Database(std::unique_ptr<engine::SqliteFile> file, std::string path)
    : file_(std::move(file)), db_(file_->handle()), path_(std::move(path)) {}

Database::~Database() = default;

void Database::Report(std::string_view what) {
  // Past the limit only the logging stops; callers still get their failure result.
  if (++reported_ > kMaxReported) return;
  engine::Log::Error("{}: cannot {}: {}", path_, what, sqlite3_errmsg(db_));
}

Database::Statement Database::Prepare(std::string_view sql) {
  sqlite3_stmt* stmt = nullptr;
  // The length is passed, so `sql` need not be zero-terminated. SQLite compiles just the first
  // statement in the text.
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) !=
      SQLITE_OK) {
    Report("prepare a statement");
    // Bind ignores an invalid Statement, and Next and Run return false for it, so a caller may
    // chain them without checking valid().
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
  // IMMEDIATE takes the write lock now, so a lock held elsewhere shows up here and not at the
  // first write inside the transaction.
  return Exec("BEGIN IMMEDIATE");
}

bool Database::Commit() {
  if (Exec("COMMIT")) return true;
  // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
  Rollback();
  return false;
}

void Database::Rollback() {
  // Autocommit is off only inside a transaction. SQLite ends some failed transactions by itself,
  // and a ROLLBACK after that would be an error of its own.
  if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
}

Database::Statement::Statement(Statement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), db_(other.db_) {}

Database::Statement& Database::Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    // The statement held so far is released first; finalizing null does nothing.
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
  // SQLite stores NULL for a null pointer, which is what a default string_view holds, so "" keeps
  // it an empty text. SQLITE_TRANSIENT makes SQLite copy the bytes, so `text` may go away after
  // the call.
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
  // Resetting makes the statement ready to run again; its bound values stay until they are bound
  // anew.
  sqlite3_reset(stmt_);
  return ok;
}

// Like Int and Real, meaningful only while the statement is on a row, after Next returned true.
// NULL reads as an empty string. The byte count is asked for after the text, so it measures the
// UTF-8 form, and zero bytes inside the value survive.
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
