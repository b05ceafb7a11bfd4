// The recording's bytes. Index: encoding helpers - header - operations - writer - reader.
//
// Layout: "OXREPLAY", format (u32), header JSON (u32 length, bytes, CRC-32), the save copy (u32
// length, bytes, CRC-32), then chunks (u32 length, CRC-32, bytes), each a run of whole
// operations. Numbers are little-endian. An operation is a tag byte (kind in the low six bits,
// flags in the top two) and its values.
#include "ReplayFile.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

#include "ProblemReport.h"
#include "ScriptEngine.h"
#include "TarArchive.h"
#include "engine/BitCast.h"
#include "engine/Crc32.h"
#include "platform/Clock.h"

namespace Oxbeam {
namespace {

// Turns a session's operations into bytes and back. On the way out, Append encodes each operation
// into a pending body, which leaves as a checksummed chunk. On the way in, Open or Parse takes the
// bytes, ReadHeader checks the framing and notes where the chunks lie, Check decodes everything
// once, and Next then hands out the operations from the start. Append and Decode mirror each other
// and both remember the step of the last frame, so operations must be read in the order written
// and a change to one needs the same change in the other.
constexpr char kMagic[8] = {'O', 'X', 'R', 'E', 'P', 'L', 'A', 'Y'};
constexpr std::uint32_t kFormat = 1;
// Operations are never split, so a chunk may run past this size by most of its last operation.
constexpr std::size_t kChunkBytes = 16u << 10;  // a chunk goes out at this size, or on Flush

// These values stand in the files: renumbering one would make existing recordings decode as
// something else. They must stay below 64, as the two top bits of the tag byte hold the flags.
enum Tag : std::uint8_t {
  kFrameSame = 1,    // the step of the frame before
  kFrameMicros = 2,  // a whole number of microseconds (varint)
  kFrameRaw = 3,     // any other step (f64)
  kClock = 8,
  kPointer = 9,
  kZoom = 10,
  kKey = 11,
  kText = 12,
  kResize = 13,
  kPause = 14,
  kLaunch = 15,
  kQuit = 16,
  kScript = 17,
  kFile = 18,
  kCheck = 19,
  kDrop = 20,
};
constexpr std::uint8_t kFlagA = 0x80;  // digest changed / down / paused
constexpr std::uint8_t kFlagB = 0x40;  // touch
constexpr std::uint8_t kKindMask = 0x3f;

// ---- encoding helpers ----------------------------------------------------------------------

void PutU32(std::string& out, std::uint32_t v) {
  // Shifting instead of copying memory gives the same bytes on any machine: 0x01020304 goes out as
  // 04 03 02 01.
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
void PutU64(std::string& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
void PutF32(std::string& out, float v) {
  PutU32(out, keel::BitCast<std::uint32_t>(v));
}
// Seven bits a byte, lowest first, the top bit telling that more follow: 300 becomes AC 02, and
// values below 128 take a single byte.
void PutVarint(std::string& out, std::uint64_t v) {
  while (v >= 0x80) {
    out += static_cast<char>((v & 0x7f) | 0x80);
    v >>= 7;
  }
  out += static_cast<char>(v);
}
void PutBytes(std::string& out, std::string_view bytes) {
  PutVarint(out, bytes.size());
  out += bytes;
}
// Maps small numbers of either sign to small unsigned ones, so that the varint stays short: 0, -1,
// 1, -2 become 0, 1, 2, 3. A plain cast of -1 would take ten bytes.
std::uint64_t ZigZag(std::int64_t v) {
  return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}
std::int64_t UnZigZag(std::uint64_t v) {
  // The low bit holds the sign: 5 gives 2 with all bits flipped, which is -3.
  return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
}

// Reads from a view, never past its end.
struct Cursor {
  std::string_view data;
  std::size_t pos = 0;
  // Subtracting from the size, rather than adding n to pos, cannot overflow for a huge n. It
  // relies on pos never exceeding the size.
  bool Has(std::size_t n) const { return n <= data.size() - pos; }
  bool U8(std::uint8_t* v) {
    if (!Has(1)) return false;
    *v = static_cast<std::uint8_t>(data[pos++]);
    return true;
  }
  bool U32(std::uint32_t* v) {
    if (!Has(4)) return false;
    *v = 0;
    for (int i = 0; i < 4; ++i)
      *v |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[pos + i])) << (8 * i);
    pos += 4;
    return true;
  }
  bool U64(std::uint64_t* v) {
    if (!Has(8)) return false;
    *v = 0;
    for (int i = 0; i < 8; ++i)
      *v |= static_cast<std::uint64_t>(static_cast<unsigned char>(data[pos + i])) << (8 * i);
    pos += 8;
    return true;
  }
  bool F32(float* v) {
    std::uint32_t bits = 0;
    if (!U32(&bits)) return false;
    *v = keel::BitCast<float>(bits);
    return true;
  }
  bool Varint(std::uint64_t* v) {
    *v = 0;
    // Ten bytes at most. The tenth, at shift 63, has room for one bit, so a value above 1 there is
    // refused instead of losing bits.
    for (int shift = 0; shift < 64; shift += 7) {
      std::uint8_t byte = 0;
      if (!U8(&byte)) return false;
      *v |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
      if (!(byte & 0x80)) return shift < 63 || byte <= 1;
    }
    return false;
  }
  bool Bytes(std::size_t limit, std::string* out) {
    std::uint64_t n = 0;
    // The length is compared with the limit while still 64 bits wide, before the cast and before
    // memory is taken for it. On failure out is untouched.
    if (!Varint(&n) || n > limit || !Has(static_cast<std::size_t>(n))) return false;
    out->assign(data.substr(pos, static_cast<std::size_t>(n)));
    pos += static_cast<std::size_t>(n);
    return true;
  }
};

// Sixteen digits, zero-padded, because FromHex accepts no other length.
std::string Hex(std::uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}
bool FromHex(const std::string& text, std::uint64_t* v) {
  if (text.size() != 16) return false;
  *v = 0;
  for (char c : text) {
    // Capital letters are refused too, as Hex writes only small ones. On failure v may hold the
    // digits read so far.
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (d < 0) return false;
    *v = (*v << 4) | static_cast<std::uint64_t>(d);
  }
  return true;
}

bool SaneClock(double seconds) {
  // The clock counts in seconds and IsSaneDate takes days, hence the division. Infinity and NaN
  // are turned away first.
  return std::isfinite(seconds) && Clock::IsSaneDate(seconds / 86400.0);
}
// The script lines a recording keeps (the changes a script makes besides the inputs); a replay
// runs nothing else, so a hostile file cannot make it run for a year or write files.
bool RecordableScript(const std::string& line) {
  std::optional<ScriptEngine::Args> args = ScriptEngine::Tokenize(line, nullptr);
  if (!args || args->empty()) return false;
  const std::string& cmd = args->front();
  // Of the store commands only "store set" with three further words passes. The size is tested
  // first, so the second word exists when it is looked at.
  if (cmd == "store") return args->size() == 5 && (*args)[1] == "set";
  return cmd == "ads" || cmd == "network" || cmd == "camera" || cmd == "scroll";
}

bool SaneCoordinate(float v) {
  // The finite test comes first, so a NaN is refused whatever the limit.
  return std::isfinite(v) && std::fabs(v) <= ReplayLimits::kCoordinate;
}

}  // namespace

// ---- header ----------------------------------------------------------------------------------

std::string ReplayWriter::HeaderBytes(const ReplayHeader& h) {
  // The seed travels as decimal text and the clock as the hex of its bits, so both come back
  // exactly; a clock rounded in printing would shift the whole replay.
  keel::Json json = {{"game", h.gameVersion},
                     {"frontEnd", h.frontEnd},
                     {"started", h.started},
                     {"seed", std::to_string(h.seed)},
                     {"clock", Hex(keel::BitCast<std::uint64_t>(h.clockSeconds))},
                     {"ads", h.adService},
                     {"device", h.device},
                     {"saveDigest", Hex(h.saveDigest)}};
  // Invalid UTF-8 in a field is replaced rather than thrown on, so an odd device name cannot stop
  // a recording from starting.
  std::string text = json.dump(-1, ' ', false, keel::Json::error_handler_t::replace);
  std::string out(kMagic, sizeof kMagic);
  PutU32(out, kFormat);
  PutU32(out, static_cast<std::uint32_t>(text.size()));
  out += text;
  PutU32(out, keel::Crc32(text));
  PutU32(out, static_cast<std::uint32_t>(h.save.size()));
  out += h.save;
  PutU32(out, keel::Crc32(h.save));
  return out;
}

// Walks the file front to back, and each length is tested against its limit and the bytes left
// before it is used. The first failure leaves its reason in error; header fields may be partly
// filled by then.
bool ReplayReader::ReadHeader(std::string* error) {
  Cursor c{bytes_};
  if (!c.Has(sizeof kMagic) || std::memcmp(bytes_.data(), kMagic, sizeof kMagic) != 0) {
    *error = "not a replay file";
    return false;
  }
  c.pos = sizeof kMagic;
  std::uint32_t format = 0, length = 0, crc = 0;
  if (!c.U32(&format) || format != kFormat) {
    *error = "a replay of another format (" + std::to_string(format) + ")";
    return false;
  }
  if (!c.U32(&length) || length > ReplayLimits::kHeaderBytes || !c.Has(length)) {
    *error = "the replay's header is cut short or too large";
    return false;
  }
  std::string_view text = std::string_view(bytes_).substr(c.pos, length);
  c.pos += length;
  // With checksums_ off the four bytes must still be there, but their value is not compared.
  if (!c.U32(&crc) || (checksums_ && crc != keel::Crc32(text))) {
    *error = "the replay's header is damaged (checksum)";
    return false;
  }
  // Parsing without exceptions: broken JSON gives a value that is no object, which textField then
  // refuses.
  keel::Json json = keel::Json::parse(text, nullptr, false);
  auto textField = [&](const char* name, std::string* out) {
    if (!json.is_object() || !json.contains(name) || !json[name].is_string()) return false;
    *out = json[name].get<std::string>();
    return true;
  };
  std::string seed, clock, digest;
  std::uint64_t clockBits = 0;
  ReplayHeader& h = header_;
  // The order counts: json is indexed for "device" only after the text fields have shown that it
  // is an object.
  if (!textField("game", &h.gameVersion) || !textField("frontEnd", &h.frontEnd) ||
      !textField("started", &h.started) || !textField("seed", &seed) ||
      !textField("clock", &clock) || !textField("ads", &h.adService) ||
      !textField("saveDigest", &digest) || !json.contains("device") ||
      !json["device"].is_object() || !FromHex(clock, &clockBits) ||
      !FromHex(digest, &h.saveDigest)) {
    *error = "the replay's header lacks a field or holds a wrong one";
    return false;
  }
  h.device = json["device"];
  h.clockSeconds = keel::BitCast<double>(clockBits);
  char* end = nullptr;
  // strtoull sets errno on overflow but never clears it, so an older ERANGE would condemn a good
  // seed.
  errno = 0;
  h.seed = std::strtoull(seed.c_str(), &end, 10);
  // Each test catches something strtoull lets through: an empty text yields 0, "-1" wraps round to
  // the largest value, "12x" stops at the x, and a number past 64 bits is clamped.
  if (seed.empty() || seed[0] == '-' || *end != '\0' || errno == ERANGE) {
    *error = "the replay's seed is no number: " + seed;
    return false;
  }
  if (!SaneClock(h.clockSeconds)) {
    *error = "the replay's clock lies outside the years 1900 to 9999";
    return false;
  }
  if (h.adService != "test" && h.adService != "local") {
    *error = "the replay names an unknown advertisement service: " + h.adService;
    return false;
  }
  if (!c.U32(&length) || length > ReplayLimits::kSaveBytes || !c.Has(length)) {
    *error = "the replay's copy of the save is cut short or too large";
    return false;
  }
  h.save.assign(bytes_, c.pos, length);
  c.pos += length;
  if (!c.U32(&crc) || (checksums_ && crc != keel::Crc32(h.save))) {
    *error = "the replay's copy of the save is damaged (checksum)";
    return false;
  }
  // The chunks follow; a last one cut short is where a killed session stopped.
  while (c.pos < bytes_.size()) {
    std::uint32_t size = 0, sum = 0;
    // Not an error: the chunks before it still play, and cutShort_ records that the end is
    // missing.
    if (!c.U32(&size) || !c.U32(&sum) || !c.Has(size)) {
      cutShort_ = true;
      break;
    }
    std::string_view body = std::string_view(bytes_).substr(c.pos, size);
    // The writer never puts out an empty chunk, so a size of 0 counts as damage. Unlike a chunk
    // cut short, a complete one with a wrong sum refuses the whole replay.
    if (size == 0 || (checksums_ && keel::Crc32(body) != sum)) {
      *error = "the replay is damaged at byte " + std::to_string(c.pos) + " (chunk " +
               std::to_string(chunks_.size() + 1) + " fails its checksum)";
      return false;
    }
    // Kept as offset and size in bytes_, not as views, so moving the string leaves no entry
    // pointing at old memory.
    chunks_.emplace_back(c.pos, size);
    c.pos += size;
  }
  return true;
}

// ---- operations ------------------------------------------------------------------------------

void ReplayWriter::Append(std::string& out, const ReplayOp& op, double* lastSeconds) {
  using K = ReplayOp::Kind;
  // Adds one operation to out. lastSeconds belongs to the whole recording, not to the chunk, so a
  // frame may repeat a step from the chunk before.
  switch (op.kind) {
    case K::Frame: {
      std::uint8_t flags = op.digestChanged ? kFlagA : 0;
      // Tries the step as whole microseconds: 0.016 gives 16000, two varint bytes, while 1/60
      // gives 16667, which divided back is not the same number, so it goes out raw in eight bytes.
      double micros = std::nearbyint(op.seconds * 1e6);
      if (op.seconds == *lastSeconds) {
        out += static_cast<char>(kFrameSame | flags);
      } else if (micros >= 0 && micros < 1e12 && micros / 1e6 == op.seconds) {
        out += static_cast<char>(kFrameMicros | flags);
        PutVarint(out, static_cast<std::uint64_t>(micros));
      } else {
        out += static_cast<char>(kFrameRaw | flags);
        PutU64(out, keel::BitCast<std::uint64_t>(op.seconds));
      }
      // The digest byte follows the step only when the flag is set; Decode reads it under the same
      // condition.
      if (op.digestChanged) out += static_cast<char>(op.digestByte);
      *lastSeconds = op.seconds;
      break;
    }
    case K::Clock:
      out += static_cast<char>(kClock);
      // The step is the signed difference between the bit patterns of the clock before and after,
      // not a number of seconds; Check shows how it is added.
      PutVarint(out, ZigZag(op.clockStep));
      break;
    case K::Pointer:
      out += static_cast<char>(kPointer | (op.down ? kFlagA : 0) | (op.touch ? kFlagB : 0));
      PutF32(out, op.x);
      PutF32(out, op.y);
      break;
    case K::Zoom:
      out += static_cast<char>(kZoom);
      PutF32(out, op.x);
      break;
    case K::Key:
      out += static_cast<char>(kKey);
      out += static_cast<char>(op.key);
      break;
    case K::Text:
      out += static_cast<char>(kText);
      PutBytes(out, op.text);
      break;
    case K::Resize:
      out += static_cast<char>(kResize);
      PutF32(out, op.x);
      PutF32(out, op.y);
      break;
    case K::Pause:
      out += static_cast<char>(kPause | (op.down ? kFlagA : 0));
      break;
    case K::Launch:
      out += static_cast<char>(kLaunch);
      break;
    case K::Quit:
      out += static_cast<char>(kQuit);
      PutU64(out, op.digest);
      break;
    case K::Script:
      out += static_cast<char>(kScript);
      PutBytes(out, op.text);
      break;
    case K::File:
      // The flag tells a file that was found empty from one that could not be read, as both have
      // no bytes.
      out += static_cast<char>(kFile | (op.found ? kFlagA : 0));
      PutBytes(out, op.text);
      PutBytes(out, op.bytes);
      break;
    case K::Check:
      out += static_cast<char>(kCheck);
      PutU64(out, op.digest);
      break;
    case K::Drop:
      out += static_cast<char>(kDrop);
      PutBytes(out, op.text);
      break;
  }
}

bool ReplayReader::Decode(std::string_view chunk, std::size_t* pos, ReplayOp* op,
                          std::string* error) {
  using K = ReplayOp::Kind;
  // Works on a copy of the position, and pos moves only on success, so a failed call leaves it at
  // the start of the bad operation.
  Cursor c{chunk, *pos};
  std::uint8_t tag = 0;
  // The result can be ignored because Next calls this only with at least one byte left in the
  // chunk.
  c.U8(&tag);
  const bool a = (tag & kFlagA) != 0, b = (tag & kFlagB) != 0;
  bool ok = true;
  // The caller reuses one op, so flags from the operation before must not linger. Other fields a
  // kind does not use keep their old values.
  op->digestChanged = op->down = op->touch = op->found = false;
  auto bad = [&](const std::string& why) {
    *error = why;
    return false;
  };
  switch (tag & kKindMask) {
    case kFrameSame:
    case kFrameMicros:
    case kFrameRaw: {
      op->kind = K::Frame;
      if ((tag & kKindMask) == kFrameSame) {
        // Negative means that no frame has been read since the last Rewind.
        if (lastSeconds_ < 0) return bad("a frame repeats the step of no frame before it");
        op->seconds = lastSeconds_;
      } else if ((tag & kKindMask) == kFrameMicros) {
        std::uint64_t micros = 0;
        ok = c.Varint(&micros) && micros < 1000000000000ull;
        op->seconds = static_cast<double>(micros) / 1e6;
      } else {
        std::uint64_t bits = 0;
        ok = c.U64(&bits);
        op->seconds = keel::BitCast<double>(bits);
      }
      // Written as a negated range, so a raw step that is NaN fails too; "less than 0 or greater
      // than the limit" would let it pass.
      if (ok && !(op->seconds >= 0 && op->seconds <= ReplayLimits::kFrameSeconds))
        return bad("a frame step outside 0 to an hour");
      op->digestChanged = a;
      if (ok && a) ok = c.U8(&op->digestByte);
      // Updated last, so a frame that fails to decode does not change what a repeated step means.
      if (ok) lastSeconds_ = op->seconds;
      break;
    }
    case kClock: {
      op->kind = K::Clock;
      std::uint64_t v = 0;
      ok = c.Varint(&v);
      op->clockStep = UnZigZag(v);
      break;
    }
    case kPointer:
      op->kind = K::Pointer;
      op->down = a;
      op->touch = b;
      ok = c.F32(&op->x) && c.F32(&op->y);
      if (ok && !(SaneCoordinate(op->x) && SaneCoordinate(op->y)))
        return bad("a pointer position beyond any screen");
      break;
    case kZoom:
      op->kind = K::Zoom;
      ok = c.F32(&op->x);
      if (ok && !(std::isfinite(op->x) && std::fabs(op->x) <= 1e4f))
        return bad("a zoom beyond any wheel");
      break;
    case kKey: {
      op->kind = K::Key;
      std::uint8_t key = 0;
      ok = c.U8(&key);
      // Enter marks the top of the accepted range, so a key added after it in the enum is refused
      // until this test changes. The test precedes the cast, so no unknown value becomes a
      // SessionKey.
      if (ok && key > static_cast<std::uint8_t>(SessionKey::Enter)) return bad("an unknown key");
      op->key = static_cast<SessionKey>(key);
      break;
    }
    case kText:
    case kScript:
    case kDrop:
      op->kind = (tag & kKindMask) == kText     ? K::Text
                 : (tag & kKindMask) == kScript ? K::Script
                                                : K::Drop;
      ok = c.Bytes(ReplayLimits::kTextBytes, &op->text);
      if (ok && op->text.find('\0') != std::string::npos) return bad("a text holding NUL");
      break;
    case kResize:
      op->kind = K::Resize;
      ok = c.F32(&op->x) && c.F32(&op->y);
      // The negated form refuses NaN along with sizes outside the range.
      if (ok && !(op->x >= 1 && op->y >= 1 && op->x <= 16384 && op->y <= 16384))
        return bad("a screen size outside 1 to 16384 pixels");
      break;
    case kPause:
      op->kind = K::Pause;
      op->down = a;
      break;
    case kLaunch:
      op->kind = K::Launch;
      break;
    case kQuit:
    case kCheck:
      op->kind = (tag & kKindMask) == kQuit ? K::Quit : K::Check;
      ok = c.U64(&op->digest);
      break;
    case kFile:
      op->kind = K::File;
      op->found = a;
      // The name and the content have separate limits, the content's being the one for file
      // operations.
      ok = c.Bytes(ReplayLimits::kTextBytes, &op->text) &&
           c.Bytes(ReplayLimits::kFileOpBytes, &op->bytes);
      break;
    default:
      return bad("an unknown operation (tag " + std::to_string(tag) + ")");
  }
  // Reached by every kind whose values ran out, and also when a text is longer than its limit or a
  // varint is malformed.
  if (!ok) return bad("an operation is cut short");
  *pos = c.pos;
  return true;
}

// ---- writer ----------------------------------------------------------------------------------

std::string ReplayWriter::Chunk(const std::string& body) {
  std::string out;
  // The checksum covers the body alone; the order of length and sum is the one ReadHeader expects.
  PutU32(out, static_cast<std::uint32_t>(body.size()));
  PutU32(out, keel::Crc32(body));
  return out + body;
}

bool ReplayWriter::Open(const std::filesystem::path& file, const ReplayHeader& header,
                        std::string* error) {
  // A recording still open is completed first, which also empties pending_, so none of its
  // operations can end up in the new file.
  Close();
  out_.open(file, std::ios::binary | std::ios::trunc);
  if (!out_) {
    *error = "cannot write the replay " + file.string();
    return false;
  }
  path_ = file;
  failed_ = false;
  // No real step equals -1, so the first frame of a file carries its own step. Left at the old
  // value, it could be written as a repeat, which the reader refuses.
  lastSeconds_ = -1;
  out_ << HeaderBytes(header);
  // Handed over at once, so a session killed early still leaves a header and a copy of the save.
  out_.flush();
  if (!out_) {
    *error = "cannot write the replay " + file.string();
    // With the stream closed, Write and Flush ignore whatever follows.
    out_.close();
    return false;
  }
  return true;
}

void ReplayWriter::Write(const ReplayOp& op) {
  // With no recording open the operation is dropped, so callers need not ask first.
  if (!out_.is_open()) return;
  Append(pending_, op, &lastSeconds_);
  // Until this size is reached operations wait in memory, and a killed program loses them; Flush
  // puts them out earlier.
  if (pending_.size() >= kChunkBytes) Flush();
}

void ReplayWriter::Flush() {
  if (!out_.is_open() || pending_.empty()) return;
  out_ << Chunk(pending_);
  out_.flush();
  // Cleared even if the write failed. A failed stream takes no more data, so the file ends there
  // and memory does not grow.
  pending_.clear();
  // A full disk costs the rest of the recording, never the game.
  if (!out_ && !failed_) failed_ = true;
}

void ReplayWriter::Close() {
  if (!out_.is_open()) return;
  // The last operations rarely fill a chunk, so without this step they would be lost.
  Flush();
  out_.close();
}

// Makes a whole recording in memory by the same steps as Open, Write and Close. The bytes can
// differ from a live recording's where Flush ended a chunk early, but the operations read back the
// same.
std::string ReplayWriter::Encode(const ReplayHeader& header, const std::vector<ReplayOp>& ops) {
  std::string out = HeaderBytes(header), body;
  double last = -1;
  for (const ReplayOp& op : ops) {
    Append(body, op, &last);
    if (body.size() >= kChunkBytes) {
      out += Chunk(body);
      body.clear();
    }
  }
  if (!body.empty()) out += Chunk(body);
  return out;
}

// ---- reader ----------------------------------------------------------------------------------

bool ReplayReader::Open(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  // The size is asked for before memory is reserved, so an oversized file is refused without being
  // loaded.
  std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) {
    *error = "cannot read the replay " + file.string() + ": " + ec.message();
    return false;
  }
  if (size > ReplayLimits::kFileBytes) {
    *error = "the replay " + file.string() + " is too large (" + std::to_string(size >> 20) +
             " MB; at most " + std::to_string(ReplayLimits::kFileBytes >> 20) + " MB)";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  // The read fails if fewer bytes arrive than the size promised, for instance when the file shrank
  // in between.
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    *error = "cannot read the replay " + file.string();
    return false;
  }
  return Parse(std::move(bytes), error);
}

