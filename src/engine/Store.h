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

struct sqlite3;
struct sqlite3_stmt;

namespace keel {

class Store {
  struct Slot;

 public:
  using Value = std::variant<std::int32_t, float, std::string>;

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

  // Opens (or creates) the save file. A damaged save (no database, a failed integrity check, a
  // wrong schema, cut short below one page) is moved aside and its last good backup restored;
  // without one a fresh save is started; both are reported at error level. A save that is
  // busy or cannot be read is left alone and the store lives in memory only, as it does
  // without a file.
  bool Open(const std::filesystem::path& file);
  // Writes what is left, backs up if anything changed since the last backup, and closes.
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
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
  // Starting over on purpose: the backup goes too, so the old progress cannot come back.
  void RemoveBackup();
  std::filesystem::path BackupPath() const;
  static constexpr double kBackupSeconds = 300;
  // Tells stores apart even when one is made where another was freed.
  std::uint64_t Serial() const { return serial_; }

  // The handle of a key; an empty handle for a key holding a NUL character (refused, logged).
  Key Intern(std::string_view key);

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
  bool Load(std::string* error);
  // The damaged file's new name (empty when it had to be removed instead).
  static std::filesystem::path MoveAside(const std::filesystem::path& file);
  bool RestoreBackup(std::string* why);
  bool WriteDirty(std::string* problem);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  std::deque<Slot> slots_;  // a deque keeps every slot where it is as slots are added
  std::unordered_map<std::string, Slot*, TextHash, std::equal_to<>> index_;
  std::vector<Slot*> dirty_;
  std::size_t present_ = 0;
  std::uint64_t digest_ = 0;  // the sum of every present slot's share
  bool clearAll_ = false;
  bool damaged_ = false;   // the last open failed because the file is no good database
  int failedFlushes_ = 0;  // flushes failed in a row
  std::uint64_t serial_;
  bool backupDue_ = false;  // written since the last backup (or none exists)
  bool restored_ = false;
  std::filesystem::path file_;
  std::optional<std::filesystem::path> movedAside_;
};

}  // namespace keel
