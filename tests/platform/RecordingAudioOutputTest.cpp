// The headless audio back-end keeps a bounded record: a run of many hours plays tens of
// thousands of sounds, and only the latest are worth keeping.
#include <gtest/gtest.h>

#include <string>

#include "platform/RecordingAudioOutput.h"

namespace Oxbeam {
namespace {

TEST(RecordingAudio, KeepsTheLatestPlaysOnly) {
  RecordingAudioOutput audio;
  const std::size_t plays = 5 * RecordingAudioOutput::kKept + 3;
  for (std::size_t i = 0; i < plays; ++i) audio.PlaySound(std::to_string(i), false, {});
  EXPECT_LE(audio.sounds.size(), 2 * RecordingAudioOutput::kKept);
  EXPECT_GE(audio.sounds.size(), RecordingAudioOutput::kKept);
  EXPECT_EQ(audio.sounds.back(), std::to_string(plays - 1));
  EXPECT_EQ(audio.sounds.front(), std::to_string(plays - audio.sounds.size()));
  EXPECT_LE(audio.calls.size(), 2 * RecordingAudioOutput::kKept);
  EXPECT_EQ(audio.calls.back(), std::string("sound:").append(std::to_string(plays - 1)));
}

}  // namespace
}  // namespace Oxbeam
