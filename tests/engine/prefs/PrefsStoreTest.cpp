/*
 * Checks Prefs from two sides: through its own getters, and through QueryText, which opens the
 * database with plain SQLite to see what is really on disk. The round-trip table holds pairs of
 * functions, one to write and one to check, and the check runs on the live object and again on a
 * new one over the same folder. Single tests cover the schema, the stored kinds, flushing, folder
 * creation and a folder that cannot be used.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include "engine/prefs/Prefs.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Prefs;

// Reads one text column of one row straight from the file, bypassing Prefs.
std::string QueryText(const std::string& file, const char* sql) {
  sqlite3* db = nullptr;
  // This text stays when the open, the prepare or the step fails, so a failure shows up in the
  // comparison as plain text.
  std::string result = "<no row>";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      // The column's memory belongs to the statement, so it is copied before the finalize. A NULL
      // column gives a null pointer.
      result = text ? reinterpret_cast<const char*>(text) : "<null>";
    }
    // Finalizing comes first, as sqlite3_close refuses to close a connection with live statements.
    // Both calls accept null.
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return result;
}

// Compares the stored bits because == is too weak: -0.f == 0.f is true, though the sign bit
// differs.
bool SameBits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(PrefsStore, CreatesExactlyTheSchemaInWalMode) {
  TempDir dir;
  { Prefs prefs(dir.path()); }
  const std::string file = dir.File("prefs.db");
  EXPECT_EQ(QueryText(file, "SELECT sql FROM sqlite_master WHERE type='table' AND name='prefs'"),
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN "
            "('int','float','string')), value NOT NULL)");
  // The primary key's automatic index is listed with type 'index', so it does not add to the
  // count.
  EXPECT_EQ(QueryText(file, "SELECT count(*) FROM sqlite_master WHERE type='table'"), "1");
  EXPECT_EQ(QueryText(file, "PRAGMA journal_mode"), "wal");
}

TEST(PrefsStore, StoresEachKindUnderItsName) {
  TempDir dir;
  {
    Prefs prefs(dir.path());
    prefs.SetInt("i", 7);
    prefs.SetFloat("f", 0.5f);
    prefs.SetString("s", "x");
  }
  const std::string file = dir.File("prefs.db");
  EXPECT_EQ(QueryText(file, "SELECT kind || ':' || typeof(value) FROM prefs WHERE key='i'"),
            "int:integer");
  EXPECT_EQ(QueryText(file, "SELECT kind || ':' || typeof(value) FROM prefs WHERE key='f'"),
            "float:real");
  EXPECT_EQ(QueryText(file, "SELECT kind || ':' || typeof(value) FROM prefs WHERE key='s'"),
            "string:text");
}

// One case. write runs once, while check runs twice and takes a const Prefs, so it has to hold for
// both the live and the reopened store.
struct RoundTrip {
  const char* name;
  std::function<void(Prefs&)> write;
  std::function<void(const Prefs&)> check;
};

// The length is given because a string built from the bare literal would stop at the null and hold
// only "a".
const std::string kNulString("a\0b", 3);

const RoundTrip kRoundTrips[] = {
    {"IntExtremes",
     [](Prefs& p) {
       p.SetInt("zero", 0);
       p.SetInt("min", std::numeric_limits<int>::min());
       p.SetInt("max", std::numeric_limits<int>::max());
       p.SetInt("neg", -1);
     },
     [](const Prefs& p) {
       // The default of 5 tells a stored 0 from a missing key, which would read as 5.
       EXPECT_EQ(p.GetInt("zero", 5), 0);
       EXPECT_EQ(p.GetInt("min"), std::numeric_limits<int>::min());
       EXPECT_EQ(p.GetInt("max"), std::numeric_limits<int>::max());
       EXPECT_EQ(p.GetInt("neg"), -1);
     }},
    {"FloatsReadBackBitExact",
     [](Prefs& p) {
       p.SetFloat("tenth", 0.1f);
       p.SetFloat("third", 1.f / 3.f);
       p.SetFloat("max", std::numeric_limits<float>::max());
       // SQLite keeps reals as 8-byte doubles, which hold each finite float exactly, even the
       // smallest denormal.
       p.SetFloat("denorm", std::numeric_limits<float>::denorm_min());
       p.SetFloat("negzero", -0.f);
       p.SetFloat("inf", std::numeric_limits<float>::infinity());
       p.SetFloat("whole", 3.f);
     },
     [](const Prefs& p) {
       EXPECT_TRUE(SameBits(p.GetFloat("tenth"), 0.1f));
       EXPECT_TRUE(SameBits(p.GetFloat("third"), 1.f / 3.f));
       EXPECT_TRUE(SameBits(p.GetFloat("max"), std::numeric_limits<float>::max()));
       EXPECT_TRUE(SameBits(p.GetFloat("denorm"), std::numeric_limits<float>::denorm_min()));
       EXPECT_TRUE(SameBits(p.GetFloat("negzero", 1.f), -0.f));
       EXPECT_TRUE(SameBits(p.GetFloat("inf"), std::numeric_limits<float>::infinity()));
       EXPECT_TRUE(SameBits(p.GetFloat("whole"), 3.f));
     }},
    {"Strings",
     [](Prefs& p) {
       p.SetString("empty", "");
       p.SetString("utf8", "Ümlaut ключ 日本語 مرحبا");
       p.SetString("nul", kNulString);
       // Pasted into a statement, this value would close it and drop the table; it must come back
       // as mere text.
       p.SetString("sql", "'); DROP TABLE prefs; --");
     },
     [](const Prefs& p) {
       EXPECT_TRUE(p.HasKey("empty"));
       EXPECT_EQ(p.GetString("empty", "default"), "");
       EXPECT_EQ(p.GetString("utf8"), "Ümlaut ключ 日本語 مرحبا");
       EXPECT_EQ(p.GetString("nul"), kNulString);
       EXPECT_EQ(p.GetString("sql"), "'); DROP TABLE prefs; --");
     }},
    {"KeysAreAnyText",
     [](Prefs& p) {
       p.SetInt("", 1);
       p.SetInt("ключ 日本", 2);
       p.SetInt("it's \"quoted\"", 3);
       p.SetInt("STR_STAR12", 4);
       // Differs from the key before it in case alone. If case were ignored, this write would
       // replace the 4.
       p.SetInt("str_star12", 5);
     },
     [](const Prefs& p) {
       EXPECT_EQ(p.GetInt(""), 1);
       EXPECT_EQ(p.GetInt("ключ 日本"), 2);
       EXPECT_EQ(p.GetInt("it's \"quoted\""), 3);
       EXPECT_EQ(p.GetInt("STR_STAR12"), 4);
       EXPECT_EQ(p.GetInt("str_star12"), 5);
     }},
    {"MissingKeysGiveDefaultsAndAreNotWritten",
     [](Prefs& p) {
       // These reads run before the check that the key is absent, so a getter that stored its
       // default would be caught.
       EXPECT_EQ(p.GetInt("none", 42), 42);
       EXPECT_EQ(p.GetFloat("none", 2.5f), 2.5f);
       EXPECT_EQ(p.GetString("none"), "");
       EXPECT_EQ(p.GetString("none", "dflt"), "dflt");
     },
     [](const Prefs& p) { EXPECT_FALSE(p.HasKey("none")); }},
    {"OtherKindReadsAsDefault",
     [](Prefs& p) {
       p.SetInt("i", 3);
       p.SetFloat("f", 1.5f);
       // Text that looks like a number is still text: GetInt gives the default, not 7.
       p.SetString("s", "7");
     },
     [](const Prefs& p) {
       EXPECT_TRUE(p.HasKey("i"));
       EXPECT_EQ(p.GetFloat("i", -1.f), -1.f);
       EXPECT_EQ(p.GetString("i", "d"), "d");
       EXPECT_EQ(p.GetInt("f", -1), -1);
       EXPECT_EQ(p.GetInt("s", -1), -1);
       EXPECT_EQ(p.GetFloat("s", -1.f), -1.f);
     }},
    {"OverwriteReplacesValueAndKind",
     [](Prefs& p) {
       p.SetInt("k", 1);
       p.SetInt("k", 2);
       p.SetInt("changed", 9);
       p.SetString("changed", "now text");
     },
     [](const Prefs& p) {
       EXPECT_EQ(p.GetInt("k"), 2);
       EXPECT_EQ(p.GetInt("changed", -1), -1);
       EXPECT_EQ(p.GetString("changed"), "now text");
     }},
    {"DeleteKeyRemovesOnlyThatKey",
     [](Prefs& p) {
       p.SetInt("gone", 1);
       p.SetInt("kept", 2);
       p.DeleteKey("gone");
       p.DeleteKey("never there");
     },
     [](const Prefs& p) {
       EXPECT_FALSE(p.HasKey("gone"));
       EXPECT_EQ(p.GetInt("gone", -1), -1);
       EXPECT_EQ(p.GetInt("kept"), 2);
     }},
    {"DeleteAllEmptiesAndStoreStaysUsable",
     [](Prefs& p) {
       p.SetInt("a", 1);
       p.SetString("b", "x");
       p.DeleteAll();
       p.SetInt("after", 3);
     },
     [](const Prefs& p) {
       EXPECT_FALSE(p.HasKey("a"));
       EXPECT_FALSE(p.HasKey("b"));
       EXPECT_EQ(p.GetInt("after"), 3);
     }},
    {"NotANumberIsRefusedAndKeepsTheOldValue",
     [](Prefs& p) {
       p.SetFloat("speed", 2.f);
       // SQLite turns a NaN into NULL, which the NOT NULL value column does not take, so the old 2
       // must survive.
       p.SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
     },
     [](const Prefs& p) { EXPECT_EQ(p.GetFloat("speed"), 2.f); }},
};

void PrintTo(const RoundTrip& c, std::ostream* os) {
  *os << c.name;
}

class PrefsRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(PrefsRoundTrip, SameRunAndAfterReopen) {
  TempDir dir;
  {
    Prefs prefs(dir.path());
    GetParam().write(prefs);
    SCOPED_TRACE("same run");
    GetParam().check(prefs);
  }
  Prefs reopened(dir.path());
  EXPECT_FALSE(reopened.recovered());
  SCOPED_TRACE("after reopen");
  GetParam().check(reopened);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsRoundTrip, testing::ValuesIn(kRoundTrips),
                         [](const testing::TestParamInfo<RoundTrip>& info) {
                           return std::string(info.param.name);
                         });

TEST(PrefsStore, FlushFoldsTheLogIntoTheMainFile) {
  TempDir dir;
  Prefs prefs(dir.path());
  prefs.SetInt("a", 1);
  prefs.Flush();
  // The size is the real proof of the fold, since QueryText would also read rows still in the log.
  // Prefs stays open here, because closing the last connection would normally fold the log by
  // itself.
  EXPECT_EQ(std::filesystem::file_size(dir.File("prefs.db-wal")), 0u);
  EXPECT_EQ(QueryText(dir.File("prefs.db"), "SELECT value FROM prefs WHERE key='a'"), "1");
  EXPECT_EQ(prefs.path(), dir.File("prefs.db"));
}

TEST(PrefsStore, CreatesTheDataFolder) {
  TempDir dir;
  const std::string nested = dir.File("a/b");
  {
    Prefs prefs(nested);
    prefs.SetInt("x", 1);
  }
  Prefs reopened(nested);
  EXPECT_EQ(reopened.GetInt("x"), 1);
}

TEST(PrefsStore, UnusableFolderKeepsValuesInMemory) {
  TempDir dir;
  TempDir::Write(dir.File("file"), "not a folder");
  // The path is a plain file, so no database can be created below it. Values then live in this
  // object only, and the file must stay as it was.
  Prefs prefs(dir.File("file"));
  prefs.SetInt("x", 4);
  prefs.SetString("s", "v");
  EXPECT_EQ(prefs.GetInt("x"), 4);
  EXPECT_EQ(prefs.GetString("s"), "v");
  EXPECT_EQ(TempDir::Read(dir.File("file")), "not a folder");
}

}  // namespace
