// The running game backs its save up every few minutes of play; the developer's clear removes
// the backup, so a cleared game never comes back from it.
#include <filesystem>

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

class SaveBackup : public testing::GameFixture {
 protected:
  std::filesystem::path BackupFile() {
    std::filesystem::path backup = session_->SaveFile();
    backup += ".backup";
    return backup;
  }
  double BackedUpMoney() {
    keel::Store copy;
    EXPECT_TRUE(copy.Open(BackupFile()));
    double money = 0;
    copy.GetNumber("Money", &money);
    return money;
  }
};

TEST_F(SaveBackup, PlayIsBackedUpEveryFewMinutesAndAClearRemovesTheBackup) {
  Launch();
  GameEntry::Data()->SetMoney(5000);
  Run(60);
  EXPECT_FALSE(std::filesystem::exists(BackupFile())) << "not before a few minutes of play";
  Run(keel::Store::kBackupSeconds);
  ASSERT_TRUE(std::filesystem::exists(BackupFile()));
  EXPECT_EQ(BackedUpMoney(), 5000);
  GameEntry::Data()->SetMoney(6000);
  Quit();  // the quit backs up the latest
  EXPECT_EQ(BackedUpMoney(), 6000);

  Launch();
  GameEntry::GameData()->DeleteAll();
  EXPECT_FALSE(std::filesystem::exists(BackupFile()));
  Frames(1);
  Quit();
  std::filesystem::resize_file(session_->SaveFile(), 1);
  Launch();
  EXPECT_EQ(GameEntry::Data()->Money(), 137) << "the cleared game, not the old progress";
}

}  // namespace
}  // namespace Oxbeam
