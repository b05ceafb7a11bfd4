// The save's safety as the player meets it through the real runner: a save from newer content is
// refused and left alone, a disk with no room is said, not played over.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/SimRun.h"
#include "support/TempDir.h"

namespace Oxbeam {
namespace {

// Drives the simulator with scripts and checks what its answers, its log and the save folder show
// when a save cannot be opened or written. Each test sets up one obstacle (newer content, no disk
// room, a read-only folder, a removed folder), looks for the SaveProblemUI panel, and checks what
// is left of the save. Answers are read by position, one to a script line, so a line added to a
// script moves the indexes after it.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The texts of a panel's widgets, as `ui PANEL` gives them.
std::vector<std::string> Texts(const keel::Json& answer) {
  std::vector<std::string> texts;
  // An answer without widgets gives an empty list, and a widget whose text is absent or not a
  // string is passed over.
  for (const keel::Json& w : answer.value("widgets", keel::Json::array()))
    if (w.contains("text") && w["text"].is_string()) texts.push_back(w["text"]);
  return texts;
}

TEST(SaveSafety, ASaveFromNewerContentIsRefusedAndLeftAsItIs) {
  testing::TempDir temp;
  testing::RunSim(temp, "run 1\nstore set ContentRevision int 99\nstore set Money double 5000\n");
  std::filesystem::path save = temp.Path() / "data" / "save.db";
  // Both files are read between the two runs, so a byte changed by the game that refuses the save
  // shows below. A missing file reads as an empty string, so if there is no backup here, the later
  // comparison also fails when the refusing game makes one with something in it.
  std::string before = Bytes(save), backup = Bytes(temp.Path() / "data" / "save.db.backup");
  auto answers = testing::RunSim(temp,
                                 "run 4\n"
                                 "ui\n"
                                 "ui SaveProblemUI\n"
                                 "store set Money double 1\n"
                                 "click SaveProblemUI/Bg/btnQuit\n"
                                 "run 1\n");
  ASSERT_EQ(answers.size(), 6u);
  keel::Json panels = answers[1]["panels"];
  // Exactly one panel may be open: the problem panel lying on top of a started game would fail
  // here.
  ASSERT_EQ(panels.size(), 1u) << panels.dump();
  EXPECT_EQ(panels[0]["name"], "SaveProblemUI") << "no loading, no tutorial, no game over it";
  std::vector<std::string> texts = Texts(answers[2]);
  EXPECT_NE(std::find(texts.begin(), texts.end(),
                      "This save comes from a newer version of the game and cannot be played "
                      "here. Update the game; the save is left as it is."),
            texts.end())
      << answers[2].dump();
  EXPECT_FALSE(answers[3]["ok"]) << "nothing is said to be saved";
  EXPECT_TRUE(answers[4]["ok"]);
  EXPECT_FALSE(answers[5]["ok"]) << "the quit button ends the game";
  EXPECT_EQ(Bytes(save), before);
  EXPECT_EQ(Bytes(temp.Path() / "data" / "save.db.backup"), backup);
  EXPECT_NE(testing::SimLog(temp).find("it was played with newer content (revision 99"),
            std::string::npos);
}

// Compares whole texts, so a message that merely contains the wanted words does not count.
bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The room is taken away between the quit and the launch, so the full disk is met while opening a
// save that already holds 777. The room comes back before the last launch, which reads what the
// refused game left behind.
TEST(SaveSafety, AFullDiskAtLaunchIsSaidAndNoGameStartsOverTheSave) {
  testing::TempDir temp;
  auto answers = testing::RunSim(temp,
                                 "store set Money double 777\n"
                                 "quit\n"
                                 "disk room 0\n"
                                 "launch\n"
                                 "run 4\n"
                                 "ui\n"
                                 "ui SaveProblemUI\n"
                                 "store set Money double 1\n"
                                 "quit\n"
                                 "disk room unlimited\n"
                                 "launch\n"
                                 "store get Money double\n");
  ASSERT_EQ(answers.size(), 12u);
  // The launch command itself succeeds; the trouble shows in the panel and in the refused store
  // command further down.
  EXPECT_TRUE(answers[3]["ok"]);
  ASSERT_EQ(answers[5]["panels"].size(), 1u) << answers[5].dump();
  EXPECT_EQ(answers[5]["panels"][0]["name"], "SaveProblemUI");
  EXPECT_TRUE(Has(Texts(answers[6]),
                  "The disk is full, so the save cannot be opened. Free some space and start the "
                  "game again."))
      << answers[6].dump();
  EXPECT_FALSE(answers[7]["ok"]) << answers[7].dump();
  EXPECT_EQ(answers[11]["value"], 777) << "the save is as the last game left it";
}

// A disk that fills up in play: every write the runner confirmed, and what was in play at the
// quit, are there at the next launch.
TEST(SaveSafety, AFullDiskInPlayLosesNothingThatCanBeKept) {
  testing::TempDir temp;
  std::string script =
      "store set Money double 4667\n"
      "run 2\n"
      "disk room 0\n";
  // Each round gives two answers, one for the run and one for the store command. With three
  // answers before the loop, the six store answers stand at 4, 6 and so on up to 14, and the ui
  // answer follows at 15.
  for (int i = 1; i <= 6; ++i)
    script += "run 10\nstore set kill.counter int " + std::to_string(i) + "\n";
  script +=
      "ui\n"
      "store get Money double\n"
      "quit\n"
      "disk room unlimited\n"
      "launch\n"
      "store get Money double\n"
      "store get kill.counter int\n";
  auto answers = testing::RunSim(temp, script);
  ASSERT_EQ(answers.size(), 22u);
  int confirmed = 0, refused = 0;
  for (int i = 0; i < 6; ++i) {
    const keel::Json& set = answers[4 + 2 * i];
    // Keeps the number of the last confirmed write, not a count of them. If writes 1 and 2 are
    // confirmed and 3 to 6 refused, confirmed is 2 and refused is 4.
    if (set["ok"] == true)
      confirmed = i + 1;
    else
      ++refused;
  }
  EXPECT_GT(refused, 0) << "the disk was full";
  bool told = false;
  for (const keel::Json& panel : answers[15]["panels"]) told |= panel["name"] == "SaveProblemUI";
  EXPECT_TRUE(told) << answers[15].dump();
  // Answer 16 is read before the quit, while the disk is still full, and answer 20 after the
  // relaunch. Comparing the two, not a fixed 4667, lets play change the money in between.
  EXPECT_EQ(answers[20]["value"], answers[16]["value"]) << "the money in play at the quit";
  // A refused value may still have been kept at the quit, so more than the last confirmed number
  // is allowed, but less would be a confirmed write lost.
  EXPECT_GE(answers[21]["value"].get<int>(), confirmed);
  EXPECT_NE(testing::SimLog(temp).find("save write failed"), std::string::npos);
}

// A folder the game cannot write is said to be read-only (never "close the other game"), and
// nothing starts over the save in it. Root writes everywhere: it plays the player as nobody.
TEST(SaveSafety, AReadOnlyFolderIsSaidToBeReadOnly) {
  testing::TempDir temp;
  testing::RunSim(temp, "store set Money double 777\n");
  std::filesystem::path data = temp.Path() / "data";
  std::string asPlayer;
  // Permission bits do not hold root back, so under root the simulator is started through setpriv
  // with another user and group and no extra groups.
  if (::geteuid() == 0) {
    if (std::system("command -v setpriv > /dev/null") != 0) GTEST_SKIP() << "no setpriv";
    asPlayer = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    // The files belong to the user who ran the first game, so the other user needs the read bit
    // for others to open them at all.
    for (const auto& entry : std::filesystem::directory_iterator(data))
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::others_read);
  }
  // The other user has to pass through the temporary folder to reach the data folder in it.
  std::filesystem::permissions(temp.Path(), std::filesystem::perms::all);
  // Read and execute without write: the folder can be listed and its files opened, but none can be
  // created, renamed or removed in it.
  std::filesystem::permissions(
      data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  auto answers = testing::RunSim(temp, "run 4\nui\nui SaveProblemUI\nstore set Money double 1\n",
                                 "", data, asPlayer);
  // The owner gets the folder back before the first assertion that could leave the test, since the
  // last run and the removal of the folder need to write there.
  std::filesystem::permissions(data, std::filesystem::perms::owner_all);
  ASSERT_EQ(answers.size(), 4u) << testing::SimLog(temp);
  ASSERT_EQ(answers[1]["panels"].size(), 1u) << answers[1].dump();
  EXPECT_EQ(answers[1]["panels"][0]["name"], "SaveProblemUI");
  EXPECT_TRUE(Has(Texts(answers[2]),
                  "The save folder is read-only, so progress cannot be saved. Check the folder's "
                  "permissions."))
      << answers[2].dump();
  EXPECT_FALSE(answers[3]["ok"]);
  EXPECT_EQ(testing::SimLog(temp).find("close the other game"), std::string::npos);
  // This run goes without asPlayer, as the test's own user, and finds the first game's 777 and not
  // the refused 1.
  auto after = testing::RunSim(temp, "store get Money double\n");
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0]["value"], 777);
}

