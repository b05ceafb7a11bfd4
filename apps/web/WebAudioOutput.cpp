// The page's side keeps one AudioContext with a gain for music and one for sounds, every file
// decoded once at start; finished players are queued there and collected by Pump.
#include "WebAudioOutput.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

// clang-format off
EM_JS(void, oxbeam_audio_start, (), {
  const Context = window.AudioContext || window.webkitAudioContext;
  const a = {context: null, buffers: {}, players: {}, ended: [], music: null, unlocked: false,
             hidden: false};
  Module.oxbeamAudio = a;
  if (!Context) return;
  a.context = new Context();
  a.musicGain = a.context.createGain();
  a.soundGain = a.context.createGain();
  a.musicGain.connect(a.context.destination);
  a.soundGain.connect(a.context.destination);
  let names = [];
  try { names = FS.readdir("/assets/Audio"); } catch (e) {}
  for (const file of names) {
    // Sounds are looked up by file name without the extension: "click.wav" is kept under "click".
    // Other files in the folder are passed over.
    if (!file.endsWith(".wav")) continue;
    const bytes = FS.readFile("/assets/Audio/" + file);
    // decodeAudioData takes over the buffer it is given, so it gets a copy of just this file's
    // bytes. Decoding ends later, and until then a.source finds no buffer under the name and
    // returns null.
    a.context.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length))
        .then(b => { a.buffers[file.slice(0, -4)] = b; },
              () => console.warn("audio: cannot decode " + file));
  }
  a.running = () => a.context && a.context.state === "running";
  a.source = (name, loop, gain, onEnded) => {
    const buffer = a.buffers[name];
    if (!buffer) return null;
    const source = a.context.createBufferSource();
    source.buffer = buffer;
    source.loop = loop;
    source.connect(gain);
    source.onended = onEnded;
    source.start();
    return source;
  };
});

// Only the first call has an effect. If the tab is hidden at that moment the permission is just
// noted, and oxbeam_audio_hidden resumes the context when the tab is shown.
EM_JS(void, oxbeam_audio_unlock, (), {
  const a = Module.oxbeamAudio;
  if (!a.context || a.unlocked) return;
  a.unlocked = true;
  if (!a.hidden) a.context.resume();
});

// Showing the tab resumes the context only after an unlock, so a page nobody has touched stays
// suspended. The flag is stored even without a context.
EM_JS(void, oxbeam_audio_hidden, (int hidden), {
  const a = Module.oxbeamAudio;
  a.hidden = hidden !== 0;
  if (!a.context) return;
  if (a.hidden) a.context.suspend(); else if (a.unlocked) a.context.resume();
});

// A sound that cannot be heard now (no audio yet, an unknown name) ends at once.
EM_JS(void, oxbeam_audio_sound, (int player, const char* name, int loop), {
  const a = Module.oxbeamAudio;
  const source = a.running() ? a.source(UTF8ToString(name), loop !== 0, a.soundGain, () => {
    delete a.players[player];
    a.ended.push(player);
  }) : null;
  if (source) a.players[player] = source; else if (!loop) a.ended.push(player);
});

// onended is cleared before stop(), which would otherwise fire it and queue the player as
// finished. A player that has ended or never started has no source here and is ignored.
EM_JS(void, oxbeam_audio_stop_sound, (int player), {
  const a = Module.oxbeamAudio;
  const source = a.players[player];
  if (!source) return;
  source.onended = null;
  delete a.players[player];
  source.stop();
});

// The music starts as soon as its file is decoded and the page may sound.
EM_JS(void, oxbeam_audio_music, (const char* utf8, int loop), {
  const a = Module.oxbeamAudio;
  if (!a.context) return;
  const name = UTF8ToString(utf8);
  if (a.music) { a.music.onended = null; a.music.stop(); a.music = null; }
  a.musicName = name;
  const tryStart = () => {
    if (a.musicName !== name) return;
    const source = a.source(name, loop !== 0, a.musicGain, () => { a.music = null; a.ended.push(0); });
    if (source) a.music = source; else setTimeout(tryStart, 200);
  };
  tryStart();
});

// Clearing musicName also ends a pending retry: tryStart compares it with its own name and gives
// up when they differ.
EM_JS(void, oxbeam_audio_stop_music, (), {
  const a = Module.oxbeamAudio;
  a.musicName = null;
  if (a.music) { a.music.onended = null; a.music.stop(); a.music = null; }
});

