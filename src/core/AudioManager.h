// Background music and sound effects by name, over the platform's audio output.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "core/MonoSingleton.h"
#include "platform/AudioOutput.h"

namespace Oxbeam {

class AudioManager : public MonoSingleton<AudioManager> {
 public:
  // The clips are the sound files of the asset folder, played by name; the volumes are the ones
  // the player last set.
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
  // The settings sliders: a volume of 0 to 1 (clamped). Volumes are kept across runs.
  void SetBGMVolume(float volume);
  void SetSoundVolume(float volume);

  static constexpr const char* kBGMVolumeKey = "BGMVolume";
  static constexpr const char* kSoundVolumeKey = "SoundVolume";

 private:
  // A name without a file in the asset folder is logged once and played anyway (the back-end
  // stays silent for it).
  void CheckClip(const std::string& name);
  // Clips found in the asset folder, which does not change while the game runs: a clip is
  // looked for on the disk once, not at each play.
  std::set<std::string, std::less<>> foundClips_;
};

}  // namespace Oxbeam
