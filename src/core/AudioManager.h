// Background music and sound effects by name, over the platform's audio output.
#pragma once

#include <functional>
#include <string>

#include "core/MonoSingleton.h"
#include "platform/AudioOutput.h"

namespace Oxbeam {

class AudioManager : public MonoSingleton<AudioManager> {
 public:
  // The clips are the sound files of the asset folder, played by name.
  void OnSingletonInit() override;

  void PlayMusic(const std::string& musicName, bool loop = true,
                 std::function<void()> onBeganCallback = nullptr,
                 std::function<void()> onEndCallback = nullptr);
  void StopMusic();
  void PauseMusic();
  void ResumeMusic();
  AudioOutput::PlayerId PlaySound(const std::string& soundName, bool loop = false,
                                  std::function<void()> callback = nullptr);
  void StopSound(AudioOutput::PlayerId player);
  void StopAllSound();

  float BGMVolume() const;
  float SoundVolume() const;
  // The settings switches: 1 becomes 0, anything else 1.
  void SetBGMVolume();
  void SetSoundVolume();

 private:
  // A name without a file in the asset folder is logged once and played anyway (the back-end
  // stays silent for it).
  void CheckClip(const std::string& name);
};

}  // namespace Oxbeam
