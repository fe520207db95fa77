#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {
class SqliteFile;
}

namespace platform {

// One SQLite file of a desktop service (the purchase journal, the local game services), on
// the game's one crash-safe wrapper (engine::SqliteFile): WAL journal and synchronous=FULL,
// so a statement that returned is on disk. The file is outside input: its schema may not run
// functions, and every value is bound, never spliced into SQL. Main thread only.
class Database {
 public:
  // A prepared statement; parameters are numbered from 1, columns from 0.
  class Statement {
   public:
    Statement() = default;
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    ~Statement();

    bool valid() const { return stmt_ != nullptr; }
    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, double value);
    // Runs to the next row: true while there is one. An error is logged and ends the rows.
    bool Next();
    // Runs a statement that returns no rows; false (logged) on an error.
    bool Run();
    std::string Text(int column) const;
    std::int64_t Int(int column) const;
    double Real(int column) const;

   private:
    friend class Database;
    Statement(sqlite3_stmt* stmt, Database* db) : stmt_(stmt), db_(db) {}
    sqlite3_stmt* stmt_ = nullptr;
    Database* db_ = nullptr;
  };

  // Opens (creating) `path` and runs `schema` (CREATE ... IF NOT EXISTS statements). A
  // damaged file (bad bytes, or tables that are not ours) is moved aside as
  // `<path>.broken-<stamp>` and a fresh one is made; the log says so. A file that is only out
  // of reach (a full disk, an I/O error, a lock, a permission) is never moved: null, with
  // `error` set, as when no file can be used at all.
  static std::unique_ptr<Database> Open(const std::string& path, std::string_view schema,
                                        std::string& error);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const std::string& path() const { return path_; }
  // Statements from the program's own text only.
  Statement Prepare(std::string_view sql);
  bool Exec(std::string_view sql);
  // Makes the statements until Commit one transaction.
  bool Begin();
  bool Commit();
  void Rollback();

 private:
  Database(std::unique_ptr<engine::SqliteFile> file, std::string path);
  void Report(std::string_view what);
  std::unique_ptr<engine::SqliteFile> file_;
  sqlite3* db_;
  std::string path_;
  int reported_ = 0;
};

}  // namespace platform
