// SDL_mixer back-end. The mixer calls its finished hooks on its own thread, so they only note
// what ended; the game's callbacks run in Pump on the main thread.
#include "SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace Oxbeam::desktop {
namespace {
// Plays one piece of music at a time and sounds on a fixed pool of channels, and hands their end
// callbacks to the game through Pump. Until Open succeeds, calls only keep volumes and settle
// callbacks. Each sound gets a new player id stored beside its channel; the hooks note the pair,
// and Pump acts only if the channel still serves that player. The channel table and the finished
// notes are shared with the hooks under finishedMutex_. Loaded sounds stay cached until the
// destructor frees them.
SdlAudioOutput* gActive = nullptr;  // the mixer's hooks are plain functions
constexpr int kChannels = 24;

// Adding 0.5 before the cut rounds to the nearest of the mixer's steps, 0 to 128: 0.7 gives 89.6,
// then 90.1, then 90.
int MixVolume(float v) {
  return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

SdlAudioOutput::SdlAudioOutput(std::filesystem::path audioFolder)
    : folder_(std::move(audioFolder)) {}

SdlAudioOutput::~SdlAudioOutput() {
  if (!open_) return;
  // The hooks go first, because halting would otherwise call back into an object that is being
  // destroyed. Music and chunks are freed only once nothing plays them, and before the mixer
  // closes.
  Mix_HookMusicFinished(nullptr);
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [name, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gActive = nullptr;
}

bool SdlAudioOutput::Open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    keel::Log::Warning(std::string("audio: no audio device (") + SDL_GetError() +
                       "); the game runs silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  open_ = true;
  gActive = this;
  Mix_AllocateChannels(kChannels);
  // Sized before the hooks are installed, since OnChannelFinished indexes this table.
  channels_.assign(kChannels, {});
  Mix_ChannelFinished(&SdlAudioOutput::OnChannelFinished);
  Mix_HookMusicFinished(&SdlAudioOutput::OnMusicFinished);
  // Volumes set before the device was open were only stored, so they are applied now.
  SetMusicVolume(musicVolume_);
  SetSoundVolume(soundVolume_);
  return true;
}

void SdlAudioOutput::OnChannelFinished(int channel) {
  if (!gActive) return;
  std::lock_guard<std::mutex> lock(gActive->finishedMutex_);
  if (channel < 0 || channel >= static_cast<int>(gActive->channels_.size())) return;
  // The player is noted now: by the next Pump the channel may already play another sound.
  gActive->finishedChannels_.push_back(
      {channel, gActive->channels_[static_cast<std::size_t>(channel)].player});
}

void SdlAudioOutput::OnMusicFinished() {
  if (!gActive) return;
  std::lock_guard<std::mutex> lock(gActive->finishedMutex_);
  gActive->musicFinished_ = true;
}

void SdlAudioOutput::Pump() {
  std::vector<std::function<void()>> run;
  // Swapped out so that a silent sound started by one of the callbacks below ends in the next
  // Pump, not in this one.
  run.swap(silentEnds_);
  {
    std::lock_guard<std::mutex> lock(finishedMutex_);
    for (auto [channel, player] : finishedChannels_) {
      ChannelUse& use = channels_[static_cast<std::size_t>(channel)];
      // If channel 3 ended player 7 and now serves player 9, the note {3, 7} no longer matches and
      // 9 keeps its entry. Player 0 marks a free channel.
      if (use.player != player || player == 0) continue;
      if (use.onEnded) run.push_back(std::move(use.onEnded));
      use = {};
    }
    finishedChannels_.clear();
    if (musicFinished_ && musicEnded_) run.push_back(std::move(musicEnded_));
    if (musicFinished_) musicEnded_ = nullptr;
    musicFinished_ = false;
  }
  // Runs after the lock is released: a callback may start another sound, and PlaySound takes the
  // same mutex, which is not recursive.
  for (auto& fn : run) fn();
}

std::string SdlAudioOutput::PathOf(const std::string& name) const {
  // The asset folder's own check: a name never leads out of the audio folder.
  if (!keel::Assets::IsSafeRelative(name + ".wav")) {
    keel::Log::Error("asset path refused: " + name + ".wav");
    return {};
  }
  return (folder_ / (name + ".wav")).string();
}

Mix_Chunk* SdlAudioOutput::Chunk(const std::string& name) {
  auto it = chunks_.find(name);
  if (it != chunks_.end()) return it->second;
  std::string path = PathOf(name);
  Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
  if (!chunk)
    keel::Log::Warning("audio: cannot load sound " + PathOf(name) + ": " + Mix_GetError());
  chunks_[name] = chunk;  // a missing file is reported once
  return chunk;
}

void SdlAudioOutput::PlayMusic(const std::string& name, bool loop, std::function<void()> onBegan,
                               std::function<void()> onEnded) {
  if (!open_) {
    if (onBegan) onBegan();
    return;  // silent music never ends on its own
  }
  Mix_HookMusicFinished(nullptr);  // replacing the music is not its natural end
  Mix_HaltMusic();
  Mix_HookMusicFinished(&SdlAudioOutput::OnMusicFinished);
  // Freed only after the halt above, when the mixer no longer reads from it.
  if (music_) Mix_FreeMusic(music_);
  musicEnded_ = nullptr;
  std::string path = PathOf(name);
  music_ = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
  if (!music_) {
    keel::Log::Warning("audio: cannot load music " + PathOf(name) + ": " + Mix_GetError());
    return;
  }
  if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
    keel::Log::Warning("audio: cannot play music " + name + ": " + Mix_GetError());
    return;
  }
  // Stored only once the music is really playing, so a failed load or start leaves no end callback
  // behind.
  musicEnded_ = std::move(onEnded);
  if (onBegan) onBegan();
}

void SdlAudioOutput::StopMusic() {
  if (!open_) return;
  Mix_HookMusicFinished(nullptr);
  Mix_HaltMusic();
  Mix_HookMusicFinished(&SdlAudioOutput::OnMusicFinished);
  musicEnded_ = nullptr;
}

void SdlAudioOutput::PauseMusic() {
  if (open_) Mix_PauseMusic();
}

void SdlAudioOutput::ResumeMusic() {
  if (open_) Mix_ResumeMusic();
}

AudioOutput::PlayerId SdlAudioOutput::PlaySound(const std::string& name, bool loop,
                                                std::function<void()> onEnded) {
  if (!open_) {
    // A one-shot sound ends at the next Pump and not inside this call, so the caller sees the same
    // order as with a device. A looping one has no natural end, so its callback is dropped.
    if (onEnded && !loop) silentEnds_.push_back(std::move(onEnded));
    return 0;
  }
  Mix_Chunk* chunk = Chunk(name);
  if (!chunk) return 0;
  // For channels the number counts extra repeats, so 0 plays once, whereas Mix_PlayMusic above
  // takes 1 for a single play; -1 loops forever in both.
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) return 0;  // every channel busy: this one is dropped
  PlayerId id = nextPlayer_++;
  std::lock_guard<std::mutex> lock(finishedMutex_);
  channels_[static_cast<std::size_t>(channel)] = {id, std::move(onEnded)};
  return id;
}

// A stopped sound still gets its end callback: halting fires the channel hook, and the next Pump
// runs it. Id 0, which PlaySound returns when nothing plays, is ignored.
void SdlAudioOutput::StopSound(PlayerId player) {
  if (!open_ || player == 0) return;
  for (std::size_t c = 0; c < channels_.size(); ++c) {
    bool match;
    {
      // Held for the comparison only. Mix_HaltChannel calls OnChannelFinished before it returns,
      // and that hook locks this same mutex, so halting under the lock would deadlock.
      std::lock_guard<std::mutex> lock(finishedMutex_);
      match = channels_[c].player == player;
    }
    if (match) Mix_HaltChannel(static_cast<int>(c));
  }
}

void SdlAudioOutput::StopAllSound() {
  if (open_) Mix_HaltChannel(-1);
}

void SdlAudioOutput::SetMusicVolume(float volume) {
  // Kept even while silent, so the getter returns the chosen value and Open can apply it later.
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (open_) Mix_VolumeMusic(MixVolume(musicVolume_));
}

void SdlAudioOutput::SetSoundVolume(float volume) {
  soundVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (open_) Mix_Volume(-1, MixVolume(soundVolume_));
}

}  // namespace Oxbeam::desktop
