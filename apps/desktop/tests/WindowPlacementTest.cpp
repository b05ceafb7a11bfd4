// The window's place survives a restart; a damaged or absurd file is ignored, never trusted.
#include <gtest/gtest.h>

#include <fstream>

#include "WindowPlacement.h"
#include "engine/Log.h"
#include "support/TempDir.h"

namespace Oxbeam::desktop {
namespace {

// Saves a placement and reads it back, then overwrites the same window.json with bad texts that
// must each load as nullopt.
TEST(WindowPlacement, RoundTripsAndRefusesWhatCannotBeAWindow) {
  testing::TempDir dir;
  EXPECT_EQ(LoadWindowPlacement(dir.Path()), std::nullopt) << "nothing saved yet";
  // A negative x is a legal position and must survive.
  WindowPlacement saved{-30, 120, 1280, 720, true};
  std::string error;
  ASSERT_TRUE(SaveWindowPlacement(dir.Path(), saved, &error)) << error;
  EXPECT_EQ(LoadWindowPlacement(dir.Path()), saved);

  keel::Log::SetEcho(false);
  // Broken syntax, a wrong root type, a width of 20, a huge height and a non-number x.
  for (const char* text : {"{", "[]", R"({"x": 1, "y": 2, "width": 20, "height": 600})",
                           R"({"x": 1, "y": 2, "width": 600, "height": 1e9})",
                           R"({"x": "a", "y": 2, "width": 600, "height": 800})"}) {
    // The temporary stream closes at the semicolon, so the load sees the whole text.
    std::ofstream(dir.Path() / "window.json", std::ios::trunc) << text;
    EXPECT_EQ(LoadWindowPlacement(dir.Path()), std::nullopt) << text;
  }
  keel::Log::SetEcho(true);
}

}  // namespace
}  // namespace Oxbeam::desktop
