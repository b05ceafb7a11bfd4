// The save's rolling backup: made on close when anything changed, checked before it replaces the
// last one, and restored in place of a damaged save.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "engine/Log.h"
#include "engine/Store.h"
#include "support/QuietLogTest.h"

namespace keel {
namespace {

// Saves a level, damages or blocks files on disk, and opens the store again to see which data
// comes back. Closing a store makes the backup, so the tests put stores in inner scopes where the
// backup has to exist before the next step. The level number tells which save was restored, and
// the last error in the log tells what the player's log would say about it.
class StoreBackup : public Oxbeam::testing::SaveFileTest {
 protected:
  std::filesystem::path Backup() const { return temp_.Path() / "save.db.backup"; }
  // A save holding lv = level, closed cleanly (so backed up).
  void Save(int level) {
    // The store is closed by leaving this function, which is also what writes the backup.
    Store store;
    ASSERT_TRUE(store.Open(File()));
    store.SetInt("lv", level);
  }
  // Gives the newest error still in the log, or an empty string when there is none.
  std::string LastError() {
    std::string last;
    for (const LogLine& line : Log::Lines())
      if (line.level == LogLevel::Error) last = line.text;
    return last;
  }
};

void Overwrite(const std::filesystem::path& file, std::size_t at, const std::string& bytes) {
  // Opening for both reading and writing keeps the existing contents; writing alone would empty
  // the file first.
  std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
  out.seekp(static_cast<std::streamoff>(at));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(StoreBackup, DamagedSaveIsSetAsideAndTheBackupRestored) {
  struct Damage {
    const char* what;
    void (*apply)(const std::filesystem::path&);
  };
  // Each entry damages the save in a different way. The four-byte patch passes its length because
  // the text starts with zero bytes and would otherwise end at the first.
  const Damage damages[] = {
      {"garbage",
       [](const auto& f) { std::ofstream(f, std::ios::binary) << std::string(8192, 'z'); }},
      {"cut to 0 bytes", [](const auto& f) { std::filesystem::resize_file(f, 0); }},
      {"cut to 1 byte", [](const auto& f) { std::filesystem::resize_file(f, 1); }},
      {"unsupported format", [](const auto& f) { Overwrite(f, 44, std::string("\0\0\0\x09", 4)); }},
      {"kv replaced by a view",
       [](const auto& f) {
         // The result is still a readable database in which kv can be queried, so this case needs
         // a check that kv is really a table.
         sqlite3* db = nullptr;
         sqlite3_open(f.c_str(), &db);
         sqlite3_exec(db, "ALTER TABLE kv RENAME TO old; CREATE VIEW kv AS SELECT * FROM old;",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  int round = 0;
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    // The level is the round's number, so a backup left from an earlier round would show up as a
    // lower value.
    Save(++round);
    ASSERT_TRUE(std::filesystem::exists(Backup()));
    damage.apply(File());
    // Leaves only what the opening below reports for LastError to find.
    Log::Clear();
    Store store;
    ASSERT_TRUE(store.Open(File()));
    EXPECT_TRUE(store.RestoredFromBackup());
    ASSERT_TRUE(store.MovedAside().has_value());
    EXPECT_TRUE(std::filesystem::exists(*store.MovedAside()));
    EXPECT_EQ(store.GetInt("lv", 0), round);
    std::string error = LastError();
    EXPECT_NE(error.find("moved aside"), std::string::npos) << error;
    EXPECT_NE(error.find("backup of"), std::string::npos) << error;
  }
}

void Sql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK)
      << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

// A save with no game in it while the backup holds one is a damaged save, never a new game that
// would go on to replace the backup.
TEST_F(StoreBackup, ASaveWithoutTheGameComesBackFromTheBackup) {
  struct Case {
    const char* what;
    void (*apply)(const std::filesystem::path&);
  };
  const Case cases[] = {
      {"missing", [](const auto& f) { std::filesystem::remove(f); }},
      {"table dropped", [](const auto& f) { Sql(f, "DROP TABLE kv;"); }},
      {"table renamed", [](const auto& f) { Sql(f, "ALTER TABLE kv RENAME TO old;"); }},
      {"table emptied", [](const auto& f) { Sql(f, "DELETE FROM kv;"); }},
      {"another program's database",
       [](const auto& f) {
         std::filesystem::remove(f);
         Sql(f, "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT);");
       }},
      {"an empty file", [](const auto& f) { std::filesystem::resize_file(f, 0); }},
  };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Save(++round);
    c.apply(File());
    Log::Clear();
    {
      Store store;
      ASSERT_TRUE(store.Open(File()));
      EXPECT_TRUE(store.RestoredFromBackup());
      EXPECT_EQ(store.GetInt("lv", 0), round);
      EXPECT_NE(LastError().find("is restored"), std::string::npos) << LastError();
    }
    Store again;  // what was restored is the save from now on
    ASSERT_TRUE(again.Open(File()));
    EXPECT_FALSE(again.RestoredFromBackup());
    EXPECT_EQ(again.GetInt("lv", 0), round);
  }
}

// Whatever moment a kill interrupts a restore at, the next launch finds a save or restores again.
TEST_F(StoreBackup, AKillDuringTheRestoreLosesNothing) {
  struct Moment {
    const char* what;
    void (*apply)(const std::filesystem::path& save);
  };
  const Moment moments[] = {
      {"damaged save given its second name",
       [](const auto& f) {
         std::filesystem::resize_file(f, 7);
         std::filesystem::copy_file(f, std::filesystem::path(f) += ".damaged-1");
       }},
      {"damaged save moved away (as restores used to)",
       [](const auto& f) { std::filesystem::rename(f, std::filesystem::path(f) += ".damaged-1"); }},
      {"backup half copied beside it",
       [](const auto& f) {
         std::filesystem::resize_file(f, 7);
         std::ofstream(std::filesystem::path(f) += ".restoring") << "SQLite format 3";
       }},
  };
  int round = 0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.what);
    Save(++round);
    m.apply(File());
    Store store;
    ASSERT_TRUE(store.Open(File()));
    EXPECT_TRUE(store.RestoredFromBackup());
    EXPECT_EQ(store.GetInt("lv", 0), round);
  }
}

TEST_F(StoreBackup, AnEmptySaveWithoutBackupIsANewGameNotDamage) {
  std::ofstream(File()).close();  // a first launch killed before it wrote anything
  Store store;
  ASSERT_TRUE(store.Open(File()));
  EXPECT_FALSE(store.MovedAside().has_value());
  EXPECT_EQ(LastError(), "");
  store.SetInt("lv", 1);
  EXPECT_TRUE(store.Flush());
}

// A save holding much less than its backup (a new game over a played one) never costs the
// played game's backup: it stays beside the new one until the new save has been played ten
// minutes.
TEST_F(StoreBackup, ABackupIsNeverTradedForMuchLess) {
  struct Case {
    const char* what;
    int keys, stage;  // of the new save, against a backup of 10 keys at stage 5
    bool keptAside;
  };
  const Case cases[] = {
      {"a new game", 2, 1, true},
      {"fewer than half the keys", 4, 5, true},
      {"a lower stage", 10, 4, true},
      {"half the keys at the same stage", 5, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* suffix : {"", ".backup", ".backup.1", ".backup.1.played"})
      std::filesystem::remove(std::filesystem::path(File()) += suffix);
    Store::Rules rules;
    rules.progressKey = "stage";
    {
      Store played;
      played.SetRules(rules);
      ASSERT_TRUE(played.Open(File()));
      for (int k = 0; k < 9; ++k) played.SetInt(std::string("k").append(std::to_string(k)), k);
      played.SetInt("stage", 5);
    }  // closing backs up 10 keys at stage 5
    std::filesystem::path old = std::filesystem::path(File()) += ".backup.1";
    Store store;
    store.SetRules(rules);
    ASSERT_TRUE(store.Open(File()));
    store.DeleteAll();
    for (int k = 0; k < c.keys - 1; ++k)
      store.SetInt(std::string("k").append(std::to_string(k)), k);
    store.SetInt("stage", c.stage);
    ASSERT_TRUE(store.Backup());
    EXPECT_EQ(std::filesystem::exists(old), c.keptAside);
    if (!c.keptAside) continue;
    SaveMeasure kept;
    std::string problem;
    ASSERT_TRUE(store.MeasureFile(old, &kept, &problem)) << problem;
    EXPECT_EQ(kept.keys, 10u);
    EXPECT_EQ(kept.progress, 5);
    store.AddPlayTime(590);
    store.SetInt("k0", 100);
    ASSERT_TRUE(store.Backup());
    EXPECT_TRUE(std::filesystem::exists(old)) << "nine minutes and fifty seconds are not ten";
    store.Close();
    Store later;  // the time played adds up across launches
    later.SetRules(rules);
    ASSERT_TRUE(later.Open(File()));
    later.AddPlayTime(15);
    later.SetInt("k0", 101);
    ASSERT_TRUE(later.Backup());
    EXPECT_FALSE(std::filesystem::exists(old));
  }
}

// A save the rules refuse is left byte for byte as it was, and nothing is said to be saved.
TEST_F(StoreBackup, ARefusedSaveIsLeftAsItIs) {
  Save(4);
  auto bytes = [](const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  std::string save = bytes(File()), backup = bytes(Backup());
  Store store;
  Store::Rules rules;
  rules.accept = [](const Store& s, std::string* why) {
    *why = "level " + std::to_string(s.GetInt("lv", 0)) + " is not for us";
    return false;
  };
  store.SetRules(rules);
  EXPECT_FALSE(store.Open(File()));
  EXPECT_EQ(store.Problem(), SaveProblem::Refused);
  EXPECT_EQ(store.ProblemDetail(), "level 4 is not for us");
  EXPECT_EQ(store.GetInt("lv", 0), 4) << "a refused save can still be read";
  store.SetInt("lv", 1);
  EXPECT_FALSE(store.Flush());
  EXPECT_FALSE(store.Backup());
  store.Close();
  EXPECT_EQ(bytes(File()), save);
  EXPECT_EQ(bytes(Backup()), backup);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(File()) += "-wal"));
}

TEST_F(StoreBackup, ASaveIsReadForALookWithoutAChange) {
  Save(6);
  auto stamp = std::filesystem::last_write_time(File());
  Store look;
  std::string why;
  ASSERT_TRUE(look.LoadForReading(File(), &why)) << why;
  EXPECT_EQ(look.GetInt("lv", 0), 6);
  EXPECT_FALSE(look.IsOpen());
  look.SetInt("lv", 7);
  look.Close();
  EXPECT_EQ(std::filesystem::last_write_time(File()), stamp);
  Store again;
  ASSERT_TRUE(again.Open(File()));
  EXPECT_EQ(again.GetInt("lv", 0), 6);
  std::ofstream(temp_.Path() / "other.db") << "not a save";
  EXPECT_FALSE(look.LoadForReading(temp_.Path() / "other.db", &why));
  EXPECT_NE(why, "");
}

TEST_F(StoreBackup, WithoutAGoodBackupTheGameStartsFresh) {
  Save(3);
  std::filesystem::resize_file(File(), 1);
  // The backup is spoiled as well, so neither file can supply the level 3 saved above.
  Overwrite(Backup(), 0, "not a database at all");
  Store store;
  ASSERT_TRUE(store.Open(File()));
  EXPECT_FALSE(store.RestoredFromBackup());
  EXPECT_EQ(store.Size(), 0u);
  EXPECT_NE(LastError().find("starting a fresh save"), std::string::npos) << LastError();
}

TEST_F(StoreBackup, BackupFollowsChangesAndAFailedOneKeepsThePrevious) {
  Save(1);
  {
    Store store;
    ASSERT_TRUE(store.Open(File()));
    store.SetInt("lv", 2);
    ASSERT_TRUE(store.Flush());
    // The new copy cannot be written where it would go: the last good backup stays.
    std::filesystem::path blocked = Backup();
    blocked += "-new";
    // A folder with something in it takes the name of the new copy, so that no file can be written
    // there.
    std::filesystem::create_directories(blocked / "x");
    Log::Clear();
    EXPECT_FALSE(store.Backup());
    EXPECT_NE(LastError().find("the previous backup is kept"), std::string::npos) << LastError();
    // With the way clear again, the backup made on closing can succeed.
    std::filesystem::remove_all(blocked);
  }  // closing backs up level 2
  std::filesystem::remove(File());
  {
    Store restored;
    // Opens the backup directly as a store, which shows that it is a complete save holding level
    // 2, not the 1 from before.
    ASSERT_TRUE(restored.Open(Backup()));
    EXPECT_EQ(restored.GetInt("lv", 0), 2);
  }
  // Starting over removes the backup; nothing of the old progress can come back.
  Store store;
  ASSERT_TRUE(store.Open(File()));
  store.RemoveBackup();
  EXPECT_FALSE(std::filesystem::exists(Backup()));
}

}  // namespace
}  // namespace keel
