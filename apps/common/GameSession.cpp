// Wiring of the platform back-ends and the scene for one launch; the inputs, the frames and the
// recording of both.
#include "GameSession.h"

#include <algorithm>
#include <exception>
#include <fstream>

#include "DeviceFacts.h"
#include "ProblemReport.h"
#include "ReplayFolder.h"
#include "data/SaveRules.h"
#include "engine/BitCast.h"
#include "engine/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UISystem.h"
#include "platform/FakeClock.h"
#include "platform/FileOffer.h"
#include "platform/LocalAdService.h"
#include "platform/Platform.h"
#include "screens/BackButton.h"
#include "screens/SaveTransfer.h"
#include "screens/SaveTransferUI.h"

namespace Oxbeam {
namespace {
// Frames between the recording's full checks of the store, and between its writes to file.
constexpr long long kCheckFrames = 600;
// kCheckFrames is a multiple of this, and Frame notes the check before it flushes, so a full check
// reaches the file in the frame that made it.
constexpr long long kFlushFrames = 60;

// Clock values are compared and subtracted as bit patterns, so a replay can rebuild the very same
// double with no rounding.
std::uint64_t Bits(double v) {
  return keel::BitCast<std::uint64_t>(v);
}
}  // namespace

// clock and device are kept by reference and handed to Platform at launch, so both must outlive
// the session. The body reads options_ because the parameter has been moved from by then.
GameSession::GameSession(SessionOptions options, FakeClock& clock, DeviceInfo& device)
    : options_(std::move(options)), clock_(clock), device_(device) {
  if (options_.localAds) ads_ = std::make_unique<LocalAdService>(options_.dataDir);
}

// Quit comes first because it still writes the closing note, which needs an open writer. The
// Platform entries are cleared only if they still point at this session, so a service set by
// someone else since then stays.
GameSession::~GameSession() {
  Quit();
  writer_.Close();
  if (&Platform::GetHostFiles() == this) Platform::SetHostFiles(nullptr);
  if (ads_ && &Platform::GetAdService() == ads_.get()) Platform::SetAdService(nullptr);
}

// Does nothing on a running session. SwapSave calls it again after Quit, so it has to work for a
// relaunch as well as for the first start.
bool GameSession::Launch() {
  if (engine_) return true;
  // One save, one game: a second game on the same folder would overwrite the first's progress.
  // A folder that cannot be written is no other game's: the game says so on its screen.
  std::string readOnly;
  if (std::string why; !ClaimSaveFolder(&why)) {
    if (lock_.LastTrouble() != SaveFolderLock::Trouble::ReadOnly) {
      keel::Log::Error("the save folder " + options_.dataDir.string() + " cannot be used: " + why +
                       (lock_.LastTrouble() == SaveFolderLock::Trouble::InUse
                            ? "; close the other game first"
                            : ""));
      return false;
    }
    readOnly = why;
  }
  // On the first launch the writer is not open yet, and the recording's header gives the start
  // instead. Only a relaunch within a recording is noted here, with its clock step ahead of it.
  NoteClock();
  if (writer_.IsOpen()) Note({.kind = ReplayOp::Kind::Launch});
  return StartEngine(readOnly);
}

bool GameSession::StartEngine(const std::string& readOnly) {
  // The services go in before the engine is built and the scene loads. BeginRecording also asks
  // Platform which ad service is in use.
  Platform::SetClock(&clock_);
  Platform::SetDevice(&device_);
  Platform::SetHostFiles(this);
  if (ads_) Platform::SetAdService(ads_.get());
  keel::EngineOptions engineOptions;
  engineOptions.assetRoot = options_.assets;
  // With a read-only folder the engine gets no save file; the store is filled by LoadForReading
  // below and then told to stop writing.
  if (readOnly.empty()) engineOptions.saveFile = SaveFile();
  // Every launch draws a different but repeatable sequence.
  engineOptions.seed = options_.seed + static_cast<std::uint64_t>(launches_);
  keel::Store::Rules rules = SaveRules::Rules();
  // The rule captures this and asks the lock whether the folder is still held, so the engine's
  // store must not outlive the session.
  rules.stillOurs = [this](std::string* why) { return lock_.StillHeld(why); };
  engine_ = std::make_unique<keel::Engine>(engineOptions, std::move(rules));
  // What the save holds is only read (the player's language for the message), never written.
  if (std::string why; !readOnly.empty() && !engine_->GetStore().LoadForReading(SaveFile(), &why))
    keel::Log::Info("the save in the read-only folder cannot be read either: " + why);
  if (!readOnly.empty())
    engine_->GetStore().StopWriting(
        keel::SaveProblem::ReadOnly,
        "the save folder " + options_.dataDir.string() + ": " + readOnly);
  // Counted before BeginRecording, which subtracts 1 to get back the seed just used: with seed 7
  // the first launch uses 7 and the second 8. A launch whose scene fails to load still uses up its
  // number.
  ++launches_;
  // Recording starts before the scene loads, so the header's copy and digest show the save before
  // the scene can change it.
  if (!recordFile_.empty() && !writer_.IsOpen()) BeginRecording();
  // Drops pointer events left over from an earlier run, which were meant for a screen that is
  // gone.
  pointer_ = PointerQueue();
  notedScreen_ = engine_->ScreenSize();
  bool loaded = false;
  try {
    loaded = engine_->LoadScene("Main");
  } catch (const std::exception& e) {
    // A design table that cannot be read ends start-up: the game never runs half-loaded.
    keel::Log::Error(e.what());
    engine_.reset();
    return false;
  }
  if (!loaded) {
    keel::Log::Error("the scene Main could not be loaded from " + options_.assets.string());
    engine_.reset();
    return false;
  }
  // The baseline is taken after loading, so changes made while the scene loads do not count as the
  // first frame's.
  lastDigest_ = engine_->GetStore().Digest();
  frameChangedStore_ = false;
  return true;
}

// The digest is read after Shutdown, to take in what shutting down stores, and before the reset
// destroys the store. A second call finds no engine and does nothing, so the destructor can call
// it freely.
void GameSession::Quit() {
  if (!engine_) return;
  NoteClock();
  engine_->Shutdown();
  quitDigest_ = engine_->GetStore().Digest();
  engine_.reset();
  if (writer_.IsOpen()) {
    Note({.kind = ReplayOp::Kind::Quit, .digest = quitDigest_});
    writer_.Flush();
  }
}

bool GameSession::QuitIfRequested() {
  if (!engine_ || !engine_->QuitRequested()) return false;
  keel::Log::Info("the game ended the app");
  Quit();
  return true;
}

// ---- inputs ----------------------------------------------------------------------------------

void GameSession::Pointer(keel::Vec2 position, bool down, bool touch) {
  // Like the other inputs, this notes the clock, then the event, and only then acts, which keeps
  // the recording in the order things happened. The pointer itself is only queued here; Frame
  // feeds it to the engine.
  if (!engine_) return;
  NoteClock();
  Note({.kind = ReplayOp::Kind::Pointer,
        .x = position.x,
        .y = position.y,
        .down = down,
        .touch = touch});
  pointer_.Push(position, down, touch);
}

void GameSession::Zoom(float steps) {
  if (!engine_ || steps == 0) return;
  NoteClock();
  Note({.kind = ReplayOp::Kind::Zoom, .x = steps});
  pointer_.AddZoom(steps);
}

// Returns whether the key was used. Backspace and Enter need a focused field, but the press is
// recorded even when there is none.
bool GameSession::Key(SessionKey key) {
  if (!engine_) return false;
  NoteClock();
  Note({.kind = ReplayOp::Kind::Key, .key = key});
  keel::InputField* field = engine_->GetUI().FocusedField();
  switch (key) {
    case SessionKey::Back:
      return BackButton::Press();
    case SessionKey::Backspace:
      if (field) field->Backspace();
      return field != nullptr;
    case SessionKey::Enter:
      if (field) field->EndEdit();
      return field != nullptr;
  }
  return false;
}

void GameSession::Text(const std::string& text) {
  if (!engine_ || text.empty()) return;
  NoteClock();
  Note({.kind = ReplayOp::Kind::Text, .text = text});
  if (keel::InputField* field = engine_->GetUI().FocusedField()) field->Type(text);
}

void GameSession::Resize(keel::Vec2 pixels) {
  // Compared with the last size noted or set at launch, so a window that keeps reporting the same
  // size adds nothing to the recording.
  if (!engine_ || (pixels.x == notedScreen_.x && pixels.y == notedScreen_.y)) return;
  NoteClock();
  Note({.kind = ReplayOp::Kind::Resize, .x = pixels.x, .y = pixels.y});
  notedScreen_ = pixels;
  engine_->SetScreenSize(pixels);
}

void GameSession::Drop(const std::string& path) {
  if (!engine_ || path.empty()) return;
  NoteClock();
  // Only the noted path is cut to the limit; the import below gets the whole one.
  Note({.kind = ReplayOp::Kind::Drop, .text = path.substr(0, ReplayLimits::kTextBytes)});
  SaveTransferUI::OfferImport(path);
}

// Replaces the save between two runs of the engine. Quit must come before InstallSave so that the
// running store is gone when the file is exchanged. The game is launched again whether or not the
// install worked, and if that launch fails the session is left without an engine.
void GameSession::SwapSave(std::filesystem::path file) {
  std::filesystem::path kept = SaveTransfer::KeptSave();
  // Silences Note and NoteClock until the end, so the recording does not show this inner quit and
  // launch as ones the player made.
  swapping_ = true;
  Quit();
  std::string why;
  if (keel::Store::InstallSave(SaveFile(), file, kept, &why))
    keel::Log::Info("存档已导入,原存档保存在 " + kept.string());
  else
    keel::Log::Error("存档导入失败:" + why + ";原存档保持原样");
  std::error_code ec;
  std::filesystem::remove(file, ec);
  Launch();
  swapping_ = false;
}

void GameSession::SetPaused(bool paused) {
  if (!engine_) return;
  NoteClock();
  Note({.kind = ReplayOp::Kind::Pause, .down = paused});
  engine_->SetPaused(paused);
}

// Runs one frame and returns true when the game asked to end. Queued input is fed before Tick so
// that this frame sees it, and the digest is taken after Tick so that it covers what the frame
// stored.
bool GameSession::Frame(double dt) {
  if (!engine_) return false;
  NoteClock();
  pointer_.Feed(engine_->GetInput());
  engine_->Tick(dt);
  ++frames_;
  std::uint64_t digest = engine_->GetStore().Digest();
  frameChangedStore_ = digest != lastDigest_;
  lastDigest_ = digest;
  if (writer_.IsOpen()) {
    // Each frame carries only the low byte of the digest, so 0x1234 is noted as 0x34. A replay can
    // notice a difference early, and the full digest follows every kCheckFrames frames.
    Note({.kind = ReplayOp::Kind::Frame,
          .seconds = dt,
          .digestChanged = frameChangedStore_,
          .digestByte = static_cast<std::uint8_t>(digest & 0xff)});
    if (frames_ % kCheckFrames == 0) Note({.kind = ReplayOp::Kind::Check, .digest = digest});
    if (frames_ % kFlushFrames == 0) writer_.Flush();
  }
  // The swap waits until the frame is noted, since it destroys the engine that ran it. If the
  // relaunch fails, QuitIfRequested finds no engine and returns false.
  if (engine_->SaveSwap()) SwapSave(std::filesystem::path(*engine_->SaveSwap()));
  bool ended = QuitIfRequested();
  // The frame's note already holds dt, so the bits are brought up to date here. Otherwise the next
  // NoteClock would record the same step a second time.
  clock_.Advance(dt);
  notedClockBits_ = Bits(clock_.Seconds());
  return ended;
}

// ---- recording -------------------------------------------------------------------------------

void GameSession::RecordTo(const std::filesystem::path& file) {
  recordFile_ = file;
}

void GameSession::BeginRecording() {
  keel::Store& store = engine_->GetStore();
  ReplayHeader header;
  header.gameVersion = OXBEAM_VERSION;
  header.frontEnd = options_.frontEnd;
  header.started = Clock::Format(clock_.Now());
  // launches_ has already been raised for this launch, hence the 1 taken off.
  header.seed = options_.seed + static_cast<std::uint64_t>(launches_ - 1);
  header.clockSeconds = clock_.Seconds();
  header.adService = dynamic_cast<LocalAdService*>(&Platform::GetAdService()) ? "local" : "test";
  header.device = DescribeDevice(device_);
  header.saveDigest = store.Digest();
  // The save as the launch found it, copied by the database itself.
  std::filesystem::path copy = recordFile_;
  // Appends to the whole name, so "a.rec" gives "a.rec.save" beside the recording. The copy is
  // deleted once its bytes are in the header.
  copy += ".save";
  std::string why;
  // A store that is not open leaves header.save empty without a warning; only a failed copy is
  // reported.
  if (store.IsOpen() && store.CopyTo(copy, &why)) {
    std::ifstream in(copy, std::ios::binary);
    header.save.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else if (store.IsOpen()) {
    keel::Log::Warning("the replay holds no copy of the save: " + why);
  }
  std::error_code ec;
  std::filesystem::remove(copy, ec);
  if (!writer_.Open(recordFile_, header, &why)) {
    keel::Log::Warning("this session is not recorded: " + why);
    // Forgetting the file keeps later launches from trying to record to it again.
    recordFile_.clear();
    return;
  }
  // Matches the clock value in the header, from which the first recorded step counts.
  notedClockBits_ = Bits(clock_.Seconds());
}

// Records clock changes that no frame accounts for, as the difference between bit patterns. Going
// from 1.0 to 1.5 gives a step of 2251799813685248. A clock set back wraps in the unsigned
// subtraction and comes out negative after the cast, and adding it again modulo 2^64 restores the
// exact value.
void GameSession::NoteClock() {
  if (!writer_.IsOpen() || swapping_) return;
  std::uint64_t bits = Bits(clock_.Seconds());
  if (bits == notedClockBits_) return;
  Note({.kind = ReplayOp::Kind::Clock,
        .clockStep = static_cast<std::int64_t>(bits - notedClockBits_)});
  notedClockBits_ = bits;
}

void GameSession::Note(const ReplayOp& op) {
  if (writer_.IsOpen() && !swapping_) writer_.Write(op);
}

void GameSession::NoteScriptChange(const std::string& line) {
  if (!writer_.IsOpen()) return;
  NoteClock();
  Note({.kind = ReplayOp::Kind::Script, .text = line});
}

std::optional<std::string> GameSession::ReadPlayerFile(const std::filesystem::path& file,
                                                       std::size_t maxBytes) {
  // A replay takes the recorded answers in order and does not compare file names, so reads must
  // come in the same sequence as in the recording. found tells a missing file from an empty one.
  if (replaying_) {
    if (outsideFiles_.empty()) {
      keel::Log::Warning("the replay holds no file for " + file.string());
      return std::nullopt;
    }
    ReplayOp op = std::move(outsideFiles_.front());
    outsideFiles_.pop_front();
    if (!op.found) return std::nullopt;
    // A member of a local is not moved on return by itself; without the move the bytes would be
    // copied.
    return std::move(op.bytes);
  }
  PlainHostFiles plain;
  // The smaller limit applies even when nothing is recorded, so a file gives the same result
  // either way and fits in one note.
  std::optional<std::string> bytes =
      plain.ReadPlayerFile(file, std::min(maxBytes, ReplayLimits::kFileOpBytes));
  NoteClock();
  Note({.kind = ReplayOp::Kind::File,
        .found = bytes.has_value(),
        .text = file.string().substr(0, ReplayLimits::kTextBytes),
        .bytes = bytes.value_or("")});
  return bytes;
}

std::optional<std::filesystem::path> GameSession::WriteProblemReport(std::string* why) {
  // Brings the recording on disk up to date before the report is written.
  writer_.Flush();
  std::optional<std::filesystem::path> file = ProblemReport::Write(*this, why);
  // The page downloads it; a replay hands nothing over.
  if (file && !replaying_) Platform::GetFileOffer().Offer(*file, file->filename().string());
  return file;
}

// A replay opens no chooser: what was chosen arrives as its drop.
bool GameSession::ChooseImport() {
  // The answer says whether there is a chooser, and it is the same in a replay, so the game takes
  // the same path there.
  if (!choose_) return false;
  if (!replaying_) choose_();
  return true;
}

void GameSession::DeleteRecords() {
  if (replaying_) return;
  std::error_code ec;
  // The path is taken before Close, as it is needed afterwards to remove the file and find its
  // folder.
  std::filesystem::path current = writer_.Path();
  int gone = 0;
  if (writer_.IsOpen()) {
    writer_.Close();
    gone += std::filesystem::remove(current, ec) ? 1 : 0;
  }
  std::vector<std::filesystem::path> files = ReplayFolder::Latest(options_.dataDir);
  // Latest takes the folder that holds the recordings folder, hence the two steps up: for "m/r/a"
  // it is given "m".
  if (!current.empty() && current.parent_path() != ReplayFolder::Of(options_.dataDir)) {
    // The page keeps its recordings in memory, not in the save folder.
    for (const std::filesystem::path& p : ReplayFolder::Latest(current.parent_path().parent_path()))
      files.push_back(p);
  }
  // A folder that cannot be opened sets ec and gives an empty loop instead of an exception.
  for (const std::filesystem::path& folder : {options_.dataDir, options_.reportDir})
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
      if (ProblemReport::IsReport(entry.path())) files.push_back(entry.path());
  // A file listed twice, as when both folders are the same, counts once, because the second remove
  // finds nothing and returns false.
  for (const std::filesystem::path& p : files) gone += std::filesystem::remove(p, ec) ? 1 : 0;
  keel::Log::Info("已删除录像和问题报告:" + std::to_string(gone) + " 个文件");
}

}  // namespace Oxbeam
