// The store: kinds, write-through across reopening, damaged saves, a killed writer.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>

#include "engine/Log.h"
#include "engine/Store.h"
#include "support/QuietLogTest.h"

namespace keel {
namespace {

// Checks the store from plain use in memory up to a process killed while writing. Setters change
// the values in memory; Flush or closing carries the pending changes to the file, and opening
// reads them back. Most checks of persistence therefore end one store's life, open another on the
// same File() and compare. A key can be given as text or as an interned handle, and both reach the
// same entry.
class StoreTest : public Oxbeam::testing::SaveFileTest {};

TEST_F(StoreTest, KindsAreKeptApartAndReadsNeverCreateKeys) {
  // Never opened, so this store works in memory alone.
  Store store;
  store.SetInt("lv", 3);
  store.SetFloat("speed", 0.5f);
  store.SetString("Money", "137");
  EXPECT_EQ(store.GetInt("lv", 0), 3);
  EXPECT_EQ(store.GetFloat("lv", -1), -1);  // an int key is no float
  EXPECT_EQ(store.GetString("speed", "x"), "x");
  EXPECT_EQ(store.GetInt("absent", 9), 9);
  EXPECT_FALSE(store.HasKey("absent"));
  EXPECT_TRUE(store.DeleteKey("lv"));
  EXPECT_FALSE(store.DeleteKey("lv"));
  // Three keys were set and one deleted; the failed reads of "absent" added none.
  EXPECT_EQ(store.Size(), 2u);
}

// A handle is the key: it reads what the text key reads, through deletes, clears and reopening,
// and a number kept beside its text follows every write.
TEST_F(StoreTest, HandlesStayValidAndReadTheCurrentValue) {
  Store store;
  ASSERT_TRUE(store.Open(File()));
  Store::Key lv = store.Intern("木材采集区lv");
  Store::Key money = store.Intern("Money");
  EXPECT_EQ(store.Intern("木材采集区lv"), lv);
  EXPECT_FALSE(store.HasKey(lv)) << "interning is no write";
  EXPECT_EQ(store.Size(), 0u);
  store.SetInt("木材采集区lv", 2);
  EXPECT_EQ(store.GetInt(lv, 0), 2);
  store.SetInt(lv, 3);
  EXPECT_EQ(store.GetInt("木材采集区lv", 0), 3);
  double number = 0;
  store.SetString(money, "137.5");
  ASSERT_TRUE(store.GetNumber(money, &number));
  EXPECT_EQ(number, 137.5);
  store.SetString("Money", "12");
  ASSERT_TRUE(store.GetNumber(money, &number));
  EXPECT_EQ(number, 12);
  store.SetString(money, "twelve");
  EXPECT_FALSE(store.GetNumber(money, &number));
  store.SetInt(money, 5);
  EXPECT_FALSE(store.GetNumber(money, &number)) << "an int is no text";
  EXPECT_TRUE(store.DeleteKey(lv));
  EXPECT_EQ(store.GetInt(lv, -1), -1);
  store.SetInt(lv, 4);
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey(lv));
  EXPECT_FALSE(store.HasKey(money));
  store.SetInt(lv, 6);
  store.Close();
  ASSERT_TRUE(store.Open(File()));
  EXPECT_EQ(store.GetInt(lv, 0), 6) << "the handle outlives reopening";
  EXPECT_EQ(store.Keys(), std::vector<std::string>{"木材采集区lv"});
  EXPECT_FALSE(store.Intern(std::string("a\0b", 3)));
  // A key given in two parts is the key of the joined text, however long.
  EXPECT_EQ(store.Intern("木材采集区", "lv"), lv);
  const std::string longId(300, 'x');
  EXPECT_EQ(store.Intern(longId, "lv"), store.Intern(longId + "lv"));
  EXPECT_EQ(store.Intern(longId, "lv").Name(), longId + "lv");
}

TEST_F(StoreTest, ChangesReachTheFileOnlyWhenFlushed) {
  {
    Store store;
    ASSERT_TRUE(store.Open(File()));
    store.SetString("木材采集区lv", "2");
    store.SetFloat("场景内生成的效率", 0.5f);
    store.Flush();
    store.SetInt("temp", 1);
    // Set and deleted between two flushes, so the file must end up without it.
    store.DeleteKey("temp");
    store.SetInt("later", 5);
  }  // closing flushes the rest
  Store reopened;
  ASSERT_TRUE(reopened.Open(File()));
  EXPECT_EQ(reopened.GetString("木材采集区lv", ""), "2");
  EXPECT_EQ(reopened.GetFloat("场景内生成的效率", 1), 0.5f);
  EXPECT_EQ(reopened.GetInt("later", 0), 5);
  EXPECT_FALSE(reopened.HasKey("temp"));
  // The clearing and the new key are pending together. The clearing has to take effect first, or
  // "fresh" would be lost with the old keys.
  reopened.DeleteAll();
  reopened.SetInt("fresh", 1);
  reopened.Close();
  Store third;
  ASSERT_TRUE(third.Open(File()));
  EXPECT_EQ(third.Keys(), std::vector<std::string>{"fresh"});
}

// The digest tells contents apart and nothing else: the order of writes, a key written and
// deleted again, and reopening the save leave it as it was; any other value, kind or key moves it.
TEST_F(StoreTest, DigestFollowsTheContentsAlone) {
  Store store;
  ASSERT_TRUE(store.Open(File()));
  const std::uint64_t empty = store.Digest();
  store.SetInt("lv", 3);
  store.SetFloat("speed", 0.5f);
  store.SetString("Money", "137");
  const std::uint64_t three = store.Digest();
  EXPECT_EQ(store.DigestText().size(), 16u);

  Store other;  // the same values written the other way round, with a detour
  other.SetString("Money", "1");
  other.SetInt("temp", 9);
  other.SetFloat("speed", 0.5f);
  other.SetString("Money", "137");
  other.DeleteKey("temp");
  other.SetInt("lv", 3);
  EXPECT_EQ(other.Digest(), three);

  struct Change {
    const char* what;
    std::function<void(Store&)> apply;
  };
  const Change changes[] = {
      {"another int", [](Store& s) { s.SetInt("lv", 4); }},
      {"the same number as a text", [](Store& s) { s.SetString("lv", "3"); }},
      {"a float bit", [](Store& s) { s.SetFloat("speed", std::nextafter(0.5f, 1.0f)); }},
      {"another text", [](Store& s) { s.SetString("Money", "138"); }},
      {"a key more", [](Store& s) { s.SetString("extra", ""); }},
      {"a key less", [](Store& s) { s.DeleteKey("speed"); }},
      {"everything gone", [](Store& s) { s.DeleteAll(); }},
  };
  for (const Change& change : changes) {
    Store copy;
    copy.SetInt("lv", 3);
    copy.SetFloat("speed", 0.5f);
    copy.SetString("Money", "137");
    change.apply(copy);
    EXPECT_NE(copy.Digest(), three) << change.what;
  }
  store.DeleteAll();
  EXPECT_EQ(store.Digest(), empty);
  store.SetString("Money", "137");
  store.SetFloat("speed", 0.5f);
  store.SetInt("lv", 3);
  store.Close();
  Store reopened;
  ASSERT_TRUE(reopened.Open(File()));
  EXPECT_EQ(reopened.Digest(), three) << "the values read back from the file";
}

TEST_F(StoreTest, DamagedSaveIsMovedAsideAndPlayStartsFresh) {
  {
    std::ofstream garbage(File(), std::ios::binary);
    garbage << std::string(4096, '\x5a') << "not a database";
  }
  Store store;
  EXPECT_TRUE(store.Open(File()));
  ASSERT_TRUE(store.MovedAside().has_value());
  EXPECT_TRUE(std::filesystem::exists(*store.MovedAside()));
  EXPECT_EQ(store.Size(), 0u);
  store.SetInt("lv", 1);
  EXPECT_TRUE(store.Flush());
  auto errors = Log::Lines();
  ASSERT_FALSE(errors.empty());
  // The last line is checked after the flush, so writing to the fresh save must log nothing
  // further.
  EXPECT_EQ(errors.back().level, LogLevel::Error);
  EXPECT_NE(errors.back().text.find("moved aside"), std::string::npos);
}

TEST_F(StoreTest, ASaveThatCannotBeOpenedIsLeftUntouched) {
  std::filesystem::create_directories(File());  // something that is no file sits in its place
  Store store;
  EXPECT_FALSE(store.Open(File()));
  EXPECT_FALSE(store.MovedAside().has_value());
  EXPECT_TRUE(std::filesystem::is_directory(File()));
  EXPECT_EQ(store.Problem(), SaveProblem::CannotOpen);
  store.SetInt("lv", 2);  // play goes on in memory
  EXPECT_EQ(store.GetInt("lv", 0), 2);
  EXPECT_FALSE(store.Flush()) << "a write that reached no file is never reported as made";
}

// A writer killed at a random moment keeps every frame it reported as flushed.
TEST_F(StoreTest, KilledWriterLosesAtMostTheFrameInProgress) {
  // Made before the fork so that both processes share it: the child reports frame numbers, the
  // parent reads them.
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    Log::SetEcho(false);
    Store store;
    store.Open(File());
    for (int frame = 1;; ++frame) {
      for (int k = 0; k < 20; ++k)
        store.SetString("key" + std::to_string(k), std::to_string(frame));
      store.SetInt("frame", frame);
      // The flush must come before the report. A number in the pipe then stands for a frame
      // already saved, which the lower bound below relies on.
      store.Flush();
      // The child leaves only through _exit or the kill, so it never runs on into the parent's
      // checks.
      if (write(pipeFds[1], &frame, sizeof frame) != sizeof frame) _exit(1);
    }
  }
  // While the parent held a write end, the draining loop after the kill would never see the end of
  // the pipe.
  close(pipeFds[1]);
  int lastReported = 0, frame = 0;
  while (lastReported < 300 && read(pipeFds[0], &frame, sizeof frame) == sizeof frame)
    lastReported = frame;
  // SIGKILL cannot be caught, so no destructor gets to flush. Waiting for the child makes sure it
  // has ended before the save is opened.
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  while (read(pipeFds[0], &frame, sizeof frame) == sizeof frame) lastReported = frame;
  close(pipeFds[0]);

  Store store;
  ASSERT_TRUE(store.Open(File()));
  EXPECT_FALSE(store.MovedAside().has_value());
  int saved = store.GetInt("frame", 0);
  // If 320 was the last number reported, the save holds 320, or 321 when the kill fell between the
  // flush and the report.
  EXPECT_GE(saved, lastReported);
  EXPECT_LE(saved, lastReported + 1);
  // Every key of a frame is written in the same transaction as the frame number.
  for (int k = 0; k < 20; ++k)
    EXPECT_EQ(store.GetString("key" + std::to_string(k), ""), std::to_string(saved));
}

}  // namespace
}  // namespace keel
