// SQLite back-end of the store: WAL journal, one transaction per flush, damaged saves set aside.
#include "engine/Store.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <string_view>
#include <system_error>

#include "engine/Log.h"

namespace keel {
namespace {
enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };

// FNV-1a over bytes, then a finishing mix: the digest must come out the same on every build and
// machine, which std::hash does not promise. Integers are hashed in the machine's byte order,
// little-endian on every platform the game ships on.
constexpr std::uint64_t kHashBasis = 14695981039346656037ull;
std::uint64_t HashBytes(std::uint64_t h, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  return h;
}
std::uint64_t MixBits(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  return h ^ (h >> 33);
}
}  // namespace

Store::Store() {
  static std::atomic<std::uint64_t> serials{0};
  serial_ = ++serials;
}

Store::~Store() {
  Close();
}

namespace {
// Only a file that is not a database, or a damaged one, is set aside; a busy or unreadable save
// belongs to someone and stays where it is. A damaged header or schema can also show as an
// "unsupported file format".
bool IsDamage(int rc, const char* message = nullptr) {
  int primary = rc & 0xff;
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return true;
  return primary == SQLITE_ERROR && message &&
         std::string_view(message).find("unsupported file format") != std::string_view::npos;
}

// The save's one table must be a table with exactly these columns; anything else is damage.
bool HasSaveSchema(sqlite3* db, std::string* problem) {
  sqlite3_stmt* stmt = nullptr;
  std::string type;
  if (sqlite3_prepare_v2(db, "SELECT type FROM sqlite_master WHERE name = 'kv'", -1, &stmt,
                         nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
    type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_finalize(stmt);
  if (type != "table") {
    *problem = "kv is a " + (type.empty() ? std::string("missing object") : type) + ", not a table";
    return false;
  }
  std::vector<std::string> columns;
  if (sqlite3_prepare_v2(db, "PRAGMA table_info(kv)", -1, &stmt, nullptr) == SQLITE_OK)
    while (sqlite3_step(stmt) == SQLITE_ROW)
      if (const unsigned char* name = sqlite3_column_text(stmt, 1))
        columns.emplace_back(reinterpret_cast<const char*>(name));
  sqlite3_finalize(stmt);
  if (columns != std::vector<std::string>{"key", "kind", "value"}) {
    std::string list;
    for (const std::string& c : columns) list += (list.empty() ? "" : ", ") + c;
    *problem = "the kv table has the columns (" + list + ") instead of (key, kind, value)";
    return false;
  }
  return true;
}

std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
  const void* bytes = sqlite3_column_blob(stmt, column);
  int size = sqlite3_column_bytes(stmt, column);
  return bytes ? std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size))
               : std::string();
}
}  // namespace

bool Store::OpenFile(const std::filesystem::path& file, std::string* error) {
  damaged_ = false;
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    *error = db_ ? sqlite3_errmsg(db_) : "cannot open";
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  char* message = nullptr;
  // WAL with normal syncing: a killed process keeps every committed frame.
  const char* setup =
      "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
      "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";
  if (int rc = sqlite3_exec(db_, setup, nullptr, nullptr, &message); rc != SQLITE_OK) {
    damaged_ = IsDamage(rc, message ? message : sqlite3_errmsg(db_));
    *error = message ? message : "setup failed";
    sqlite3_free(message);
    return false;
  }
  if (!HasSaveSchema(db_, error)) {
    damaged_ = true;
    return false;
  }
  sqlite3_stmt* check = nullptr;
  std::string verdict = "no answer";
  if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
      sqlite3_step(check) == SQLITE_ROW) {
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  }
  sqlite3_finalize(check);
  if (verdict != "ok") {
    damaged_ = verdict != "no answer" || IsDamage(sqlite3_errcode(db_), sqlite3_errmsg(db_));
    *error = "integrity check: " + verdict;
    return false;
  }
  if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv(key, kind, value) VALUES(?1, ?2, ?3)", -1,
                         &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &remove_, nullptr) !=
          SQLITE_OK) {
    *error = sqlite3_errmsg(db_);
    return false;
  }
  return Load(error);
}

