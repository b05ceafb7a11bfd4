// Saves damaged the way disks, editors and other programs damage them: unreadable rows are
// skipped, a wrong schema counts as damage, text keeps every byte, a failed write is retried.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "engine/Log.h"
#include "engine/Store.h"
#include "support/QuietLogTest.h"

namespace keel {
namespace {

// Brings a save file into an awkward state, opens a Store on it and checks what survives. The harm
// is done past the store's back: Sql runs statements over a second SQLite connection, and other
// tests write raw bytes into the file or its log. A second Store on the same path then shows what
// really reached the disk. Errors counts the lines the log holds at that moment, so tests that
// need a fresh count call Log::Clear first.
class StoreDamage : public Oxbeam::testing::SaveFileTest {
 protected:
  // Runs SQL on the save file through a connection of its own.
  void Sql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    // sqlite3_exec runs all the statements in the string. The message stays null on success, and
    // sqlite3_free accepts null.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
  }
  int Errors() {
    int n = 0;
    for (const LogLine& line : Log::Lines()) n += line.level == LogLevel::Error;
    return n;
  }
};

TEST_F(StoreDamage, RowsWithoutKeyOrValueOrOutOfRangeAreSkippedOnce) {
  // The columns have no declared type, so SQLite keeps '137' as text and 5000000000 as an integer
  // too wide for 32 bits.
  Sql("PRAGMA journal_mode=WAL; CREATE TABLE kv(key, kind, value);"
      "INSERT INTO kv VALUES(NULL, 0, 1), ('noValue', 2, NULL), ('lv', 0, 3),"
      "('huge', 0, 5000000000), ('wide', 1, 1e300), ('money', 2, '137'), ('text', 0, 'x');");
  Store store;
  ASSERT_TRUE(store.Open(File()));
  EXPECT_FALSE(store.MovedAside().has_value());
  EXPECT_EQ(store.GetInt("lv", 0), 3);
  EXPECT_EQ(store.GetString("money", ""), "137");
  for (const char* key : {"noValue", "huge", "wide", "text"}) EXPECT_FALSE(store.HasKey(key));
  // Five of the seven rows are bad, yet they share one error line; "lv" and "money" remain.
  EXPECT_EQ(Errors(), 1);
  EXPECT_EQ(store.Size(), 2u);
}

TEST_F(StoreDamage, TextKeepsNulBytesAndKeysWithNulAreRefused) {
  // The explicit length keeps the bytes after the NUL; the plain constructor would stop at "v".
  const std::string value("v\0w", 3);
  {
    Store store;
    ASSERT_TRUE(store.Open(File()));
    store.SetString("k", value);
    store.SetInt(std::string("a\0b", 3), 1);
    EXPECT_EQ(Errors(), 1);
  }
  Store reopened;
  ASSERT_TRUE(reopened.Open(File()));
  EXPECT_EQ(reopened.GetString("k", ""), value);
  EXPECT_EQ(reopened.Keys(), std::vector<std::string>{"k"});
}

TEST_F(StoreDamage, WrongSchemaIsDamage) {
  const char* schemas[] = {
      "CREATE TABLE data(key, kind, value); CREATE VIEW kv AS SELECT * FROM data;",
      "CREATE TABLE kv(key TEXT PRIMARY KEY, value);",
      "CREATE TABLE kv(k, kind, value, extra);",
  };
  for (const char* schema : schemas) {
    SCOPED_TRACE(schema);
    // The previous round left a valid save here, in which CREATE TABLE kv would fail.
    std::filesystem::remove(File());
    Sql(schema);
    Log::Clear();
    Store store;
    EXPECT_TRUE(store.Open(File()));
    ASSERT_TRUE(store.MovedAside().has_value());
    store.SetInt("lv", 1);
    EXPECT_TRUE(store.Flush());
    store.Close();
    Store again;
    ASSERT_TRUE(again.Open(File()));
    EXPECT_EQ(again.GetInt("lv", 0), 1);
    EXPECT_FALSE(again.MovedAside().has_value());
  }
}

TEST_F(StoreDamage, UnsupportedFileFormatIsDamage) {
  {
    Store store;
    ASSERT_TRUE(store.Open(File()));
    store.SetInt("lv", 2);
  }
  {
    // The schema format number (bytes 44 to 47 of the header) is one no reader knows.
    std::fstream file(File(), std::ios::in | std::ios::out | std::ios::binary);
    // Opening with both in and out keeps the rest of the file; out alone would truncate it.
    file.seekp(44);
    file.write("\0\0\0\x09", 4);
  }
  Store store;
  EXPECT_TRUE(store.Open(File()));
  EXPECT_TRUE(store.MovedAside().has_value());
}

TEST_F(StoreDamage, FailedWriteIsRolledBackRetriedAndReportedOncePerStreak) {
  Store store;
  ASSERT_TRUE(store.Open(File()));
  store.SetInt("before", 1);
  ASSERT_TRUE(store.Flush());
  // Only the row "poison" is refused. "other" could be written alone, so two dirty keys after the
  // failures show that the whole batch was rolled back.
  Sql("CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = 'poison' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  store.SetInt("other", 2);
  store.SetInt("poison", 3);
  Log::Clear();
  for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(store.Flush());
  EXPECT_EQ(Errors(), 1);
  EXPECT_EQ(store.DirtyCount(), 2u);
  Sql("DROP TRIGGER refuse");
  // The values were not set again: the flush sends the changes still pending from the failed ones.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.DirtyCount(), 0u);
  store.Close();
  Store reopened;
  ASSERT_TRUE(reopened.Open(File()));
  EXPECT_EQ(reopened.GetInt("other", 0), 2);
  EXPECT_EQ(reopened.GetInt("poison", 0), 3);
  EXPECT_EQ(reopened.GetInt("before", 0), 1);
}

TEST_F(StoreDamage, CheckpointLeavesNoLogToLose) {
  Store store;
  ASSERT_TRUE(store.Open(File()));
  for (int i = 0; i < 50; ++i) store.SetInt(std::string("k").append(std::to_string(i)), i);
  ASSERT_TRUE(store.Flush());
  std::filesystem::path wal = File();
  // += appends to the file name itself, giving SQLite's name for the log; /= would name an entry
  // below it.
  wal += "-wal";
  ASSERT_GT(std::filesystem::file_size(wal), 0u);
  EXPECT_TRUE(store.Checkpoint());
  // Measured while the store is still open, so the checkpoint emptied the log and not the closing.
  EXPECT_EQ(std::filesystem::file_size(wal), 0u);
  store.Close();
  // Damage to the log of a save left cleanly costs nothing.
  std::ofstream(wal, std::ios::binary) << std::string(4096, '\x7f');
  Store reopened;
  ASSERT_TRUE(reopened.Open(File()));
  EXPECT_EQ(reopened.GetInt("k49", 0), 49);
}

}  // namespace
}  // namespace keel
