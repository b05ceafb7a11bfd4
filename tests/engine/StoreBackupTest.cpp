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
