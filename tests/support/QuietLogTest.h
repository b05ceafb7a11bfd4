// A test whose log goes only to the ring buffer (empty at the start), for tests that read it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Log.h"
#include "support/TempDir.h"

namespace Oxbeam::testing {

class QuietLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    keel::Log::SetEcho(false);
    keel::Log::Clear();
  }
  void TearDown() override { keel::Log::SetEcho(true); }
};

// A save file of the test's own in a temporary folder.
class SaveFileTest : public QuietLogTest {
 protected:
  std::filesystem::path File() const { return temp_.Path() / "save.db"; }
  TempDir temp_;
};

}  // namespace Oxbeam::testing