bool Store::Load(std::string* error) {
  sqlite3_stmt* all = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM kv", -1, &all, nullptr) != SQLITE_OK) {
    *error = sqlite3_errmsg(db_);
    return false;
  }
  // What the file holds becomes the live value of its key, with nothing left to write.
  auto Put = [this](const std::string& key, Value value) {
    Slot* slot = Intern(key).slot_;
    if (!slot) return;
    if (!slot->present) ++present_;
    slot->present = true;
    slot->value = std::move(value);
    slot->numberState = Slot::Number::Unknown;
    Reckon(*slot);
  };
  int rc;
  int skipped = 0;
  std::string firstSkipped;
  auto skip = [&](const std::string& what) {
    if (skipped++ == 0) firstSkipped = what;
  };
  while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
    if (sqlite3_column_type(all, 0) == SQLITE_NULL) {
      skip("a row without a key");
      continue;
    }
    std::string key = ColumnBytes(all, 0);
    int valueType = sqlite3_column_type(all, 2);
    if (valueType == SQLITE_NULL) {
      skip("no value under " + key);
      continue;
    }
    switch (sqlite3_column_int(all, 1)) {
      case kInt: {
        sqlite3_int64 n = sqlite3_column_int64(all, 2);
        if (valueType != SQLITE_INTEGER || n < std::numeric_limits<std::int32_t>::min() ||
            n > std::numeric_limits<std::int32_t>::max()) {
          skip("no 32-bit integer under " + key);
          continue;
        }
        Put(key, static_cast<std::int32_t>(n));
        break;
      }
      case kFloat: {
        double d = sqlite3_column_double(all, 2);
        if ((valueType != SQLITE_FLOAT && valueType != SQLITE_INTEGER) ||
            !(std::fabs(d) <= std::numeric_limits<float>::max())) {
          skip("no float under " + key);
          continue;
        }
        Put(key, static_cast<float>(d));
        break;
      }
      default:
        Put(key, ColumnBytes(all, 2));
    }
  }
  sqlite3_finalize(all);
  if (rc != SQLITE_DONE) {
    damaged_ = IsDamage(rc, sqlite3_errmsg(db_));
    *error = sqlite3_errmsg(db_);
    return false;
  }
  if (skipped > 0)
    Log::Error("save: " + std::to_string(skipped) +
               " unreadable row(s) skipped, the first: " + firstSkipped + "; they read as absent");
  return true;
}

std::filesystem::path Store::MoveAside(const std::filesystem::path& file) {
  auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
  std::filesystem::path aside = file;
  aside += ".damaged-" + std::to_string(stamp);
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path side = file;
    side += suffix;
    std::filesystem::path sideAside = aside;
    sideAside += suffix;
    std::error_code ignored;
    if (std::filesystem::exists(side, ignored)) std::filesystem::rename(side, sideAside, ignored);
  }
  if (ec) {
    // It cannot be moved: it goes, so that the game does not stop on it at every launch.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return {};
  }
  return aside;
}

namespace {
// A save file (or its backup) that is a sound database with the save's table.
bool CheckDatabase(const std::filesystem::path& file, std::string* problem) {
  sqlite3* db = nullptr;
  bool ok = false;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    *problem = db ? sqlite3_errmsg(db) : "cannot open";
  } else if (HasSaveSchema(db, problem)) {
    sqlite3_stmt* check = nullptr;
    std::string verdict = "no answer";
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW && sqlite3_column_text(check, 0))
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
    ok = verdict == "ok";
    if (!ok) *problem = "integrity check: " + verdict;
  }
  sqlite3_close(db);
  return ok;
}