bool ReplayReader::Parse(std::string bytes, std::string* error) {
  // A problem report carries the recording of the session it was written in.
  if (TarArchive::LooksLikeOne(bytes)) {
    std::string recording;
    if (!ProblemReport::RecordingOf(bytes, &recording, error)) {
      *error = "a problem report, but " + *error;
      return false;
    }
    // The report is dropped here and its recording takes its place; a recording that is itself an
    // archive is not opened a second time.
    bytes = std::move(recording);
  }
  // The reset below clears everything from an earlier file, but the checksum setting belongs to
  // the caller and has to outlive it.
  bool checksums = checksums_;
  *this = ReplayReader();
  checksums_ = checksums;
  // Open has tested the file already; this covers bytes handed in directly and those taken out of
  // a report.
  if (bytes.size() > ReplayLimits::kFileBytes) {
    *error = "the replay is too large";
    return false;
  }
  bytes_ = std::move(bytes);
  return ReadHeader(error) && Check(error);
}

// Every operation decoded once, with the session's life and its clock followed as the replay
// will follow them.
bool ReplayReader::Check(std::string* error) {
  using K = ReplayOp::Kind;
  Rewind();
  ReplayOp op;
  // A recording begins with the app launched, so no Launch stands at its front; one is accepted
  // only after a Quit.
  bool running = true;
  double clock = header_.clockSeconds;
  K last = K::Launch;
  for (;;) {
    // Taken before Next, which moves the position, so the message can name the byte where reading
    // began.
    std::size_t at = chunk_ < chunks_.size() ? chunks_[chunk_].first + pos_ : bytes_.size();
    if (!Next(&op)) {
      // Next returns false both at the end and on a bad operation. A failed decode stays on its
      // chunk, so an index past the last chunk means the end.
      if (chunk_ >= chunks_.size()) break;
      *error = "the replay is malformed at byte " + std::to_string(at) + " (after frame " +
               std::to_string(frames_) + "): " + lastError_;
      return false;
    }
    last = op.kind;
    // The clock can move and a script line can run while the app is down; everything else needs a
    // running game.
    bool needsGame = op.kind != K::Clock && op.kind != K::Script && op.kind != K::Launch;
    if (needsGame && !running) {
      *error =
          "the replay has input after the app ended (after frame " + std::to_string(frames_) + ")";
      return false;
    }
    switch (op.kind) {
      case K::Frame:
        ++frames_;
        clock += op.seconds;
        break;
      case K::Clock:
        // Unsigned addition wraps, so a negative step counts down correctly, and adding the bit
        // patterns restores the exact clock where adding seconds could round.
        clock = keel::BitCast<double>(keel::BitCast<std::uint64_t>(clock) +
                                      static_cast<std::uint64_t>(op.clockStep));
        break;
      case K::Launch:
        if (running) {
          *error = "the replay launches the app while it runs (after frame " +
                   std::to_string(frames_) + ")";
          return false;
        }
        running = true;
        break;
      case K::Quit:
        running = false;
        break;
      case K::Script:
        if (!RecordableScript(op.text)) {
          *error = "the replay holds a script line no recording makes (after frame " +
                   std::to_string(frames_) + "): " + op.text.substr(0, 80);
          return false;
        }
        break;
      default:
        break;
    }
    // Tested after every operation, because a clock step can produce any bit pattern, NaN
    // included, and frames add up.
    if (!SaneClock(clock)) {
      *error =
          "the replay's clock leaves the years 1900 to 9999 after frame " + std::to_string(frames_);
      return false;
    }
  }
  // A replay without operations counts as not ended, since last starts as Launch.
  endsWithQuit_ = last == K::Quit;
  // Leaves the reader at the first operation for the caller. frames_ is not reset and now holds
  // the total.
  Rewind();
  return true;
}

void ReplayReader::Rewind() {
  chunk_ = pos_ = 0;
  // The remembered step goes back as well, so that a second pass decodes exactly as the first did.
  lastSeconds_ = -1;
}

bool ReplayReader::Next(ReplayOp* op) {
  // The loop steps over the end of a chunk, so the caller sees one unbroken run of operations.
  while (chunk_ < chunks_.size()) {
    auto [offset, size] = chunks_[chunk_];
    std::string_view body = std::string_view(bytes_).substr(offset, size);
    if (pos_ >= body.size()) {
      ++chunk_;
      pos_ = 0;
      continue;
    }
    // Neither the chunk nor the position moves on failure, so calling again fails at the same
    // operation; lastError_ keeps the reason.
    if (!Decode(body, &pos_, op, &lastError_)) return false;
    return true;
  }
  return false;
}

}  // namespace Oxbeam
