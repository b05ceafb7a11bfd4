// Music and sounds through Platform::GetAudio().
#include "core/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/GameDataManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/Platform.h"

namespace Oxbeam {

namespace {
// A saved volume, or full volume when none (or a broken one) is saved.
float SavedVolume(const char* key) {
  float volume = GameDataManager::Instance()->GetFloat(key, 1);
  // The isfinite test is needed for NaN, which would slip through both comparisons. The saved
  // value itself is not rewritten here, so the warning can return at the next start until a volume
  // is set.
  if (!std::isfinite(volume) || volume < 0 || volume > 1) {
    keel::Log::Warning(std::string("音量存档无效:") + key + ",恢复为1");
    return 1;
  }
  return volume;
}

float Clamped(float volume) {
  // NaN and the infinities become full volume instead of going to clamp, which would hand a NaN
  // straight back. 1.7 becomes 1 and -0.2 becomes 0.
  return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}
}  // namespace

void AudioManager::OnSingletonInit() {
  // The platform's output loads clips by name from "Audio/<name>.wav"; nothing to install here.
  Platform::GetAudio().SetMusicVolume(SavedVolume(kBGMVolumeKey));
  Platform::GetAudio().SetSoundVolume(SavedVolume(kSoundVolumeKey));
}

void AudioManager::CheckClip(const std::string& name) {
  // Lasts for the whole run. Only found clips enter foundClips_, so a missing name is looked for
  // again at each play but warned about once.
  static std::set<std::string> reported;
  if (foundClips_.count(name)) return;
  if (GetEngine().GetAssets().Exists("Audio/" + name + ".wav")) {
    foundClips_.insert(name);
    return;
  }
  if (reported.insert(name).second) keel::Log::Warning("找不到音频:" + name);
}

void AudioManager::PlayMusic(const std::string& musicName, bool loop,
                             std::function<void()> onBeganCallback,
                             std::function<void()> onEndCallback) {
  CheckClip(musicName);
  Platform::GetAudio().PlayMusic(musicName, loop, std::move(onBeganCallback),
                                 std::move(onEndCallback));
}

void AudioManager::StopMusic() {
  Platform::GetAudio().StopMusic();
}
void AudioManager::PauseMusic() {
  Platform::GetAudio().PauseMusic();
}
void AudioManager::ResumeMusic() {
  Platform::GetAudio().ResumeMusic();
}

AudioOutput::PlayerId AudioManager::PlaySound(const std::string& soundName, bool loop,
                                              std::function<void()> callback) {
  CheckClip(soundName);
  // The returned id is the caller's handle for StopSound, which a looping sound needs to be ended
  // on its own.
  return Platform::GetAudio().PlaySound(soundName, loop, std::move(callback));
}

void AudioManager::StopSound(AudioOutput::PlayerId player) {
  Platform::GetAudio().StopSound(player);
}
void AudioManager::StopAllSound() {
  Platform::GetAudio().StopAllSound();
}

float AudioManager::BGMVolume() const {
  // Read from the output, not from the saved data, so the switches below act on the volume in
  // force.
  return Platform::GetAudio().MusicVolume();
}
float AudioManager::SoundVolume() const {
  return Platform::GetAudio().SoundVolume();
}

void AudioManager::SetBGMVolume() {
  // Only exactly 1 counts as on: from 0.5 the first press gives 1 and the next 0. The slider's
  // earlier value is not brought back.
  SetBGMVolume(BGMVolume() == 1 ? 0.0f : 1.0f);
}
void AudioManager::SetSoundVolume() {
  SetSoundVolume(SoundVolume() == 1 ? 0.0f : 1.0f);
}

void AudioManager::SetBGMVolume(float volume) {
  // Clamped before both uses, so the output and the save get the same number, and one that
  // SavedVolume accepts at the next start.
  volume = Clamped(volume);
  Platform::GetAudio().SetMusicVolume(volume);
  GameDataManager::Instance()->SetFloat(kBGMVolumeKey, volume);
}
void AudioManager::SetSoundVolume(float volume) {
  volume = Clamped(volume);
  Platform::GetAudio().SetSoundVolume(volume);
  // Saved under its own key, so sounds and music keep separate levels. The switch passes through
  // here as well, so its result is kept too.
  GameDataManager::Instance()->SetFloat(kSoundVolumeKey, volume);
}

KEEL_REGISTER_COMPONENT(AudioManager);

}  // namespace Oxbeam