// The save folder removed under a running game: the game says so, and no later write is claimed.
TEST(SaveSafety, ASaveFolderRemovedInPlayIsSaidAndNoWriteIsClaimed) {
  testing::TempDir temp;
  std::filesystem::path data = temp.Path() / "data", out = temp.Path() / "answers.txt";
  std::string command = std::string(OXBEAM_SIM_BINARY) + " --data-dir " + data.string() +
                        " --script - > " + out.string() + " 2>> " +
                        (temp.Path() / "log.txt").string();
  // A pipe into the simulator keeps it running while the test acts between two commands; its
  // answers go to a file that can be read meanwhile.
  FILE* sim = popen(command.c_str(), "w");
  ASSERT_NE(sim, nullptr);
  // Reads the whole answer file anew at each call. A line that does not parse becomes a discarded
  // value instead of an exception, so it still counts.
  auto lines = [&] {
    std::ifstream in(out);
    std::vector<keel::Json> answers;
    for (std::string line; std::getline(in, line);)
      answers.push_back(keel::Json::parse(line, nullptr, false));
    return answers;
  };
  std::fputs("run 2\nstore set Money double 5\n", sim);
  // Without the flush the commands could stay in this process's buffer and the wait below would
  // run out.
  std::fflush(sim);
  // Waits for both answers, at most 600 times 20 ms, or about 12 seconds. The folder may go only
  // after the first write was answered, or the removal could come before it.
  for (int i = 0; i < 600 && lines().size() < 2; ++i) ::usleep(20000);
  ASSERT_EQ(lines().size(), 2u);
  std::filesystem::remove_all(data);
  std::fputs("store set Money double 6\nrun 1\nui\nui SaveProblemUI\n", sim);
  // Sends what is still buffered, ends the script's input and waits for the simulator to exit, so
  // the answers read next are complete.
  pclose(sim);
  std::vector<keel::Json> answers = lines();
  ASSERT_EQ(answers.size(), 6u);
  EXPECT_TRUE(answers[1]["ok"]);
  EXPECT_FALSE(answers[2]["ok"]) << answers[2].dump();
  bool told = false;
  for (const keel::Json& panel : answers[4]["panels"]) told |= panel["name"] == "SaveProblemUI";
  EXPECT_TRUE(told) << answers[4].dump();
  EXPECT_TRUE(
      Has(Texts(answers[5]), "The save file was removed: progress from here on cannot be saved."))
      << answers[5].dump();
  // The game must not quietly make a new save where the old one was removed.
  EXPECT_FALSE(std::filesystem::exists(data / "save.db"));
}

}  // namespace
}  // namespace Oxbeam
