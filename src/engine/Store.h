// The persistent key-value store: a live map in memory, written through to SQLite once a frame.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/TextHash.h"
#include "engine/WalLedger.h"

struct sqlite3;
struct sqlite3_stmt;

namespace keel {

// How much game a save holds: its number of keys and the value of the key that only rises with
// play (the game names it). A new game over a played one holds much less than it.
struct SaveMeasure {
  std::size_t keys = 0;
  std::int32_t progress = 0;
  bool HoldsMuchLessThan(const SaveMeasure& other) const {
    return keys * 2 < other.keys || progress < other.progress;
  }
};

// Why the save is not being written, when it is not.
enum class SaveProblem {
  None,
  DiskFull,    // the disk has no room for the save
  ReadOnly,    // the save's folder (or the save) cannot be written
  CannotOpen,  // busy, or unreadable for another reason
  Refused,     // the game does not play this save (one from newer content)
  Gone,        // the save's file was removed while the game ran
  Stopped,     // the game was told to stop writing (another game took the folder)
};

class Store {
  struct Slot;

 public:
  using Value = std::variant<std::int32_t, float, std::string>;

  // What the game knows about its saves: the key that only rises with play (with the number of
  // keys, the measure of how much game a save holds) and the test a save must pass before it is
  // played; a save that fails it is left exactly as it is, and what was loaded of it is only
  // ever read.
  struct Rules {
    std::string progressKey;
    std::function<bool(const Store& save, std::string* why)> accept;
    // Asked before each write, each backup and the last write on close: false (with the
    // reason) stops every write, for the folder is no longer this game's alone.
    std::function<bool(std::string* why)> stillOurs;
  };

  // A handle on one key: a slot interned once that stays valid for the store's whole life,
  // through DeleteKey, DeleteAll and reopening (a deleted key reads as absent through it).
  // Reading and writing through it skips building and hashing the key text.
  class Key {
   public:
    Key() = default;
    explicit operator bool() const { return slot_ != nullptr; }
    // The key's text ("" for an empty handle).
    const std::string& Name() const;
    bool operator==(const Key&) const = default;

   private:
    friend class Store;
    explicit Key(Slot* slot) : slot_(slot) {}
    Slot* slot_ = nullptr;
  };

  Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store();

  // Set before Open.
  void SetRules(Rules rules) { rules_ = std::move(rules); }

  // Opens (or creates) the save file. A damaged save (no database, a failed integrity check, a
  // wrong schema, cut short below one page, another program's database) is moved aside and its
  // last good backup restored; without one a fresh save is started; both are reported at error
  // level. A save that is missing, or has no game in it, while the backup holds one counts as
  // damaged. A save that is busy, cannot be read or written, or that the rules refuse is left
  // alone and the store lives in memory only (Problem() says why), as it does without a file.
  bool Open(const std::filesystem::path& file);
  // Loads a save file's values for a look at them, changing nothing on disk; nothing is ever
  // written back (IsOpen stays false). False with the reason when it is no sound save.
  bool LoadForReading(const std::filesystem::path& file, std::string* why);
  // Writes what is left, backs up if anything changed since the last backup, and closes.
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  // Whether a save file was asked for and writes reach it; when not, what stands in the way.
  SaveProblem Problem() const { return problem_; }
  const std::string& ProblemDetail() const { return problemDetail_; }
  // Stops every write to the save from now on (the values stay in memory), with the reason.
  void StopWriting(SaveProblem problem, const std::string& why);
  SaveMeasure Measure() const;
  // The measure of a save file as it stands; false when it is no sound save.
  bool MeasureFile(const std::filesystem::path& file, SaveMeasure* measure,
                   std::string* problem) const;
  // Where a damaged save was moved to on the last Open, if it was; and whether its backup took
  // its place.
  const std::optional<std::filesystem::path>& MovedAside() const { return movedAside_; }
  bool RestoredFromBackup() const { return restored_; }

