// The persistent key-value store: a live map in memory, written through to SQLite once a frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace keel {

class Store {
 public:
  using Value = std::variant<std::int32_t, float, std::string>;

  Store() = default;
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store();

  // Opens (or creates) the save file. A file that cannot be opened or fails its integrity check
  // is moved aside (reported at error level) and a fresh save is started. Without a file the
  // store lives in memory only.
  bool Open(const std::filesystem::path& file);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  // Where a damaged save was moved to on the last Open, if it was.
  const std::optional<std::filesystem::path>& MovedAside() const { return movedAside_; }

  void SetInt(const std::string& key, std::int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  // A key holding another kind reads as absent for that kind.
  std::int32_t GetInt(const std::string& key, std::int32_t fallback) const;
  float GetFloat(const std::string& key, float fallback) const;
  std::string GetString(const std::string& key, const std::string& fallback) const;
  const Value* Find(const std::string& key) const;
  bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  bool DeleteKey(const std::string& key);
  void DeleteAll();
  std::vector<std::string> Keys() const;
  std::size_t Size() const { return values_.size(); }
  std::size_t DirtyCount() const { return dirty_.size() + (clearAll_ ? 1 : 0); }

  // Writes every change since the last flush in one transaction. A failed write is rolled back
  // and every change stays to be written by the next flush (the first failure of a run of them
  // is reported).
  bool Flush();
  // Moves the write-ahead log into the database file, so a save left cleanly has no log to lose.
  bool Checkpoint();

 private:
  bool OpenFile(const std::filesystem::path& file, std::string* error);
  bool Load(std::string* error);
  void MoveAside(const std::filesystem::path& file, const std::string& reason);
  void Set(const std::string& key, Value value);
  bool WriteDirty(std::string* problem);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  std::unordered_map<std::string, Value> values_;
  std::unordered_map<std::string, bool> dirty_;  // key -> still present (false: deleted)
  bool clearAll_ = false;
  bool damaged_ = false;   // the last open failed because the file is no good database
  int failedFlushes_ = 0;  // flushes failed in a row
  std::optional<std::filesystem::path> movedAside_;
};

}  // namespace keel