// Smaller than one database page: a save cut short (a page is at least 512 bytes).
bool IsTruncated(const std::filesystem::path& file, std::string* problem) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size >= 512) return false;
  *problem = "cut short to " + std::to_string(size) + " bytes";
  return true;
}

std::string FileTime(const std::filesystem::path& file) {
  std::error_code ec;
  auto written = std::filesystem::last_write_time(file, ec);
  if (ec) return "an unknown time";
  // Through both clocks' present (file_clock::to_sys is missing from some standard libraries).
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
      (std::chrono::system_clock::now() +
       std::chrono::duration_cast<std::chrono::system_clock::duration>(
           written - std::filesystem::file_time_type::clock::now()))
          .time_since_epoch());
  std::time_t t = static_cast<std::time_t>(seconds.count());
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}
}  // namespace

std::filesystem::path Store::BackupPath() const {
  std::filesystem::path backup = file_;
  backup += ".backup";
  return backup;
}

bool Store::RestoreBackup(std::string* why) {
  std::filesystem::path backup = BackupPath();
  std::error_code ec;
  if (!std::filesystem::exists(backup, ec)) {
    *why = "there is no backup";
    return false;
  }
  std::string problem;
  if (!CheckDatabase(backup, &problem)) {
    *why = "the backup is no good either (" + problem + ")";
    return false;
  }
  std::filesystem::copy_file(backup, file_, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) {
    *why = "the backup cannot be copied: " + ec.message();
    return false;
  }
  *why = "the backup of " + FileTime(backup) + " is restored";
  return true;
}

bool Store::Open(const std::filesystem::path& file) {
  Close();
  movedAside_.reset();
  restored_ = false;
  ForgetValues();
  file_ = file;
  if (file.empty()) return true;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::string error;
  bool truncated = IsTruncated(file, &error);
  if (!truncated && OpenFile(file, &error)) {
    backupDue_ = !std::filesystem::exists(BackupPath(), ec);
    return true;
  }
  Close();
  ForgetValues();
  if (!truncated && !damaged_) {
    Log::Error("cannot open save " + file.string() + ": " + error +
               "; it is left untouched and this run's progress is kept in memory only");
    return false;
  }
  // A damaged save is set aside (never deleted while it can be kept) and the last good backup
  // takes its place; only without one does the game start afresh.
  std::filesystem::path aside = MoveAside(file);
  if (!aside.empty()) movedAside_ = aside;
  std::string how;
  restored_ = RestoreBackup(&how);
  std::string report = "save " + file.string() + " is damaged (" + error + "); " +
                       (aside.empty() ? "it could not be moved aside and was removed"
                                      : "moved aside to " + aside.string()) +
                       "; " + how;
  if (restored_ && OpenFile(file, &error)) {
    Log::Error(report);
    return true;
  }
  if (restored_) {
    Close();
    ForgetValues();
    std::filesystem::remove(file, ec);
    restored_ = false;
    report += ", but it does not open (" + error + ")";
  }
  Log::Error(report + "; starting a fresh save");
  if (OpenFile(file, &error)) {
    backupDue_ = true;
    return true;
  }
  Log::Error("cannot create save " + file.string() + ": " + error +
             "; progress is kept in memory only");
  Close();
  ForgetValues();
  return false;
}

bool Store::Backup() {
  if (!db_ || file_.empty()) return false;
  if (!Flush()) return false;  // the backup holds what the save holds
  std::filesystem::path fresh = BackupPath();
  fresh += "-new";
  std::error_code ec;
  std::filesystem::remove(fresh, ec);
  sqlite3* copy = nullptr;
  std::string problem;
  if (sqlite3_open_v2(fresh.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
      SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
    int rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) problem = sqlite3_errmsg(copy);
  } else {
    problem = copy ? sqlite3_errmsg(copy) : "cannot create it";
  }
  sqlite3_close(copy);
  // Only a copy that passes the checks replaces the last good one.
  if (problem.empty()) CheckDatabase(fresh, &problem);
  if (problem.empty()) std::filesystem::rename(fresh, BackupPath(), ec);
  if (!problem.empty() || ec) {
    std::filesystem::remove(fresh, ec);
    Log::Error("save backup failed (" + (problem.empty() ? ec.message() : problem) +
               "); the previous backup is kept");
    return false;
  }
  backupDue_ = false;
  return true;
}

