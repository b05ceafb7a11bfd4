// Music and sounds through SDL_mixer, from the asset folder's Audio/<name>.wav; without an
// audio device it runs silent, keeping volumes and ending sounds at once.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/AudioOutput.h"

namespace Oxbeam::desktop {

class SdlAudioOutput : public AudioOutput {
 public:
  explicit SdlAudioOutput(std::filesystem::path audioFolder);
  ~SdlAudioOutput() override;

  // Opens the device; false (with one warning in the log) leaves the output silent.
  bool Open();
  bool Silent() const { return !open_; }
  // Runs the end callbacks of music and sounds that finished (call once per frame).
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
  static void OnChannelFinished(int channel);
  static void OnMusicFinished();
  Mix_Chunk* Chunk(const std::string& name);
  std::string PathOf(const std::string& name) const;

  std::filesystem::path folder_;
  bool open_ = false;
  float musicVolume_ = 1, soundVolume_ = 1;
  std::map<std::string, Mix_Chunk*> chunks_;
  Mix_Music* music_ = nullptr;
  std::function<void()> musicEnded_;
  // Per channel: the player it serves and its end callback.
  struct ChannelUse {
    PlayerId player = 0;
    std::function<void()> onEnded;
  };
  std::vector<ChannelUse> channels_;
  PlayerId nextPlayer_ = 1;
  // Filled by the mixer's thread, emptied on the main thread.
  std::mutex finishedMutex_;
  std::vector<std::pair<int, PlayerId>> finishedChannels_;  // channel, its player
  bool musicFinished_ = false;
  std::vector<std::function<void()>> silentEnds_;
};

}  // namespace Oxbeam::desktop
