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

// The tests harm a save from outside, with SQL on a second connection, bytes written over the file
// or its log, or files removed, and then check what Store reads, moves aside, restores or reports.
// A store is usually closed by the end of its scope before its file is harmed or reopened. Tests
// that harm a save in play, or copy it as a kill would leave it, keep the store open on purpose.
// Errors are judged from the shared log, so it is cleared where earlier lines would spoil the
// count.
class StoreDamage : public Oxbeam::testing::SaveFileTest {
 protected:
  // Runs SQL on the save file through a connection of its own.
  void Sql(const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    // EXPECT rather than ASSERT, so that the message is freed and the connection closed even when
    // the SQL fails.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
  }
  int Errors() {
    int n = 0;
    // Each comparison adds 0 or 1, over everything logged since the last Log::Clear.
    for (const LogLine& line : Log::Lines()) n += line.level == LogLevel::Error;
    return n;
  }
};

TEST_F(StoreDamage, RowsWithoutKeyOrValueOrOutOfRangeAreSkippedOnce) {
  // The columns have no declared type, so SQLite keeps each value as given: '137' stays text and
  // 'x' can sit in a row of kind 0. 5000000000 is above the 32-bit limit of 2147483647, and 1e300
  // is far beyond a float.
  Sql("PRAGMA journal_mode=WAL; CREATE TABLE kv(key, kind, value);"
      "INSERT INTO kv VALUES(NULL, 0, 1), ('noValue', 2, NULL), ('lv', 0, 3),"
      "('huge', 0, 5000000000), ('wide', 1, 1e300), ('money', 2, '137'), ('text', 0, 'x');");
  Store store;
  ASSERT_TRUE(store.Open(File()));
  EXPECT_FALSE(store.MovedAside().has_value());
  EXPECT_EQ(store.GetInt("lv", 0), 3);
  EXPECT_EQ(store.GetString("money", ""), "137");
  for (const char* key : {"noValue", "huge", "wide", "text"}) EXPECT_FALSE(store.HasKey(key));
  // Five of the seven rows are unusable, yet they share one error line; lv and money are the two
  // that remain.
  EXPECT_EQ(Errors(), 1);
  EXPECT_EQ(store.Size(), 2u);
}

TEST_F(StoreDamage, TextKeepsNulBytesAndKeysWithNulAreRefused) {
  // The length is passed because a plain literal would end at the NUL and leave just "v".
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
    // The previous round left a working save here, in which creating another kv would fail.
    std::filesystem::remove(File());
    Sql(schema);
    Log::Clear();
    Store store;
    EXPECT_TRUE(store.Open(File()));
    ASSERT_TRUE(store.MovedAside().has_value());
    store.SetInt("lv", 1);
    EXPECT_TRUE(store.Flush());
    store.Close();
    // A second open shows that the replacement has a schema Store accepts, not just that the first
    // open coped.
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
    file.seekp(44);
    // The count is given because the text starts with NUL bytes. The number is stored high byte
    // first, so these four bytes read as 9.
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
  // The trigger refuses one key only. "other" could be written by itself, so finding both keys
  // still dirty below shows that the flush succeeds or fails as a whole.
  Sql("CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = 'poison' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  store.SetInt("other", 2);
  store.SetInt("poison", 3);
  Log::Clear();
  for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(store.Flush());
  EXPECT_EQ(Errors(), 1);
  EXPECT_EQ(store.DirtyCount(), 2u);
  Sql("DROP TRIGGER refuse");
  // Nothing is set again before this flush, so it has to write the values kept from the failed
  // ones.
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
  wal += "-wal";
  // Without this check, an empty log after the checkpoint would prove nothing.
  ASSERT_GT(std::filesystem::file_size(wal), 0u);
  EXPECT_TRUE(store.Checkpoint());
  EXPECT_EQ(std::filesystem::file_size(wal), 0u);
  store.Close();
  // Damage to the log of a save left cleanly costs nothing.
  std::ofstream(wal, std::ios::binary) << std::string(4096, '\x7f');
  Store reopened;
  ASSERT_TRUE(reopened.Open(File()));
  EXPECT_EQ(reopened.GetInt("k49", 0), 49);
}

// What a kill -9 leaves on disk: the save, its log and the ledger as they are at this moment.
void Snapshot(const std::filesystem::path& save, const std::filesystem::path& into) {
  std::filesystem::create_directories(into);
  // The empty suffix is the save itself. The others keep their endings after "save.db" because
  // SQLite finds a log by the name of its database.
  for (const char* suffix : {"", "-wal", "-frames", ".backup"}) {
    std::filesystem::path from = std::filesystem::path(save) += suffix;
    if (std::filesystem::exists(from))
      std::filesystem::copy_file(from, std::filesystem::path(into / "save.db") += suffix,
                                 std::filesystem::copy_options::overwrite_existing);
  }
}

// A log damaged after a kill loses writes SQLite drops without a word; the ledger beside the save
// notices and says so, and the backup comes back where it holds more.
TEST_F(StoreDamage, ALogDamagedAfterAKillIsNoticed) {
  struct Case {
    const char* what;
    bool damage, remove, backupHoldsMore;
  };
  const Case cases[] = {
      {"sound log", false, false, false},
      {"frames overwritten", true, false, false},
      {"log removed", false, true, false},
      {"frames overwritten, backup ahead", true, false, true},
  };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each round gets its own folder, since Snapshot skips missing files and would leave an older
    // round's copies in place.
    std::filesystem::path killed = temp_.Path() / ("killed" + std::to_string(++round));
    {
      Store store;
      Store::Rules rules;
      rules.progressKey = "stage";
      store.SetRules(rules);
      ASSERT_TRUE(store.Open(File()));
      // All rounds share one save, so the keys and backup of the round before must go first.
      store.DeleteAll();
      store.RemoveBackup();
      store.SetInt("stage", 1);
      ASSERT_TRUE(store.FlushAndFold());  // the save holds stage 1, the log nothing
      if (c.backupHoldsMore) {
        // Stage 9 goes into the backup, then the save returns to 1, which leaves the backup ahead.
        store.SetInt("stage", 9);
        ASSERT_TRUE(store.Backup());
        store.SetInt("stage", 1);
        ASSERT_TRUE(store.FlushAndFold());
      }
      for (int i = 0; i < 17; ++i) {
        store.SetString(std::string("acknowledged").append(std::to_string(i)),
                        std::string(900, 'x'));
        ASSERT_TRUE(store.Flush());
      }
      // Copied while the store is still open, because a clean close would fold the log into the
      // save.
      Snapshot(File(), killed);
    }
    std::filesystem::path save = killed / "save.db", wal = killed / "save.db-wal";
    ASSERT_GT(std::filesystem::file_size(wal), 32u * 1024);
    if (c.damage) {
      std::fstream log(wal, std::ios::in | std::ios::out | std::ios::binary);
      // Checksums in SQLite's log build on one another, so a bad frame a third of the way in also
      // discards the sound ones after it.
      log.seekp(static_cast<std::streamoff>(std::filesystem::file_size(wal) / 3));
      log.write(std::string(64, '\x55').data(), 64);
    }
    if (c.remove) std::filesystem::remove(wal);
    Log::Clear();
    Store store;
    Store::Rules rules;
    rules.progressKey = "stage";
    store.SetRules(rules);
    ASSERT_TRUE(store.Open(save));
    std::string errors;
    for (const LogLine& line : Log::Lines())
      if (line.level == LogLevel::Error) errors += line.text + "\n";
    bool lost = c.damage || c.remove;
    EXPECT_EQ(errors.find("its log lost") != std::string::npos, lost) << errors;
    if (!lost) {
      // The last key flushed is present only if the log was replayed to its end.
      EXPECT_TRUE(store.HasKey("acknowledged16"));
    }
    EXPECT_EQ(store.RestoredFromBackup(), c.backupHoldsMore) << errors;
    // Stage 1 was folded into the save and outlives the log; 9 can come only from the backup.
    EXPECT_EQ(store.GetInt("stage", 0), c.backupHoldsMore ? 9 : 1);
  }
}

