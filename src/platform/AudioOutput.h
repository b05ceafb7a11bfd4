// Music and sound effects by name, with music and sound volumes.
#pragma once

#include <functional>
#include <string>

namespace Oxbeam {

class AudioOutput {
 public:
  using PlayerId = int;  // 0: nothing is playing
  virtual ~AudioOutput() = default;

  // Replaces the current music; the callbacks run when it starts and when it ends (not looping).
  virtual void PlayMusic(const std::string& name, bool loop, std::function<void()> onBegan,
                         std::function<void()> onEnded) = 0;
  virtual void StopMusic() = 0;
  virtual void PauseMusic() = 0;
  virtual void ResumeMusic() = 0;
  // Plays a sound effect; the callback runs when it ends. Returns its player.
  virtual PlayerId PlaySound(const std::string& name, bool loop, std::function<void()> onEnded) = 0;
  virtual void StopSound(PlayerId player) = 0;
  virtual void StopAllSound() = 0;
  virtual float MusicVolume() const = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual float SoundVolume() const = 0;
  virtual void SetSoundVolume(float volume) = 0;
};

}  // namespace Oxbeam
