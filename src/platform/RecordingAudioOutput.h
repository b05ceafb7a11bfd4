// An audio back-end that plays nothing and records every call (tests, headless runs). It keeps
// the latest few thousand of each, so a headless run of many hours does not grow without end.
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
    Record(calls, "music:" + name);
    if (onBegan) onBegan();
  }
  void StopMusic() override {
    musicPlaying = false;
    Record(calls, "stop-music");
  }
  void PauseMusic() override { musicPlaying = false; }
  void ResumeMusic() override { musicPlaying = !music.empty(); }
  PlayerId PlaySound(const std::string& name, bool, std::function<void()> onEnded) override {
    Record(sounds, name);
    Record(calls, "sound:" + name);
    if (onEnded) onEnded();
    return ++lastPlayer;
  }
  void StopSound(PlayerId) override {}
  void StopAllSound() override { Record(calls, "stop-sounds"); }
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
  static constexpr std::size_t kKept = 4096;

 private:
  // Past twice the kept number, the older half goes.
  static void Record(std::vector<std::string>& list, std::string entry) {
    if (list.size() >= 2 * kKept) list.erase(list.begin(), list.end() - kKept);
    list.push_back(std::move(entry));
  }
};

}  // namespace Oxbeam
