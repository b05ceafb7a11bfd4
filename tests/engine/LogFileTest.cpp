// The log file: every line with its level, the runs before kept under numbered names.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "support/TempDir.h"

namespace keel {
namespace {

// Reads a whole log file back as text so that the test can search it, giving an empty string when
// the file cannot be opened. The test opens the same log path five times, one warning per run, and
// then looks for each run's text under the plain and the numbered names.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LogFile, EachRunHasItsFileAndTheLastFewAreKept) {
  Oxbeam::testing::TempDir temp;
  Log::SetEcho(false);
  std::filesystem::path file = temp.Path() / "logs" / "oxbeam.log";
  for (int run = 1; run <= 5; ++run) {
    // Keeping 3 files means that after run 5 the plain name holds run 5, ".1" run 4 and ".2" run
    // 3; runs 1 and 2 are gone.
    ASSERT_TRUE(Log::OpenFile(file, 3, nullptr));
    Log::Warning("run " + std::to_string(run));
  }
  Log::CloseFile();
  Log::Error("after closing");
  Log::SetEcho(true);
  EXPECT_NE(Read(file).find("[warning] run 5"), std::string::npos) << Read(file);
  EXPECT_EQ(Read(file).find("run 4"), std::string::npos);
  EXPECT_EQ(Read(file).find("after closing"), std::string::npos);
  EXPECT_NE(Read(temp.Path() / "logs" / "oxbeam.1.log").find("run 4"), std::string::npos);
  EXPECT_NE(Read(temp.Path() / "logs" / "oxbeam.2.log").find("run 3"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "logs" / "oxbeam.3.log"));
}

}  // namespace
}  // namespace keel
