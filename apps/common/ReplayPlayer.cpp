// The replay's loop: one recorded operation at a time onto the scratch session.
#include "ReplayPlayer.h"

#include <cstdio>
#include <fstream>

#include "DeviceFacts.h"
#include "ScriptEngine.h"
#include "engine/BitCast.h"
#include "engine/Log.h"

namespace Oxbeam {
namespace {
// Plays a recording back on a scratch session and judges whether the game ends up with the same
// save. Start sets up the folder, clock and session and has to succeed before PlayTo, which feeds
// operations to Apply one by one. Apply compares digests as it goes, and the first mismatch stops
// the playing through Diverge. Verdict turns the shared counters and flags into a JSON report.
std::string Hex(std::uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}
}  // namespace

ReplayPlayer::ReplayPlayer(ReplayReader reader, std::filesystem::path assets,
                           std::filesystem::path folder)
    : reader_(std::move(reader)), assets_(std::move(assets)), folder_(std::move(folder)) {}

ReplayPlayer::~ReplayPlayer() {
  // The script engine was built on a reference to the session, so it goes first.
  script_.reset();
  if (session_) session_->Quit();
  session_.reset();
}

bool ReplayPlayer::Start(std::string* error) {
  const ReplayHeader& h = reader_.Header();
  std::string why;
  if (!ReadDevice(h.device, &device_, &why)) {
    *error = "the replay's device facts are unusable: " + why;
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  // An existing save is refused rather than overwritten, so a folder that already holds a copy
  // from an earlier replay cannot be used again.
  if (std::filesystem::exists(folder_ / "save.db", ec)) {
    *error = "the replay plays on a scratch copy of its save, and " + folder_.string() +
             " already holds a save";
    return false;
  }
  if (!h.save.empty()) {
    std::ofstream out(folder_ / "save.db", std::ios::binary);
    out.write(h.save.data(), static_cast<std::streamsize>(h.save.size()));
    if (!out) {
      *error = "cannot write the scratch save in " + folder_.string();
      return false;
    }
  }
  // The clock takes the recorded count before the session is built on it, so the launch already
  // sees the recorded time.
  clock_.SetSeconds(h.clockSeconds);
  // The advertisements play on the service the session played them on.
  session_ = std::make_unique<GameSession>(
      SessionOptions{assets_, folder_, h.seed, h.adService == "local"}, clock_, device_);
  session_->replaying_ = true;
  script_ = std::make_unique<ScriptEngine>(*session_, &clock_, 1.0 / 60);
  if (!session_->Launch()) {
    *error = "the game does not start on the replay's save (the log says why)";
    return false;
  }
  return true;
}

// A negative frame plays to the end. Otherwise playing stops as soon as that many frames have run,
// so a Check or Quit recorded right after frame 10 waits, after PlayTo(10), for the next call that
// goes further. A frame already passed does nothing.
void ReplayPlayer::PlayTo(long long frame) {
  ReplayOp op;
  while (!finished_ && (frame < 0 || played_ < frame)) {
    if (!reader_.Next(&op)) {
      finished_ = true;
      break;
    }
    Apply(op);
  }
}

void ReplayPlayer::Apply(const ReplayOp& op) {
  using K = ReplayOp::Kind;
  GameSession& s = *session_;
  switch (op.kind) {
    case K::Frame:
      s.Frame(op.seconds);
      ++played_;
      // A frame record carries just the low byte of the digest: one ending in 3a7f is compared as
      // 7f. The full 64 bits are compared at Check and Quit.
      if (s.FrameChangedStore() != op.digestChanged)
        Diverge(op.digestChanged ? "the recorded frame changed the save, the replayed one did not"
                                 : "the replayed frame changed the save, the recorded one did not");
      else if (op.digestChanged && (s.FrameDigest() & 0xff) != op.digestByte)
        Diverge("the save after the frame differs from the recorded one");
      break;
    case K::Check:
      ++checks_;
      if (s.FrameDigest() != op.digest)
        Diverge("the save's digest " + Hex(s.FrameDigest()) + " differs from the recorded " +
                Hex(op.digest));
      break;
    case K::Clock:
      // The step is added to the bit pattern of the double, not to its seconds, so the result is
      // exact to the last bit. A step of 1 from 1.0 gives the next double above it; a negative
      // step works through unsigned wraparound.
      clock_.SetSeconds(keel::BitCast<double>(keel::BitCast<std::uint64_t>(clock_.Seconds()) +
                                              static_cast<std::uint64_t>(op.clockStep)));
      break;
    case K::Pointer:
      s.Pointer({op.x, op.y}, op.down, op.touch);
      break;
    case K::Zoom:
      s.Zoom(op.x);
      break;
    case K::Key:
      s.Key(op.key);
      break;
    case K::Text:
      s.Text(op.text);
      break;
    case K::Resize:
      s.Resize({op.x, op.y});
      break;
    case K::Pause:
      s.SetPaused(op.down);
      break;
    case K::Launch:
      if (!s.Launch()) Diverge("the game did not start again");
      break;
    case K::Quit:
      // A frame that ended the app has quit it already.
      if (s.Running()) s.Quit();
      // Both digests are kept before the comparison, so Verdict can report the recorded one even
      // when they differ.
      recordedQuit_ = op.digest;
      replayedQuit_ = s.QuitDigest();
      if (op.digest != s.QuitDigest())
        Diverge("the save at the quit (" + Hex(s.QuitDigest()) + ") differs from the recorded " +
                Hex(op.digest));
      break;
    case K::Script:
      // A line that returns no answer passes; an answer without "ok" counts as refused.
      if (std::optional<keel::Json> answer = script_->Execute(op.text);
          answer && !answer->value("ok", false))
        Diverge("the recorded script line \"" + op.text +
                "\" is refused here: " + answer->value("error", std::string()));
      break;
    case K::File:
      s.QueueOutsideFile(op);
      break;
    case K::Drop:
      s.Drop(op.text);
      break;
  }
}

void ReplayPlayer::Diverge(const std::string& what) {
  // The first difference is the one kept, since later ones may merely follow from it.
  if (divergedAt_) return;
  divergedAt_ = played_;
  divergence_ = what;
  finished_ = true;
}

keel::Json ReplayPlayer::Verdict() const {
  const ReplayHeader& h = reader_.Header();
  keel::Json v = {{"frames", played_},      {"recordedFrames", reader_.Frames()},
                  {"checks", checks_},      {"recorded", h.started},
                  {"frontEnd", h.frontEnd}, {"gameVersion", h.gameVersion}};
  // Zero before Start has made a session, the last frame's digest while the game runs, the quit's
  // digest afterwards.
  std::uint64_t digest =
      session_ ? (session_->Running() ? session_->FrameDigest() : session_->QuitDigest()) : 0;
  v["digest"] = Hex(digest);
  v["recordedDigest"] = recordedQuit_ ? keel::Json(Hex(*recordedQuit_)) : keel::Json(nullptr);
  // Divergence is tested first because it also sets finished_, and would otherwise be reported as
  // a completed replay.
  if (divergedAt_) {
    v["reproduced"] = false;
    v["divergedAt"] = *divergedAt_;
    v["message"] =
        "the replay went another way at frame " + std::to_string(*divergedAt_) + ": " + divergence_;
  } else if (!finished_) {
    v["reproduced"] = true;
    v["message"] = "the replay agrees with the recording up to frame " + std::to_string(played_);
  } else if (reader_.EndsWithoutQuit()) {
    // Null stands apart from true and false: nothing disagreed, but the end could not be compared.
    v["reproduced"] = nullptr;
    v["message"] = "played to the last recorded frame (" + std::to_string(played_) +
                   "); the session did not quit (it was killed), so there is no final digest to "
                   "compare; every frame's save agreed";
  } else {
    v["reproduced"] = true;
    v["message"] = "the replay reproduced the session: equal digests at the quit";
  }
  if (h.gameVersion != OXBEAM_VERSION)
    v["warning"] = "recorded with version " + h.gameVersion + ", played with " OXBEAM_VERSION;
  return v;
}

}  // namespace Oxbeam