bool Store::BackupIfDue() {
  return backupDue_ && Backup();
}

void Store::RemoveBackup() {
  if (file_.empty()) return;
  std::error_code ec;
  std::filesystem::remove(BackupPath(), ec);
  backupDue_ = true;
}

void Store::Close() {
  if (!db_) return;
  Flush();
  BackupIfDue();
  Checkpoint();
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  upsert_ = remove_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

void Store::ForgetValues() {
  for (Slot& slot : slots_) {
    slot.present = slot.dirty = false;
    slot.value = Value{};
    slot.numberState = Slot::Number::Unknown;
    slot.share = 0;
  }
  present_ = 0;
  digest_ = 0;
  dirty_.clear();
  clearAll_ = false;
}

const std::string& Store::Key::Name() const {
  static const std::string kNone;
  return slot_ ? slot_->name : kNone;
}

Store::Key Store::Intern(std::string_view key) {
  if (auto it = index_.find(key); it != index_.end()) return Key(it->second);
  if (key.find('\0') != std::string_view::npos) {
    Log::Error("store: a key with a NUL character is refused");
    return Key();
  }
  Slot& slot = slots_.emplace_back();
  slot.name = std::string(key);
  slot.keyHash = HashBytes(kHashBasis, slot.name.data(), slot.name.size());
  index_.emplace(slot.name, &slot);
  return Key(&slot);
}

Store::Key Store::Lookup(std::string_view key) const {
  auto it = index_.find(key);
  return it == index_.end() ? Key() : Key(it->second);
}

void Store::MarkDirty(Slot& slot) {
  if (slot.dirty) return;
  slot.dirty = true;
  dirty_.push_back(&slot);
}

void Store::Write(Key key, Value value) {
  Slot* slot = key.slot_;
  if (!slot) return;  // a refused key; Intern has said so
  if (!slot->present) ++present_;
  slot->present = true;
  slot->value = std::move(value);
  slot->numberState = Slot::Number::Unknown;
  Reckon(*slot);
  MarkDirty(*slot);
}

void Store::Reckon(Slot& slot) {
  digest_ -= slot.share;
  slot.share = 0;
  if (!slot.present) return;
  // The kind goes in with the value, so an int 1 and a text "1" differ.
  std::uint64_t h = slot.keyHash ^ (0x9e3779b97f4a7c15ull * (slot.value.index() + 1));
  if (const auto* i = std::get_if<std::int32_t>(&slot.value)) {
    h = HashBytes(h, i, sizeof *i);
  } else if (const auto* f = std::get_if<float>(&slot.value)) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, f, sizeof bits);
    h = HashBytes(h, &bits, sizeof bits);
  } else {
    const std::string& text = std::get<std::string>(slot.value);
    h = HashBytes(h, text.data(), text.size());
  }
  slot.share = MixBits(h);
  digest_ += slot.share;
}

std::string Store::DigestText() const {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest_));
  return text;
}

void Store::SetInt(Key key, std::int32_t value) {
  Write(key, value);
}
void Store::SetFloat(Key key, float value) {
  Write(key, value);
}
void Store::SetString(Key key, std::string_view value) {
  Write(key, std::string(value));
}
void Store::SetNumberText(Key key, std::string text, double number) {
  Write(key, std::move(text));
  if (key.slot_) {
    key.slot_->numberState = Slot::Number::Finite;
    key.slot_->number = number;
  }
}

