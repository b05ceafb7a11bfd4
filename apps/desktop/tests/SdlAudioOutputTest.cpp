// The SDL_mixer back-end on SDL's dummy audio device, and without any device.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "SdlAudioOutput.h"
#include "engine/Log.h"

namespace Oxbeam::desktop {
namespace {

const std::filesystem::path kAudio = std::filesystem::path(OXBEAM_DEFAULT_ASSETS) / "Audio";

// Pumps until the flag is set or ten seconds pass (a loaded machine plays late, never early).
bool PumpUntil(SdlAudioOutput& audio, const bool& flag) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!flag && std::chrono::steady_clock::now() < end) {
    audio.Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return flag;
}

class SdlAudioOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    keel::Log::SetEcho(false);
    keel::Log::Clear();
  }
  void TearDown() override { keel::Log::SetEcho(true); }
};

TEST_F(SdlAudioOutputTest, NoDeviceRunsSilentWithOneWarning) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlAudioOutput audio(kAudio);
  EXPECT_FALSE(audio.Open());
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_TRUE(audio.Silent());
  EXPECT_EQ(keel::Log::Lines().size(), 1u);
  ASSERT_FALSE(keel::Log::Lines().empty());
  EXPECT_NE(keel::Log::Lines()[0].text.find("the game runs silent"), std::string::npos);

  // Whoever waits for a sound to end is not left waiting; music starts (silently).
  bool ended = false, began = false;
  EXPECT_EQ(audio.PlaySound("TX_Sn_button", false, [&] { ended = true; }), 0);
  EXPECT_FALSE(ended);  // callbacks run from the frame, never inside the call
  audio.Pump();
  EXPECT_TRUE(ended);
  audio.PlayMusic(
      "TX_bgm", true, [&] { began = true; }, nullptr);
  EXPECT_TRUE(began);
  audio.SetSoundVolume(1.7f);
  audio.SetMusicVolume(-2);
  EXPECT_EQ(audio.SoundVolume(), 1.0f);
  EXPECT_EQ(audio.MusicVolume(), 0.0f);
}

TEST_F(SdlAudioOutputTest, SoundEndsThroughPumpAndAMissingFileIsReported) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudioOutput audio(kAudio);
  ASSERT_TRUE(audio.Open());
  bool ended = false;
  AudioOutput::PlayerId id = audio.PlaySound("TX_Sn_button", false, [&] { ended = true; });
  EXPECT_NE(id, 0);
  EXPECT_TRUE(PumpUntil(audio, ended));

  bool stopped = false;
  AudioOutput::PlayerId looping = audio.PlaySound("TX_Sn_saw", true, [&] { stopped = true; });
  ASSERT_NE(looping, 0);
  EXPECT_NE(looping, id);
  audio.StopSound(looping);
  EXPECT_TRUE(PumpUntil(audio, stopped));

  EXPECT_EQ(audio.PlaySound("TX_Sn_missing", false, nullptr), 0);
  std::string expected = "audio: cannot load sound " + (kAudio / "TX_Sn_missing.wav").string();
  bool reported = false;
  for (const keel::LogLine& line : keel::Log::Lines())
    reported =
        reported || (line.level == keel::LogLevel::Warning && line.text.rfind(expected, 0) == 0);
  EXPECT_TRUE(reported);
}

// A sound's name never leads out of the audio folder, whatever a scene asks for.
TEST_F(SdlAudioOutputTest, ANameThatLeavesTheAudioFolderIsRefused) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // A sound file beside the asset folder, where "../../outside" would lead.
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("oxbeam-audio-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "assets" / "Audio");
  std::filesystem::copy_file(kAudio / "TX_Sn_button.wav", root / "outside.wav",
                             std::filesystem::copy_options::overwrite_existing);
  SdlAudioOutput audio(root / "assets" / "Audio");
  ASSERT_TRUE(audio.Open());
  EXPECT_EQ(audio.PlaySound("../../outside", false, nullptr), 0);
  EXPECT_EQ(audio.PlaySound("/etc/passwd", false, nullptr), 0);
  std::filesystem::remove_all(root);
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Error, "asset path refused: ../../outside.wav"));
}

TEST_F(SdlAudioOutputTest, ReplacedMusicIsNotItsEnd) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudioOutput audio(kAudio);
  ASSERT_TRUE(audio.Open());
  bool shortEnded = false, longEnded = false, loopEnded = false;
  audio.PlayMusic("TX_Sn_button", false, nullptr, [&] { shortEnded = true; });
  EXPECT_TRUE(PumpUntil(audio, shortEnded));  // a 0.12 s clip played once ends by itself

  shortEnded = false;
  audio.PlayMusic("TX_Sn_button", false, nullptr, [&] { shortEnded = true; });
  audio.PlayMusic("TX_bgm", false, nullptr, [&] { longEnded = true; });
  for (int i = 0; i < 60; ++i) {  // 0.3 s: the clip would have ended, the loop music not
    audio.Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(shortEnded);
  EXPECT_FALSE(longEnded);
  audio.PlayMusic("TX_Sn_button", true, nullptr, [&] { loopEnded = true; });
  audio.StopMusic();
  audio.Pump();
  EXPECT_FALSE(longEnded);
  EXPECT_FALSE(loopEnded);
}

}  // namespace
}  // namespace Oxbeam::desktop
