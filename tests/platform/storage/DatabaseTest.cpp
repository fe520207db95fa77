/*
 * Exercises platform::Database on files in a temporary folder: bound values, rollback, a file that
 * is not a database and a path that cannot be opened. Open takes the schema along, so the table
 * can be used as soon as it succeeds. When it fails it returns nothing and puts the reason in
 * error.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/storage/Database.h"
#include "tests/support/TempDir.h"

namespace {

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS t(k TEXT PRIMARY KEY, v INTEGER);";

TEST(Database, ValuesAreBoundAndATransactionCommitsOrRollsBack) {
  TempDir dir;
  std::string error;
  auto db = platform::Database::Open(dir.File("a.db"), kSchema, error);
  ASSERT_TRUE(db) << error;
  auto insert = db->Prepare("INSERT INTO t(k, v) VALUES(?1, ?2)");
  // The quote in a'b would end a literal if the text were pasted into the SQL; bound, it is stored
  // unchanged. Parameters count from 1, result columns from 0.
  EXPECT_TRUE(insert.Bind(1, "a'b").Bind(2, std::int64_t(1)).Run());
  ASSERT_TRUE(db->Begin());
  EXPECT_TRUE(insert.Bind(1, "c").Bind(2, std::int64_t(2)).Run());
  db->Rollback();
  auto q = db->Prepare("SELECT k, v FROM t ORDER BY k");
  ASSERT_TRUE(q.Next());
  EXPECT_EQ(q.Text(0), "a'b");
  EXPECT_EQ(q.Int(1), 1);
  EXPECT_FALSE(q.Next()) << "the rolled-back row is gone";
}

TEST(Database, AFileThatIsNotADatabaseIsMovedAside) {
  TempDir dir;
  TempDir::Write(dir.File("a.db"), "this is not sqlite, just text that fills a page or so....");
  engine::Log::SetLevel(engine::LogLevel::Off);
  std::string error;
  auto db = platform::Database::Open(dir.File("a.db"), kSchema, error);
  engine::Log::SetLevel(engine::LogLevel::Info);
  ASSERT_TRUE(db) << error;
  EXPECT_EQ(dir.Matching("a.db.broken-").size(), 1u);
  EXPECT_TRUE(db->Exec("INSERT INTO t(k, v) VALUES('x', 1)"));
}

TEST(Database, ANonFolderGivesAnError) {
  TempDir dir;
  TempDir::Write(dir.File("file"), "x");
  std::string error;
  engine::Log::SetLevel(engine::LogLevel::Off);
  // The parent in this path is a regular file, so no database can be created below it.
  auto db = platform::Database::Open(dir.File("file/a.db"), kSchema, error);
  engine::Log::SetLevel(engine::LogLevel::Info);
  EXPECT_FALSE(db);
  EXPECT_FALSE(error.empty());
}

}  // namespace
