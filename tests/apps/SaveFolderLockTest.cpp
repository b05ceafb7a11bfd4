// The save folder's lock: never through a link, and a game whose lock file was taken from it
// stops writing rather than write over the game that came after it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "SaveFolderLock.h"
#include "engine/Store.h"
#include "support/QuietLogTest.h"

namespace Oxbeam {
namespace {

// Tries the save folder's lock on real files in a temporary folder, alone and wired into a store.
// The first test puts something other than a plain file where the lock file goes and expects the
// lock to refuse it. The second deletes a held lock file, lets a second game take the folder, and
// follows the first game's store as it asks the lock and stops writing.
class SaveFolderLockTest : public testing::SaveFileTest {};

TEST_F(SaveFolderLockTest, WhatIsNoPlainFileInTheLocksPlaceIsLeftAlone) {
  std::filesystem::path precious = temp_.Path() / "precious.txt";
  std::ofstream(precious) << "the player's own words";
  std::filesystem::path folder = temp_.Path() / "save";
  std::filesystem::create_directories(folder);
  std::filesystem::create_symlink(precious, folder / "oxbeam.lock");
  SaveFolderLock lock;
  std::string why;
  EXPECT_FALSE(lock.Acquire(folder, &why));
  EXPECT_EQ(lock.LastTrouble(), SaveFolderLock::Trouble::NotAFile) << why;
  // Reading the target back shows that the refused attempt neither emptied nor wrote the file the
  // link points to.
  std::ifstream in(precious);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the player's own words");
  std::filesystem::remove(folder / "oxbeam.lock");
  ASSERT_EQ(::mkfifo((folder / "oxbeam.lock").c_str(), 0600), 0);
  EXPECT_FALSE(lock.Acquire(folder, &why));
  EXPECT_EQ(lock.LastTrouble(), SaveFolderLock::Trouble::NotAFile) << why;
}

TEST_F(SaveFolderLockTest, AGameWhoseLockFileWasDeletedStopsWriting) {
  std::filesystem::path folder = temp_.Path();
  SaveFolderLock first;
  std::string why;
  ASSERT_TRUE(first.Acquire(folder, &why)) << why;
  keel::Store firstSave;
  keel::Store::Rules rules;
  // The store asks the lock through this callback. It refers to first, which is declared before
  // firstSave and so outlives it.
  rules.stillOurs = [&first](std::string* w) { return first.StillHeld(w); };
  firstSave.SetRules(rules);
  ASSERT_TRUE(firstSave.Open(File()));
  firstSave.SetInt("lv", 1);
  ASSERT_TRUE(firstSave.Flush());
  EXPECT_TRUE(first.StillHeld(&why));

  std::filesystem::remove(folder / "oxbeam.lock");
  SaveFolderLock second;
  ASSERT_TRUE(second.Acquire(folder, &why)) << "nothing stops a second game now";
  {
    keel::Store secondSave;
    ASSERT_TRUE(secondSave.Open(File()));
    secondSave.SetInt("lv", 5);
  }
  EXPECT_FALSE(first.StillHeld(&why));
  firstSave.SetInt("lv", 2);
  EXPECT_FALSE(firstSave.Flush()) << "the first game finds out at its next write";
  EXPECT_EQ(firstSave.Problem(), keel::SaveProblem::Stopped);
  EXPECT_FALSE(firstSave.Backup());
  // Closing must not write the refused 2 either, or the 5 read back below would be gone.
  firstSave.Close();
  keel::Store after;
  ASSERT_TRUE(after.Open(File()));
  EXPECT_EQ(after.GetInt("lv", 0), 5) << "the second game's save is not written over";
}

}  // namespace
}  // namespace Oxbeam