  // The rolling backup "<save>.backup": a copy made with SQLite's online backup, checked with
  // the integrity check before it replaces the previous one. Backup makes one now;
  // BackupIfDue only when something was written since the last one (the engine calls it every
  // kBackupSeconds of play and the store on close).
  bool Backup();
  bool BackupIfDue();
  // A copy of the save as it stands (everything written first) in file, made with SQLite's
  // online backup; false with the reason.
  bool CopyTo(const std::filesystem::path& file, std::string* error);
  // Starting over on purpose: the backup goes too, so the old progress cannot come back.
  void RemoveBackup();
  std::filesystem::path BackupPath() const;
  // The save file the store was opened on (empty in memory).
  const std::filesystem::path& File() const { return file_; }
  // A new save file holding this store's values and nothing else (none of the tables, triggers
  // or pages of a file they were read from): a save from outside made afresh before it is
  // played. False with the reason, nothing left at file.
  bool WriteAfresh(const std::filesystem::path& file, std::string* why) const;
  // Puts the save file replacement in place of save, which no store has open: the save is
  // copied to keepAs first, its log and the ledger of the log go, and the replacement takes its
  // name in one rename. False with the reason, the save left as it was.
  static bool InstallSave(const std::filesystem::path& save,
                          const std::filesystem::path& replacement,
                          const std::filesystem::path& keepAs, std::string* why);
  // The backup of a played game that a save holding much less would have replaced: it stays
  // beside the new backup until the new save has been played for kKeepOldBackupSeconds.
  std::filesystem::path OldBackupPath() const;
  static constexpr double kBackupSeconds = 300;
  // The log is folded into the save once it holds this many frames (pages), so that it never
  // needs much room on the disk.
  static constexpr int kLogFrames = 100;
  static constexpr double kKeepOldBackupSeconds = 600;
  // Seconds of play since the last call, counted towards letting an old backup go.
  void AddPlayTime(double seconds) { playedSinceBackup_ += seconds; }
  // Tells stores apart even when one is made where another was freed.
  std::uint64_t Serial() const { return serial_; }

  // The handle of a key; an empty handle for a key holding a NUL character (refused, logged).
  Key Intern(std::string_view key);
  // The handle of the key prefix + suffix (a row's ID and what it saves), its text joined on
  // the stack rather than the heap (keys up to kJoinedKey bytes).
  Key Intern(std::string_view prefix, std::string_view suffix);
  static constexpr std::size_t kJoinedKey = 256;

  // Writes. A key with a NUL character is refused with an error log.
  void SetInt(Key key, std::int32_t value);
  void SetFloat(Key key, float value);
  void SetString(Key key, std::string_view value);
  // Text that stands for a number the writer already knows (a double's saved form), so a later
  // read of the number needs no parsing.
  void SetNumberText(Key key, std::string text, double number);
  void SetInt(std::string_view key, std::int32_t value) { SetInt(Intern(key), value); }
  void SetFloat(std::string_view key, float value) { SetFloat(Intern(key), value); }
  void SetString(std::string_view key, std::string_view value) { SetString(Intern(key), value); }

  // Reads never create a key. A key holding another kind reads as absent for that kind.
  const Value* Find(Key key) const {
    return key.slot_ && key.slot_->present ? &key.slot_->value : nullptr;
  }
  std::int32_t GetInt(Key key, std::int32_t fallback) const {
    const Value* v = Find(key);
    const auto* i = v ? std::get_if<std::int32_t>(v) : nullptr;
    return i ? *i : fallback;
  }
  float GetFloat(Key key, float fallback) const {
    const Value* v = Find(key);
    const auto* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : fallback;
  }
  // The stored text itself, or null when the key is absent or holds another kind.
  const std::string* GetText(Key key) const {
    const Value* v = Find(key);
    return v ? std::get_if<std::string>(v) : nullptr;
  }
  std::string GetString(Key key, const std::string& fallback) const {
    const std::string* s = GetText(key);
    return s ? *s : fallback;
  }
  // The number the stored text stands for (the text is parsed once after each write): false
  // when the key is absent, holds another kind or text that is no finite number.
  bool GetNumber(Key key, double* number) const {
    if (!GetText(key)) return false;
    const Slot& slot = *key.slot_;
    if (slot.numberState == Slot::Number::Unknown) WorkOutNumber(slot);
    if (slot.numberState != Slot::Number::Finite) return false;
    *number = slot.number;
    return true;
  }
  bool HasKey(Key key) const { return key.slot_ && IsPresent(*key.slot_); }
  bool DeleteKey(Key key);

  std::int32_t GetInt(std::string_view key, std::int32_t fallback) const {
    return GetInt(Lookup(key), fallback);
  }
  float GetFloat(std::string_view key, float fallback) const {
    return GetFloat(Lookup(key), fallback);
  }
  std::string GetString(std::string_view key, const std::string& fallback) const {
    return GetString(Lookup(key), fallback);
  }
  const std::string* GetText(std::string_view key) const { return GetText(Lookup(key)); }
  bool GetNumber(std::string_view key, double* number) const {
    return GetNumber(Lookup(key), number);
  }
  const Value* Find(std::string_view key) const { return Find(Lookup(key)); }
  bool HasKey(std::string_view key) const { return HasKey(Lookup(key)); }
  bool DeleteKey(std::string_view key) { return DeleteKey(Lookup(key)); }

