// Music and sounds through Web Audio, decoded from the asset folder's Audio/<name>.wav. The page
// may sound only after the player's first touch, click or key; until then sounds end at once
// and the music waits. A hidden tab is silent.
#pragma once

#include <functional>
#include <map>

#include "platform/AudioOutput.h"

namespace Oxbeam::web {

class WebAudioOutput : public AudioOutput {
 public:
  WebAudioOutput();
  // The first input event of the page lets the audio start (later calls do nothing).
  void Unlock();
  // The tab is hidden / shown again.
  void Suspend();
  void Resume();
  // Runs the end callbacks of music and sounds that finished (once per frame).
  void Pump();

  void PlayMusic(const std::string& name, bool loop, std::function<void()> onBegan,
                 std::function<void()> onEnded) override;
  void StopMusic() override;
  void PauseMusic() override;
  void ResumeMusic() override;
  PlayerId PlaySound(const std::string& name, bool loop, std::function<void()> onEnded) override;
  void StopSound(PlayerId player) override;
  void StopAllSound() override;
  float MusicVolume() const override { return musicVolume_; }
  void SetMusicVolume(float volume) override;
  float SoundVolume() const override { return soundVolume_; }
  void SetSoundVolume(float volume) override;

 private:
  float musicVolume_ = 1, soundVolume_ = 1;
  PlayerId nextPlayer_ = 1;
  std::map<PlayerId, std::function<void()>> playing_;
  std::function<void()> musicEnded_;
};

}  // namespace Oxbeam::web