void Store::WorkOutNumber(const Slot& slot) {
  const auto* text = std::get_if<std::string>(&slot.value);
  slot.numberState =
      text && ParseNumber(*text, &slot.number) ? Slot::Number::Finite : Slot::Number::None;
}

bool Store::DeleteKey(Key key) {
  Slot* slot = key.slot_;
  if (!slot || !slot->present) return false;
  slot->present = false;
  slot->value = Value{};
  slot->numberState = Slot::Number::Unknown;
  Reckon(*slot);
  --present_;
  MarkDirty(*slot);
  return true;
}

void Store::DeleteAll() {
  ForgetValues();
  clearAll_ = true;
}

std::vector<std::string> Store::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(present_);
  for (const Slot& slot : slots_)
    if (slot.present) keys.push_back(slot.name);
  return keys;
}

std::string Store::FormatNumber(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.15G", value);
  return text;
}

bool Store::ParseNumber(std::string_view text, double* value) {
  if (text.empty() || text.size() > 64) return false;
  char buffer[65];
  text.copy(buffer, text.size());
  buffer[text.size()] = '\0';
  errno = 0;
  char* end = nullptr;
  double parsed = std::strtod(buffer, &end);
  if (end != buffer + text.size() || errno == ERANGE || !std::isfinite(parsed)) return false;
  *value = parsed;
  return true;
}

bool Store::Flush() {
  if (!db_ || (dirty_.empty() && !clearAll_)) {
    if (!db_) ClearDirty();
    return true;
  }
  std::string problem;
  if (!WriteDirty(&problem)) {
    // Nothing of this flush is kept: the transaction is rolled back and every change stays
    // dirty for the next flush. One report per run of failures, not one a frame.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (failedFlushes_++ == 0)
      Log::Error("save write failed: " + problem + "; the changes are kept and tried again");
    return false;
  }
  if (failedFlushes_ > 0) {
    Log::Info("save written again after " + std::to_string(failedFlushes_) + " failed attempt(s)");
    failedFlushes_ = 0;
  }
  ClearDirty();
  backupDue_ = true;
  return true;
}

void Store::ClearDirty() {
  for (Slot* slot : dirty_) slot->dirty = false;
  dirty_.clear();
  clearAll_ = false;
}

bool Store::WriteDirty(std::string* problem) {
  auto exec = [&](const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    *problem = std::string(sql) + ": " + sqlite3_errmsg(db_);
    return false;
  };
  if (!exec("BEGIN")) return false;
  if (clearAll_ && !exec("DELETE FROM kv")) return false;
  for (const Slot* slot : dirty_) {
    const std::string& key = slot->name;
    sqlite3_stmt* stmt = slot->present ? upsert_ : remove_;
    sqlite3_reset(stmt);
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (slot->present) {
      const Value& v = slot->value;
      if (const auto* i = std::get_if<std::int32_t>(&v)) {
        sqlite3_bind_int(stmt, 2, kInt);
        sqlite3_bind_int(stmt, 3, *i);
      } else if (const auto* f = std::get_if<float>(&v)) {
        sqlite3_bind_int(stmt, 2, kFloat);
        sqlite3_bind_double(stmt, 3, *f);
      } else {
        const std::string& s = std::get<std::string>(v);
        sqlite3_bind_int(stmt, 2, kText);
        // Text is kept with its length; text holding NUL goes in as bytes, so nothing cuts it.
        if (s.find('\0') == std::string::npos)
          sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        else
          sqlite3_bind_blob(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
    }
    if (sqlite3_step(stmt) != SQLITE_DONE) {
      *problem = sqlite3_errmsg(db_);
      return false;
    }
  }
  return exec("COMMIT");
}

bool Store::Checkpoint() {
  if (!db_) return true;
  int logFrames = 0, copied = 0;
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &copied);
  if (rc == SQLITE_OK) return true;
  Log::Warning(std::string("save checkpoint failed: ") + sqlite3_errmsg(db_));
  return false;
}

}  // namespace keel
