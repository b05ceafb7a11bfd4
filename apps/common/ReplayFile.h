// A recorded play session on file: what it started from (the save, the seed, the clock, the
// device) and everything that reached the game from outside, frame by frame, in order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"

namespace Oxbeam {

// The keys a front-end passes on: Esc is the phone's back button; the other two edit the text
// field that has the focus.
enum class SessionKey : std::uint8_t { Back, Backspace, Enter };

// What a recording starts from.
struct ReplayHeader {
  std::string gameVersion;
  std::string frontEnd;  // "desktop", "headless"
  std::string started;   // the wall clock at launch, "YYYY-MM-DD HH:MM:SS"
  std::uint64_t seed = 1;
  double clockSeconds = 0;                   // the session clock's own count at launch, bit for bit
  std::string adService = "test";            // "local": the desktop's in-game advertisement screen
  keel::Json device = keel::Json::object();  // the device facts the game asked for
  std::uint64_t saveDigest = 0;              // the store as it was opened, before the game ran
  std::string save;  // a copy of the save file as it stood at launch (empty: none)
};

// One thing that reached the game, or one check of what the game made of it.
struct ReplayOp {
  enum class Kind : std::uint8_t {
    Frame,    // seconds; digestChanged and digestByte: the store after the frame
    Clock,    // clockStep: the session clock moved outside the frames (bits of its count)
    Pointer,  // x, y (pixels from the bottom-left), down, touch
    Zoom,     // x: steps (wheel or pinch)
    Key,      // key
    Text,     // text typed into the focused field
    Resize,   // x, y: the drawable size in pixels
    Pause,    // down: to the background (true) or back
    Launch,   // the app starts again on the same save
    Quit,     // digest: the store when the app ended
    Script,   // text: a script line that changed something outside the inputs
    File,     // text: a file the game read from outside; found, bytes
    Check,    // digest: the store after the last frame
    Drop,     // text: a file dropped on the window
  };
  Kind kind = Kind::Frame;
  double seconds = 0;
  bool digestChanged = false;
  std::uint8_t digestByte = 0;
  std::int64_t clockStep = 0;
  float x = 0, y = 0;
  bool down = false, touch = false;
  SessionKey key = SessionKey::Back;
  std::uint64_t digest = 0;
  bool found = false;
  std::string text{}, bytes{};
};

// Limits a reader holds a file to; a file beyond them is refused.
struct ReplayLimits {
  static constexpr std::size_t kFileBytes = 64u << 20;
  static constexpr std::size_t kHeaderBytes = 64u << 10;
  static constexpr std::size_t kSaveBytes = 48u << 20;
  static constexpr std::size_t kTextBytes = 4096;
  static constexpr std::size_t kFileOpBytes = 48u << 20;
  static constexpr double kFrameSeconds = 3600;  // the longest frame
  static constexpr float kCoordinate = 1e5f;     // pointer and screen sizes, in pixels
};

// Appends a recording. Operations collect in memory and go to the file as checked chunks
// (each with its length and checksum), so a session killed at any moment leaves a file that
// reads up to its last whole chunk.
class ReplayWriter {
 public:
  ReplayWriter() = default;
  ReplayWriter(const ReplayWriter&) = delete;
  ReplayWriter& operator=(const ReplayWriter&) = delete;
  ~ReplayWriter() { Close(); }

  // Creates the file (replacing one of that name) with the header; false with the reason.
  bool Open(const std::filesystem::path& file, const ReplayHeader& header, std::string* error);
  bool IsOpen() const { return out_.is_open(); }
  void Write(const ReplayOp& op);
  // Puts what has collected on file as one chunk.
  void Flush();
  void Close();
  const std::filesystem::path& Path() const { return path_; }
  // The whole recording as bytes, for a writer without a file (Open with an empty path).
  static std::string Encode(const ReplayHeader& header, const std::vector<ReplayOp>& ops);

 private:
  static std::string HeaderBytes(const ReplayHeader& header);
  static void Append(std::string& out, const ReplayOp& op, double* lastSeconds);
  static std::string Chunk(const std::string& body);

  std::ofstream out_;
  std::filesystem::path path_;
  std::string pending_;
  double lastSeconds_ = -1;
  bool failed_ = false;
};

// Reads a recording, checked whole before anything is played: every chunk's checksum, every
// operation's values within bounds, a clock that stays within the years the game keeps, no
// frame while the app is closed. A file cut short after its last whole chunk (a session that
// was killed) reads up to there.
class ReplayReader {
 public:
  // False with a reason a player can read.
  bool Open(const std::filesystem::path& file, std::string* error);
  // A fuzzer's mutations almost never keep a checksum right; without the checks its inputs
  // reach the operations behind them.
  void IgnoreChecksums() { checksums_ = false; }
  bool Parse(std::string bytes, std::string* error);

  const ReplayHeader& Header() const { return header_; }
  long long Frames() const { return frames_; }
  // The file ends before the session's last quit (it was killed, or is still being written).
  bool EndsWithoutQuit() const { return !endsWithQuit_; }
  // A last chunk was cut short.
  bool CutShort() const { return cutShort_; }
  // Where each chunk's body lies in the file: offset and length.
  const std::vector<std::pair<std::size_t, std::size_t>>& Chunks() const { return chunks_; }

  // The operations one at a time, from the first; false after the last.
  void Rewind();
  bool Next(ReplayOp* op);

 private:
  bool ReadHeader(std::string* error);
  bool Check(std::string* error);
  // Decodes the operation at pos of the chunk; false with the reason when it is malformed.
  bool Decode(std::string_view chunk, std::size_t* pos, ReplayOp* op, std::string* error);

  std::string bytes_;
  ReplayHeader header_;
  std::vector<std::pair<std::size_t, std::size_t>> chunks_;  // offset and length of each body
  long long frames_ = 0;
  bool endsWithQuit_ = false;
  bool cutShort_ = false;
  std::size_t chunk_ = 0, pos_ = 0;
  double lastSeconds_ = -1;
  std::string lastError_;
  bool checksums_ = true;
};

}  // namespace Oxbeam
