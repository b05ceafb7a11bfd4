// An audio back-end that plays nothing and records every call (tests, headless runs).
#pragma once

#include <string>
#include <vector>

#include "platform/AudioOutput.h"

namespace Oxbeam {

class RecordingAudioOutput : public AudioOutput {
 public:
  void PlayMusic(const std::string& name, bool loop, std::function<void()> onBegan,
                 std::function<void()>) override {
    music = name;
    musicLoops = loop;
    musicPlaying = true;
    calls.push_back("music:" + name);
    if (onBegan) onBegan();
  }
  void StopMusic() override {
    musicPlaying = false;
    calls.push_back("stop-music");
  }
  void PauseMusic() override { musicPlaying = false; }
  void ResumeMusic() override { musicPlaying = !music.empty(); }
  PlayerId PlaySound(const std::string& name, bool, std::function<void()> onEnded) override {
    sounds.push_back(name);
    calls.push_back("sound:" + name);
    if (onEnded) onEnded();
    return ++lastPlayer;
  }
  void StopSound(PlayerId) override {}
  void StopAllSound() override { calls.push_back("stop-sounds"); }
  float MusicVolume() const override { return musicVolume; }
  void SetMusicVolume(float v) override { musicVolume = v; }
  float SoundVolume() const override { return soundVolume; }
  void SetSoundVolume(float v) override { soundVolume = v; }

  std::string music;
  bool musicLoops = false;
  bool musicPlaying = false;
  std::vector<std::string> sounds;
  std::vector<std::string> calls;
  float musicVolume = 1, soundVolume = 1;
  PlayerId lastPlayer = 0;
};

}  // namespace Oxbeam