  void DeleteAll();
  std::vector<std::string> Keys() const;
  std::size_t Size() const { return present_; }
  // A fingerprint of everything the store holds (every key with its kind and value), whatever
  // order the keys were written in: two stores with equal contents have equal digests. Kept up
  // to date at each write, so it costs nothing to read every frame.
  std::uint64_t Digest() const { return digest_; }
  // The digest as 16 hexadecimal digits.
  std::string DigestText() const;
  std::size_t DirtyCount() const { return dirty_.size() + (clearAll_ ? 1 : 0); }

  // Writes every change since the last flush in one transaction. A failed write is rolled back
  // and every change stays to be written by the next flush (the first failure of a run of them
  // is reported).
  bool Flush();
  // Moves the write-ahead log into the database file, so a save left cleanly has no log to lose.
  bool Checkpoint();
  // Flush, then Checkpoint; a flush that fails for want of room is tried again after the
  // checkpoint has made some. False when something is left unwritten.
  bool FlushAndFold();

  // The text form of numbers stored as text: up to 15 significant digits, exponent form for
  // very large or small values; only finite numbers parse.
  static std::string FormatNumber(double value);
  static bool ParseNumber(std::string_view text, double* value);

 private:
  // One interned key. The slot outlives deletes: present says whether the key exists.
  struct Slot {
    std::string name;
    Value value;
    bool present = false;
    bool dirty = false;
    // What the text stands for as a number, worked out at the first read after a write.
    enum class Number : std::uint8_t { Unknown, Finite, None };
    mutable Number numberState = Number::Unknown;
    mutable double number = 0;
    std::uint64_t keyHash = 0;  // of the name, worked out when the key is interned
    std::uint64_t share = 0;    // what the key adds to the digest while it is present
  };

  // The slot of a key, if it was ever interned (no new slot).
  Key Lookup(std::string_view key) const;
  static void WorkOutNumber(const Slot& slot);
  static bool IsPresent(const Slot& slot) { return slot.present; }
  void Write(Key key, Value value);
  // Works out the slot's share of the digest again after its value or presence changed.
  void Reckon(Slot& slot);
  void MarkDirty(Slot& slot);
  void ClearDirty();
  void ForgetValues();
  bool OpenFile(const std::filesystem::path& file, std::string* error);
  bool PrepareStatements(std::string* error);
  void FinalizeStatements();
  bool Load(std::string* error);
  // After a failed open: whether the save counts as damaged, and why the store cannot use it.
  void NoteOpenFailure(int rc, const std::string& error);
  // The damaged file's new name (empty when it had to be removed instead). The save itself
  // stays in place (as a second name of the damaged file) until the backup replaces it.
  static std::filesystem::path MoveAside(const std::filesystem::path& file);
  bool BackupHoldsAGame() const;
  // Puts a checked copy of the backup in place of the save in one rename, so that at every
  // moment a save or the whole backup copy is there.
  bool RestoreBackup(std::string* why);
  bool OpenDamaged(const std::string& error, bool missing);
  static int OnLogCommit(void* store, sqlite3* db, const char* name, int frames);
  // After an open: the frames of the log the ledger counted that are gone; the backup takes the
  // save's place where it holds more.
  bool CheckLog();
  bool SaveStillThere() const;
  // Whether the rules let the game play what was loaded; when not, the save is refused.
  bool Accept();
  void Refuse(const std::string& why);
  // Lets go of the database without writing anything more to it.
  void Drop();
  // False (and writing stopped) when the rules say the folder is no longer this game's.
  bool StillOurs();
  void KeepOldBackupIfOutweighed();
  void LetOldBackupGoWhenPlayed();
  bool WriteDirty(std::string* problem);

  sqlite3* db_ = nullptr;
  WalLedger ledger_;
  std::uint32_t lostFrames_ = 0;  // found by the last open
  std::uint64_t fileDevice_ = 0, fileInode_ = 0;
  // Every statement a flush runs, prepared once per open: a flush parses no SQL.
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  std::deque<Slot> slots_;  // a deque keeps every slot where it is as slots are added
  std::unordered_map<std::string, Slot*, TextHash, std::equal_to<>> index_;
  std::vector<Slot*> dirty_;
  std::size_t present_ = 0;
  std::uint64_t digest_ = 0;  // the sum of every present slot's share
  bool clearAll_ = false;
  bool damaged_ = false;   // the last open failed because the file is no good database
  bool noGame_ = false;    // the last open found a sound database without the save's table
  int failedFlushes_ = 0;  // flushes failed in a row
  std::uint64_t serial_;
  bool backupDue_ = false;  // written since the last backup (or none exists)
  bool restored_ = false;
  double playedSinceBackup_ = 0;
  Rules rules_;
  SaveProblem problem_ = SaveProblem::None;
  std::string problemDetail_;
  std::filesystem::path file_;
  std::optional<std::filesystem::path> movedAside_;
};

}  // namespace keel