// The log starts over after a checkpoint; a kill before the ledger heard of it is no loss.
TEST_F(StoreDamage, ALogThatStartedOverIsNoLoss) {
  std::filesystem::path killed = temp_.Path() / "killed";
  {
    Store store;
    ASSERT_TRUE(store.Open(File()));
    for (int i = 0; i < 20; ++i) {
      store.SetInt(std::string("k").append(std::to_string(i)), i);
      ASSERT_TRUE(store.Flush());
    }
    Snapshot(File(), killed);  // the ledger as it stood before the log started over
    ASSERT_TRUE(store.Checkpoint());
    store.SetInt("after", 1);
    ASSERT_TRUE(store.Flush());
    // Only the save and log are replaced. The copied ledger still describes the longer log of 20
    // flushes, while the new log holds just the write of "after".
    std::filesystem::copy_file(File(), killed / "save.db",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(std::filesystem::path(File()) += "-wal", killed / "save.db-wal",
                               std::filesystem::copy_options::overwrite_existing);
  }
  Log::Clear();
  Store store;
  ASSERT_TRUE(store.Open(killed / "save.db"));
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(store.GetInt("after", 0), 1);
  EXPECT_EQ(store.GetInt("k19", 0), 19);
}

TEST_F(StoreDamage, ASaveRemovedInPlayStopsTheWritesAndSaysSo) {
  Store store;
  ASSERT_TRUE(store.Open(File()));
  store.SetInt("lv", 1);
  ASSERT_TRUE(store.Flush());
  // On POSIX systems an open file can be written after its name is gone, so a successful write
  // alone would not show that the save still exists.
  std::filesystem::remove_all(temp_.Path());
  Log::Clear();
  for (int frame = 0; frame < 3; ++frame) {
    store.SetInt("lv", 2 + frame);
    EXPECT_FALSE(store.Flush()) << "no write is claimed that was not made";
  }
  EXPECT_EQ(store.Problem(), SaveProblem::Gone);
  EXPECT_EQ(Errors(), 1);
  // The loop set 2, 3 and 4; the last value is readable though no flush succeeded.
  EXPECT_EQ(store.GetInt("lv", 0), 4) << "play goes on in memory";
  store.Close();
  EXPECT_FALSE(std::filesystem::exists(File())) << "nothing is made again behind the player's back";
}

}  // namespace
}  // namespace keel
