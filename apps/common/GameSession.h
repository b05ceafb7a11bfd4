// One run of the game on a save: launch (engine, back-ends, the scene), the inputs and frames
// that reach it, and quit; with a recording of all of it when asked.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "PointerQueue.h"
#include "ReplayFile.h"
#include "SaveFolderLock.h"
#include "engine/Engine.h"
#include "platform/HostFiles.h"
#include "platform/LocalAdService.h"

namespace Oxbeam {

class DeviceInfo;
class FakeClock;

struct SessionOptions {
  std::filesystem::path assets;
  std::filesystem::path dataDir;  // the save lives in dataDir/save.db
  std::uint64_t seed = 1;
  // The advertising service a player gets: the in-game advertisement screen and the analytics
  // file in the save folder. Tests that script their own service leave it off.
  bool localAds = false;
  // Where files for the player go (exported saves); empty: the save folder.
  std::filesystem::path playerDir{};
  // Where problem reports go; empty: the save folder.
  std::filesystem::path reportDir{};
  // The program, as recordings and problem reports name it ("desktop", "headless", "web").
  std::string frontEnd = "headless";
};

// The session is also the game's way to the player's files: what it reads is recorded, and a
// replay hands back what was read.
class GameSession : public HostFiles {
 public:
  // clock: the wall clock the game sees. It moves on by each frame's step after the frame; a
  // front-end may move it further (time away, a clock set), and a recording notes each such move.
  GameSession(SessionOptions options, FakeClock& clock, DeviceInfo& device);
  ~GameSession() override;

  // Starts a new instance of the game on the same save; false (with the error logged) if the
  // save folder is in use by another game, or the scene or a design table cannot be loaded.
  // The session holds the folder from its first launch on until it is destroyed.
  bool Launch();
  // Takes the save folder for this session (Launch does it too); false with the reason when
  // another game holds it.
  bool ClaimSaveFolder(std::string* why) { return lock_.Acquire(options_.dataDir, why); }
  SaveFolderLock::Trouble LockTrouble() const { return lock_.LastTrouble(); }
  // Ends the app: store flushed, scene destroyed.
  void Quit();
  // Ends the app if the game asked for it during the last frame; true when it did.
  bool QuitIfRequested();
  bool Running() const { return engine_ != nullptr; }
  keel::Engine* GetEngine() const { return engine_.get(); }
  std::filesystem::path SaveFile() const { return options_.dataDir / "save.db"; }
  const SessionOptions& Options() const { return options_; }
  int Launches() const { return launches_; }
  // The session's own advertising service (localAds), else nothing.
  LocalAdService* Ads() const { return ads_.get(); }
  FakeClock& GetClock() { return clock_; }
  // The digest of the store as the last quit left it (0 before any quit).
  std::uint64_t QuitDigest() const { return quitDigest_; }
  // Frames run since the session was made, over every launch.
  long long FramesRun() const { return frames_; }
  // The store's digest after the last frame (or launch), and whether that frame changed it.
  std::uint64_t FrameDigest() const { return lastDigest_; }
  bool FrameChangedStore() const { return frameChangedStore_; }

  // What reaches the game from outside, in the order it happens: the pointer (pixels from the
  // bottom-left corner), wheel or pinch zoom, keys, text for the focused field, the drawable
  // size, the app going to the background and back.
  void Pointer(keel::Vec2 position, bool down, bool touch);
  // Whether the newest pointer state (given to the game or waiting) is pressed.
  bool PointerDown() const { return pointer_.Down(); }
  void Zoom(float steps);
  // Whether the key did something (the back button closes a window or asks to quit).
  bool Key(SessionKey key);
  void Text(const std::string& text);
  void Resize(keel::Vec2 pixels);
  void SetPaused(bool paused);
  // A file dropped on the window: the game offers to import it.
  void Drop(const std::string& path);
  // One frame of dt seconds: the inputs since the last frame reach the engine, the game runs,
  // ends the app if it asked to; then the clock moves on by dt. True when the game ended the app.
  bool Frame(double dt);

  // Recording: from the next launch on, everything above goes to file, with a copy of the save
  // as the launch found it.
  void RecordTo(const std::filesystem::path& file);
  bool Recording() const { return writer_.IsOpen(); }
  const std::filesystem::path& RecordingPath() const { return writer_.Path(); }
  // Puts what the recording holds on file now (a problem report reads it).
  void FlushRecording() { writer_.Flush(); }
  // A change a script made outside the inputs (a stored value, the next advertisement's
  // outcome, the camera): the recording keeps the script line, which a replay runs again.
  void NoteScriptChange(const std::string& line);
  // HostFiles: a file the player names (a save to import) is read here; a recording keeps its
  // bytes, and a replay is given them back in place of the file.
  std::optional<std::string> ReadPlayerFile(const std::filesystem::path& file,
                                            std::size_t maxBytes) override;
  std::filesystem::path PlayerFolder() override { return options_.playerDir; }
  std::optional<std::filesystem::path> WriteProblemReport(std::string* why) override;
  // The recordings (this session's too, which stops) and the problem reports in the save folder;
  // a replay deletes nothing.
  void DeleteRecords() override;
  bool ChooseImport() override;
  // How this front-end lets the player choose a file (the page's file chooser); without it, a
  // path is typed or a file dropped on the window.
  void ChooseFilesWith(std::function<void()> choose) { choose_ = std::move(choose); }
  // The answers a replay gives to the game's next reads of the player's files, in order.
  void QueueOutsideFile(const ReplayOp& op) { outsideFiles_.push_back(op); }

 private:
  // readOnly: why the save folder cannot be written (empty when it can).
  bool StartEngine(const std::string& readOnly);
  // A move of the clock since the last note goes into the recording.
  void NoteClock();
  void Note(const ReplayOp& op);
  void BeginRecording();
  // An import asked for during the frame: the game ends, the new save takes the old one's place
  // (kept beside) and the game starts again, all inside the frame.
  // (The file is taken by value: the engine that asked goes away first.)
  void SwapSave(std::filesystem::path file);

  SessionOptions options_;
  FakeClock& clock_;
  DeviceInfo& device_;
  SaveFolderLock lock_;
  std::unique_ptr<LocalAdService> ads_;
  std::unique_ptr<keel::Engine> engine_;
  PointerQueue pointer_;
  int launches_ = 0;
  long long frames_ = 0;
  std::uint64_t quitDigest_ = 0;
  // Recording.
  std::filesystem::path recordFile_;
  bool swapping_ = false;
  std::function<void()> choose_;  // the quit and launch of an import are part of its frame
  ReplayWriter writer_;
  std::uint64_t notedClockBits_ = 0;
  std::uint64_t lastDigest_ = 0;
  bool frameChangedStore_ = false;
  keel::Vec2 notedScreen_{0, 0};
  bool replaying_ = false;
  std::deque<ReplayOp> outsideFiles_;
  friend class ReplayPlayer;
};

}  // namespace Oxbeam