// Pausing turns the music's gain to 0 and leaves the source running. Resuming puts back the last
// volume set, or 1 when none has been.
EM_JS(void, oxbeam_audio_pause_music, (int paused), {
  const a = Module.oxbeamAudio;
  if (a.musicGain) a.musicGain.gain.value = paused ? 0 : a.musicVolume === undefined ? 1 : a.musicVolume;
  a.musicPaused = paused !== 0;
});

// While the music is paused a new volume is remembered but not applied: set to 0.5 during a pause,
// the gain stays 0 and becomes 0.5 on resume.
EM_JS(void, oxbeam_audio_volumes, (double music, double sound), {
  const a = Module.oxbeamAudio;
  a.musicVolume = music;
  if (!a.context) return;
  a.musicGain.gain.value = a.musicPaused ? 0 : music;
  a.soundGain.gain.value = sound;
});

// The next finished player (0 for the music), -1 when none.
EM_JS(int, oxbeam_audio_next_ended, (), {
  const a = Module.oxbeamAudio;
  return a.ended.length ? a.ended.shift() : -1;
});
// clang-format on

namespace Oxbeam::web {

// The other calls read the state object this creates on the page, so it has to run before them.
WebAudioOutput::WebAudioOutput() {
  oxbeam_audio_start();
}

// Has to be called from within an input event's handling, since browsers tie the permission to
// sound to the player's gesture.
void WebAudioOutput::Unlock() {
  oxbeam_audio_unlock();
}

void WebAudioOutput::Suspend() {
  oxbeam_audio_hidden(1);
}

void WebAudioOutput::Resume() {
  oxbeam_audio_hidden(0);
}

// The page only queues numbers; the callbacks run here, inside the game's frame. An end that a
// callback causes while this loop runs is collected in the same call.
void WebAudioOutput::Pump() {
  for (int player = oxbeam_audio_next_ended(); player >= 0; player = oxbeam_audio_next_ended()) {
    std::function<void()> done;
    if (player == 0) {
      // The callback is moved out and its slot emptied before it runs, so it may start the next
      // music or sound without its new entry being overwritten or erased.
      done = std::move(musicEnded_);
      musicEnded_ = nullptr;
    } else if (auto it = playing_.find(player); it != playing_.end()) {
      done = std::move(it->second);
      playing_.erase(it);
    }
    // Empty when the player was stopped after its end was queued, or when no callback was given.
    if (done) done();
  }
}

// The callback of music being replaced is dropped without running. onBegan runs before this
// returns, even if the page is still waiting for the file to be decoded.
void WebAudioOutput::PlayMusic(const std::string& name, bool loop, std::function<void()> onBegan,
                               std::function<void()> onEnded) {
  musicEnded_ = std::move(onEnded);
  oxbeam_audio_music(name.c_str(), loop ? 1 : 0);
  if (onBegan) onBegan();
}

// With the callback gone, an end of the music already waiting in the queue does nothing when Pump
// reaches it.
void WebAudioOutput::StopMusic() {
  musicEnded_ = nullptr;
  oxbeam_audio_stop_music();
}

void WebAudioOutput::PauseMusic() {
  oxbeam_audio_pause_music(1);
}

void WebAudioOutput::ResumeMusic() {
  oxbeam_audio_pause_music(0);
}

// Numbers start at 1 because the queue uses 0 for the music. The callback is stored before the
// page is asked, as the page may queue the end within that call; it still runs only from Pump,
// after the caller has the number.
AudioOutput::PlayerId WebAudioOutput::PlaySound(const std::string& name, bool loop,
                                                std::function<void()> onEnded) {
  PlayerId player = nextPlayer_++;
  playing_[player] = std::move(onEnded);
  oxbeam_audio_sound(player, name.c_str(), loop ? 1 : 0);
  return player;
}

// A stopped sound never runs its end callback: the entry goes first, so a queued end finds
// nothing.
void WebAudioOutput::StopSound(PlayerId player) {
  playing_.erase(player);
  oxbeam_audio_stop_sound(player);
}

void WebAudioOutput::StopAllSound() {
  // Stopping on the page does not touch playing_, so the loop can walk it and clear it afterwards.
  for (const auto& [player, done] : playing_) oxbeam_audio_stop_sound(player);
  playing_.clear();
}

// Kept within 0 to 1, so 1.4 is stored and read back as 1. The page sets both gains in one call,
// so the unchanged sound volume goes along.
void WebAudioOutput::SetMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  oxbeam_audio_volumes(musicVolume_, soundVolume_);
}

void WebAudioOutput::SetSoundVolume(float volume) {
  soundVolume_ = std::clamp(volume, 0.0f, 1.0f);
  oxbeam_audio_volumes(musicVolume_, soundVolume_);
}

}  // namespace Oxbeam::web
