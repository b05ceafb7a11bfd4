// SQLite back-end of the store: WAL journal (in memory in a page), one transaction per flush,
// damaged saves set aside.
#include "engine/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <string_view>
#include <system_error>

#include "engine/Log.h"
#include "engine/PrivateFiles.h"
#include "engine/SaveDisk.h"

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
  // Serials start at 1, so the 0 that a fresh StoreKeys holds matches no store and its first Get
  // interns.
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
  // Extended result codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) &
  // 0xff is 11, SQLITE_CORRUPT.
  int primary = rc & 0xff;
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return true;
  return primary == SQLITE_ERROR && message &&
         std::string_view(message).find("unsupported file format") != std::string_view::npos;
}

// What keeps a save from being opened or written, beyond damage.
SaveProblem ProblemOf(int rc, int systemErrno) {
  int primary = rc & 0xff;
  if (primary == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EDQUOT)
    return SaveProblem::DiskFull;
  if (primary == SQLITE_READONLY || systemErrno == EROFS || systemErrno == EACCES ||
      systemErrno == EPERM)
    return SaveProblem::ReadOnly;
  return SaveProblem::CannotOpen;
}

// How many objects the database holds, and what kind "kv" is (empty when there is none).
bool ReadSchema(sqlite3* db, int* objects, std::string* kvType, int* rc) {
  sqlite3_stmt* stmt = nullptr;
  *objects = 0;
  kvType->clear();
  *rc = sqlite3_prepare_v2(db, "SELECT name, type FROM sqlite_master", -1, &stmt, nullptr);
  if (*rc != SQLITE_OK) return false;
  while ((*rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    ++*objects;
    const unsigned char* name = sqlite3_column_text(stmt, 0);
    const unsigned char* type = sqlite3_column_text(stmt, 1);
    if (name && type && std::string_view(reinterpret_cast<const char*>(name)) == "kv")
      *kvType = reinterpret_cast<const char*>(type);
  }
  sqlite3_finalize(stmt);
  if (*rc != SQLITE_DONE) return false;
  *rc = SQLITE_OK;
  return true;
}

// The save's one table must be a table with exactly these columns; anything else is damage.
bool HasSaveSchema(sqlite3* db, std::string* problem) {
  int objects = 0, rc = SQLITE_OK;
  std::string type;
  if (!ReadSchema(db, &objects, &type, &rc)) {
    *problem = std::string("the schema cannot be read: ") + sqlite3_errmsg(db);
    return false;
  }
  if (type != "table") {
    *problem = "kv is a " + (type.empty() ? std::string("missing object") : type) + ", not a table";
    return false;
  }
  sqlite3_stmt* stmt = nullptr;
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

std::string IntegrityVerdict(sqlite3* db) {
  sqlite3_stmt* check = nullptr;
  std::string verdict = "no answer";
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
      sqlite3_step(check) == SQLITE_ROW && sqlite3_column_text(check, 0))
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  sqlite3_finalize(check);
  return verdict;
}

std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
  const void* bytes = sqlite3_column_blob(stmt, column);
  int size = sqlite3_column_bytes(stmt, column);
  return bytes ? std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size))
               : std::string();
}

// Closes a connection without the checkpoint SQLite makes when the last one closes: a save the
// store must not write is left byte for byte as it was.
void CloseWithoutWriting(sqlite3* db) {
  if (!db) return;
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db);
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  std::filesystem::path p = file;
  p += suffix;
  return p;
}

#ifdef __EMSCRIPTEN__
// In a page the save lives in the page's memory and reaches IndexedDB as copies taken between
// frames, never within a commit, and a closed tab leaves only those copies: a journal file
// there guards nothing, and would cost each commit a file made, written and deleted through the
// page's file system. The journal is kept in memory, so a failed commit still rolls back.
constexpr const char* kJournal = "PRAGMA journal_mode=MEMORY; PRAGMA synchronous=NORMAL;";
#else
// WAL with normal syncing: a killed process keeps every committed frame. The log is folded
// into the save early and kept small.
constexpr const char* kJournal =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA journal_size_limit=1048576;";
#endif
}  // namespace

bool Store::OpenFile(const std::filesystem::path& file, std::string* error) {
  damaged_ = noGame_ = false;
  lostFrames_ = 0;
  ledger_.ReadBeforeOpen(file);
  int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           SaveDisk::VfsName());
  auto fail = [&](int code, const std::string& what) {
    *error = what;
    NoteOpenFailure(code, what);
    return false;
  };
  if (rc != SQLITE_OK) return fail(rc, db_ ? sqlite3_errmsg(db_) : "cannot open");
  sqlite3_busy_timeout(db_, 2000);
  char* message = nullptr;
  rc = sqlite3_exec(db_, kJournal, nullptr, nullptr, &message);
  std::string text = message ? message : (rc != SQLITE_OK ? sqlite3_errmsg(db_) : "");
  sqlite3_free(message);
  if (rc != SQLITE_OK) return fail(rc, text);
  int objects = 0;
  std::string kvType;
  if (!ReadSchema(db_, &objects, &kvType, &rc)) return fail(rc, sqlite3_errmsg(db_));
  if (kvType.empty() && objects > 0) {
    // Another program's database, or one whose table was dropped or renamed: no save of ours.
    damaged_ = true;
    *error =
        "it holds " + std::to_string(objects) + " object(s) of another program and no kv table";
    return false;
  }
  if (kvType.empty()) {
    // No game in it yet (a new file, or one whose first launch never got this far).
    if (BackupHoldsAGame()) {
      noGame_ = true;
      *error = "it holds no game";
      return false;
    }
    rc = sqlite3_exec(
        db_, "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);",
        nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
  }
  if (!HasSaveSchema(db_, error)) {
    damaged_ = true;
    return false;
  }
  std::string verdict = IntegrityVerdict(db_);
  if (verdict != "ok") {
    *error = "integrity check: " + verdict;
    damaged_ = verdict != "no answer" || IsDamage(sqlite3_errcode(db_), sqlite3_errmsg(db_));
    if (!damaged_) NoteOpenFailure(sqlite3_errcode(db_), *error);
    return false;
  }
  if (!PrepareStatements(error)) return false;
  if (!Load(error)) return false;
  if (present_ == 0 && BackupHoldsAGame()) {
    noGame_ = true;
    *error = "its table is empty";
    return false;
  }
  // What the log holds as SQLite recovered it, against what the ledger counted.
  int logFrames = 0;
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, nullptr) !=
          SQLITE_OK ||
      logFrames < 0)
    logFrames = 0;
  lostFrames_ = ledger_.Lost(static_cast<std::uint32_t>(logFrames));
  ledger_.Start(file, static_cast<std::uint32_t>(logFrames));
  sqlite3_wal_hook(db_, &Store::OnLogCommit, this);
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0) {
    fileDevice_ = st.st_dev;
    fileInode_ = st.st_ino;
  }
  return true;
}

int Store::OnLogCommit(void* store, sqlite3* db, const char* name, int frames) {
  static_cast<Store*>(store)->ledger_.Record(static_cast<std::uint32_t>(frames));
  if (frames >= kLogFrames)
    sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  return SQLITE_OK;
}

bool Store::SaveStillThere() const {
  struct stat st {};
  if (::stat(file_.c_str(), &st) != 0) return errno != ENOENT && errno != ENOTDIR;
  return static_cast<std::uint64_t>(st.st_dev) == fileDevice_ &&
         static_cast<std::uint64_t>(st.st_ino) == fileInode_;
}

bool Store::CheckLog() {
  if (lostFrames_ == 0) return true;
  std::string what = "its log lost " + std::to_string(lostFrames_) + " of the " +
                     std::to_string(ledger_.Counted()) +
                     " frame(s) written since it was last folded in (it was damaged after the "
                     "game ended): the last writes before that end are gone";
  SaveMeasure now = Measure(), backup;
  std::string problem;
  bool backupHoldsMore = MeasureFile(BackupPath(), &backup, &problem) &&
                         (backup.progress > now.progress ||
                          (backup.progress == now.progress && backup.keys > now.keys));
  if (!backupHoldsMore) {
    Log::Error("save " + file_.string() + ": " + what + "; the backup holds no more, so the save " +
               "is played as it stands");
    return true;
  }
  return false;
}

void Store::NoteOpenFailure(int rc, const std::string& error) {
  damaged_ = IsDamage(rc, error.c_str());
  if (damaged_) return;
  problem_ = ProblemOf(rc, db_ ? sqlite3_system_errno(db_) : errno);
  problemDetail_ = error;
}

bool Store::PrepareStatements(std::string* error) {
  auto prepare = [this](const char* sql, sqlite3_stmt** stmt) {
    return sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr) == SQLITE_OK;
  };
  // A key written again is updated where it stands (its row and the key's index entry stay
  // put) rather than deleted and inserted anew; a table without the key's index (not one this
  // game made) takes the plain replace.
  bool upsert = prepare(
                    "INSERT INTO kv(key, kind, value) VALUES(?1, ?2, ?3) ON CONFLICT(key) DO "
                    "UPDATE SET kind = excluded.kind, value = excluded.value",
                    &upsert_) ||
                prepare("INSERT OR REPLACE INTO kv(key, kind, value) VALUES(?1, ?2, ?3)", &upsert_);
  if (upsert && prepare("BEGIN", &begin_) && prepare("DELETE FROM kv WHERE key = ?1", &remove_) &&
      prepare("COMMIT", &commit_))
    return true;
  *error = sqlite3_errmsg(db_);
  NoteOpenFailure(sqlite3_errcode(db_), *error);
  return false;
}

bool Store::Load(std::string* error) {
  sqlite3_stmt* all = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM kv", -1, &all, nullptr) != SQLITE_OK) {
    *error = sqlite3_errmsg(db_);
    NoteOpenFailure(sqlite3_errcode(db_), *error);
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
    *error = sqlite3_errmsg(db_);
    NoteOpenFailure(rc, *error);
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
  std::filesystem::path aside = WithSuffix(file, ".damaged-" + std::to_string(stamp));
  std::error_code ec;
  for (int n = 2;
       std::filesystem::exists(aside, ec) || std::filesystem::exists(WithSuffix(aside, "-wal"), ec);
       ++n)
    aside = WithSuffix(file, ".damaged-" + std::to_string(stamp) + "-" + std::to_string(n));
  // A second name for the damaged file: the save's own name stays taken until the backup's copy
  // replaces it in one rename. Where links are not had, a copy does.
  bool kept = ::link(file.c_str(), aside.c_str()) == 0;
  if (!kept && std::filesystem::exists(file, ec)) {
    std::filesystem::copy_file(file, aside, ec);
    kept = !ec;
  }
  // Its log belongs to it, never to the save that takes its place.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path side = WithSuffix(file, suffix);
    std::error_code ignored;
    if (std::filesystem::exists(side, ignored))
      std::filesystem::rename(side, WithSuffix(aside, suffix), ignored);
  }
  return kept ? aside : std::filesystem::path();
}

namespace {
// A save file (or its backup) that is a sound database with the save's table.
bool CheckDatabase(const std::filesystem::path& file, std::string* problem, int* keys = nullptr,
                   const std::string& progressKey = {}, std::int32_t* progress = nullptr) {
  sqlite3* db = nullptr;
  bool ok = false;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, SaveDisk::VfsName()) != SQLITE_OK) {
    *problem = db ? sqlite3_errmsg(db) : "cannot open";
  } else if (HasSaveSchema(db, problem)) {
    std::string verdict = IntegrityVerdict(db);
    ok = verdict == "ok";
    if (!ok) *problem = "integrity check: " + verdict;
  }
  sqlite3_stmt* stmt = nullptr;
  if (ok && keys &&
      sqlite3_prepare_v2(db, "SELECT count(*) FROM kv", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    *keys = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  stmt = nullptr;
  if (ok && progress && !progressKey.empty() &&
      sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1 AND kind = 0", -1, &stmt,
                         nullptr) == SQLITE_OK) {
    sqlite3_bind_text(stmt, 1, progressKey.data(), static_cast<int>(progressKey.size()),
                      SQLITE_STATIC);
    if (sqlite3_step(stmt) == SQLITE_ROW) {
      sqlite3_int64 n = sqlite3_column_int64(stmt, 0);
      *progress = static_cast<std::int32_t>(std::clamp<sqlite3_int64>(
          n, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    }
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return ok;
}

// A value's kind and value as the 2nd and 3rd parameters of an insert.
void BindValue(sqlite3_stmt* stmt, const Store::Value& v) {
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

// A copy of the open database in file (replacing one there), made with SQLite's online backup.
bool CopyDatabase(sqlite3* from, const std::filesystem::path& file, std::string* problem) {
  std::error_code ec;
  std::filesystem::remove(file, ec);
  sqlite3* copy = nullptr;
  if (sqlite3_open_v2(file.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      SaveDisk::VfsName()) == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", from, "main");
    int rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) *problem = sqlite3_errmsg(copy);
  } else {
    *problem = copy ? sqlite3_errmsg(copy) : "cannot create " + file.string();
  }
  sqlite3_close(copy);
  return problem->empty();
}

// Smaller than one database page but not empty: a save cut short (a page is at least 512
// bytes). An empty file is a save with no game in it yet.
bool IsTruncated(const std::filesystem::path& file, std::string* problem) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size == 0 || size >= 512) return false;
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

// Copies a file and makes the copy durable before anyone relies on it.
bool CopySynced(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string* problem) {
  std::error_code ec;
  std::filesystem::remove(to, ec);
  std::filesystem::copy_file(from, to, ec);
  if (ec) {
    *problem = ec.message();
    std::filesystem::remove(to, ec);
    return false;
  }
  int fd = ::open(to.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  bool synced = fd >= 0 && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  if (!synced) {
    *problem = std::string("cannot sync the copy: ") + std::strerror(errno);
    std::filesystem::remove(to, ec);
  }
  return synced;
}

void SyncFolder(const std::filesystem::path& file) {
  int fd = ::open(file.has_parent_path() ? file.parent_path().c_str() : ".",
                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

std::filesystem::path Store::BackupPath() const {
  return WithSuffix(file_, ".backup");
}

std::filesystem::path Store::OldBackupPath() const {
  return WithSuffix(file_, ".backup.1");
}

bool Store::BackupHoldsAGame() const {
  std::error_code ec;
  std::filesystem::path backup = BackupPath();
  if (file_.empty() || !std::filesystem::exists(backup, ec)) return false;
  SaveMeasure measure;
  std::string problem;
  return MeasureFile(backup, &measure, &problem) && measure.keys > 0;
}

bool Store::MeasureFile(const std::filesystem::path& file, SaveMeasure* measure,
                        std::string* problem) const {
  int keys = 0;
  std::int32_t progress = 0;
  if (!CheckDatabase(file, problem, &keys, rules_.progressKey, &progress)) return false;
  measure->keys = static_cast<std::size_t>(keys);
  measure->progress = progress;
  return true;
}

SaveMeasure Store::Measure() const {
  SaveMeasure measure;
  measure.keys = present_;
  if (!rules_.progressKey.empty()) measure.progress = GetInt(rules_.progressKey, 0);
  return measure;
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
  std::filesystem::path copy = WithSuffix(file_, ".restoring");
  if (!CopySynced(backup, copy, &problem)) {
    *why = "the backup cannot be copied: " + problem;
    return false;
  }
  // A log left beside the save belongs to the save it was written for, never to the backup.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path side = WithSuffix(file_, suffix);
    if (std::filesystem::exists(side, ec))
      std::filesystem::rename(side, WithSuffix(file_, std::string(".stale") + suffix), ec);
  }
  std::filesystem::rename(copy, file_, ec);
  if (ec) {
    *why = "the backup's copy cannot take the save's place: " + ec.message();
    std::filesystem::remove(copy, ec);
    return false;
  }
  SyncFolder(file_);
  *why = "the backup of " + FileTime(backup) + " is restored";
  return true;
}

bool Store::Open(const std::filesystem::path& file) {
  Close();
  movedAside_.reset();
  restored_ = false;
  problem_ = SaveProblem::None;
  problemDetail_.clear();
  playedSinceBackup_ = 0;
  ForgetValues();
  file_ = file;
  if (file.empty()) return true;
  std::error_code ec;
  if (file.has_parent_path()) MakePrivateFolders(file.parent_path());
  std::string error;
  if (!std::filesystem::exists(file, ec) && BackupHoldsAGame())
    return OpenDamaged("it is missing", true);
  bool truncated = IsTruncated(file, &error);
  if (!truncated && OpenFile(file, &error)) {
    if (!CheckLog()) {
      Drop();
      ForgetValues();
      return OpenDamaged("its log lost " + std::to_string(lostFrames_) + " of " +
                             std::to_string(ledger_.Counted()) +
                             " frame(s) it had written, damaged after the game ended, and the "
                             "backup holds more",
                         false);
    }
    if (!Accept()) return false;
    backupDue_ = !std::filesystem::exists(BackupPath(), ec);
    return true;
  }
  Drop();
  ForgetValues();
  if (!truncated && !damaged_ && !noGame_) {
    Log::Error("cannot open save " + file.string() + ": " + error +
               "; it is left untouched and this run's progress is kept in memory only");
    return false;
  }
  return OpenDamaged(error, false);
}

bool Store::OpenDamaged(const std::string& error, bool missing) {
  // A damaged save is set aside (never deleted while it can be kept) and the last good backup
  // takes its place; only without one does the game start afresh.
  std::error_code ec;
  std::filesystem::path aside;
  if (!missing) {
    aside = MoveAside(file_);
    if (!aside.empty()) movedAside_ = aside;
  }
  // The ledger counted the frames of the log that went aside with the damaged save.
  std::filesystem::remove(WalLedger::FileFor(file_), ec);
  std::string how;
  restored_ = RestoreBackup(&how);
  std::string report = "save " + file_.string() + (missing ? " is missing" : " is damaged") + " (" +
                       error + "); " +
                       (missing         ? std::string()
                        : aside.empty() ? "it could not be moved aside and was removed; "
                                        : "moved aside to " + aside.string() + "; ") +
                       how;
  std::string openError;
  if (restored_ && OpenFile(file_, &openError)) {
    Log::Error(report);
    return Accept();
  }
  Drop();
  ForgetValues();
  if (restored_) {
    restored_ = false;
    report += ", but it does not open (" + openError + ")";
  }
  // What stands in the save's place now is no game: it makes room for a fresh one.
  std::filesystem::remove(file_, ec);
  problem_ = SaveProblem::None;
  Log::Error(report + "; starting a fresh save");
  if (OpenFile(file_, &openError)) {
    backupDue_ = true;
    return true;
  }
  Log::Error("cannot create save " + file_.string() + ": " + openError +
             "; progress is kept in memory only");
  Drop();
  ForgetValues();
  return false;
}

bool Store::Accept() {
  std::string why;
  if (!rules_.accept || rules_.accept(*this, &why)) return true;
  Refuse(why);
  return false;
}

void Store::Drop() {
  ledger_.Stop();
  FinalizeStatements();
  CloseWithoutWriting(db_);
  db_ = nullptr;
}

void Store::Refuse(const std::string& why) {
  Drop();
  // The empty log the open made goes again (one with frames in it is the save's own).
  std::error_code ec;
  std::filesystem::path wal = WithSuffix(file_, "-wal");
  if (std::filesystem::exists(wal, ec) && std::filesystem::file_size(wal, ec) == 0 && !ec) {
    std::filesystem::remove(wal, ec);
    std::filesystem::remove(WithSuffix(file_, "-shm"), ec);
  }
  // What was loaded stays to be read (the player's language, for the message), never written.
  problem_ = SaveProblem::Refused;
  problemDetail_ = why;
  Log::Error("save " + file_.string() + " is not played: " + why +
             "; it is left as it is and nothing is saved");
}

void Store::StopWriting(SaveProblem problem, const std::string& why) {
  if (problem_ != SaveProblem::None && problem_ != SaveProblem::DiskFull) return;
  problem_ = problem;
  problemDetail_ = why;
  Log::Error("saving stops: " + why + "; this run's progress is kept in memory only");
  Drop();
}

bool Store::LoadForReading(const std::filesystem::path& file, std::string* why) {
  Close();
  ForgetValues();
  file_.clear();
  movedAside_.reset();
  restored_ = false;
  problem_ = SaveProblem::None;
  problemDetail_.clear();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    *why = "no such file";
    return false;
  }
  // Read-only first; in a folder that cannot be written (no room for the log's shared memory)
  // the file as it stands, without its log.
  std::string immutable = "file:";
  for (char c : file.string())
    immutable += c == '%' ? "%25" : c == '?' ? "%3f" : c == '#' ? "%23" : std::string(1, c);
  immutable += "?immutable=1";
  bool ok = false;
  for (int attempt = 0; attempt < 2 && !ok; ++attempt) {
    why->clear();
    Drop();
    ForgetValues();
    int flags = SQLITE_OPEN_READONLY | (attempt ? SQLITE_OPEN_URI : 0);
    const char* name = attempt ? immutable.c_str() : file.c_str();
    ok = sqlite3_open_v2(name, &db_, flags, SaveDisk::VfsName()) == SQLITE_OK &&
         HasSaveSchema(db_, why);
    if (ok) {
      std::string verdict = IntegrityVerdict(db_);
      ok = verdict == "ok";
      if (!ok) *why = "integrity check: " + verdict;
    }
    if (db_ && why->empty() && !ok) *why = sqlite3_errmsg(db_);
    ok = ok && Load(why);
  }
  Drop();
  problem_ = SaveProblem::None;
  problemDetail_.clear();
  if (!ok) ForgetValues();
  return ok;
}

void Store::KeepOldBackupIfOutweighed() {
  std::error_code ec;
  std::filesystem::path backup = BackupPath(), old = OldBackupPath();
  if (!std::filesystem::exists(backup, ec) || std::filesystem::exists(old, ec)) return;
  SaveMeasure then;
  std::string problem;
  if (!MeasureFile(backup, &then, &problem)) return;  // no good backup to keep
  SaveMeasure now = Measure();
  if (!now.HoldsMuchLessThan(then)) return;
  std::filesystem::rename(backup, old, ec);
  if (ec) return;
  playedSinceBackup_ = 0;
  std::ofstream(WithSuffix(old, ".played")) << 0 << '\n';
  Log::Warning("the save holds much less than its backup (" + std::to_string(now.keys) +
               " keys at stage " + std::to_string(now.progress) + " against " +
               std::to_string(then.keys) + " at " + std::to_string(then.progress) +
               "): the backup is kept as " + old.string() + " until this save has been played " +
               "for ten minutes");
}

void Store::LetOldBackupGoWhenPlayed() {
  std::error_code ec;
  std::filesystem::path old = OldBackupPath(), note = WithSuffix(OldBackupPath(), ".played");
  if (!std::filesystem::exists(old, ec)) return;
  double played = 0;
  std::ifstream(note) >> played;
  if (!std::isfinite(played) || played < 0) played = 0;
  played += playedSinceBackup_;
  playedSinceBackup_ = 0;
  if (played < kKeepOldBackupSeconds) {
    std::ofstream(note) << played << '\n';
    return;
  }
  std::filesystem::remove(old, ec);
  std::filesystem::remove(note, ec);
  Log::Info("the save has been played for ten minutes since its old backup was kept; " +
            old.string() + " is removed");
}

bool Store::StillOurs() {
  std::string why;
  if (!rules_.stillOurs || rules_.stillOurs(&why)) return true;
  StopWriting(SaveProblem::Stopped, why);
  return false;
}

bool Store::Backup() {
  if (!db_ || file_.empty() || !StillOurs()) return false;
  if (!Flush()) return false;  // the backup holds what the save holds
  std::filesystem::path fresh = WithSuffix(BackupPath(), "-new");
  std::error_code ec;
  std::string problem;
  CopyDatabase(db_, fresh, &problem);
  // Only a copy that passes the checks replaces the last good one.
  if (problem.empty()) CheckDatabase(fresh, &problem);
  if (problem.empty()) {
    LetOldBackupGoWhenPlayed();
    KeepOldBackupIfOutweighed();
    std::filesystem::rename(fresh, BackupPath(), ec);
  }
  if (!problem.empty() || ec) {
    std::filesystem::remove(fresh, ec);
    Log::Error("save backup failed (" + (problem.empty() ? ec.message() : problem) +
               "); the previous backup is kept");
    return false;
  }
  backupDue_ = false;
  return true;
}

bool Store::CopyTo(const std::filesystem::path& file, std::string* error) {
  if (!db_) {
    *error = "the save is not open";
    return false;
  }
  if (!Flush()) {
    *error = "the save could not be written";
    return false;
  }
  std::string problem;
  if (CopyDatabase(db_, file, &problem)) return true;
  std::error_code ec;
  std::filesystem::remove(file, ec);
  *error = problem;
  return false;
}

bool Store::WriteAfresh(const std::filesystem::path& file, std::string* why) const {
  std::error_code ec;
  for (const std::filesystem::path& p : {file, WithSuffix(file, "-wal"), WithSuffix(file, "-shm")})
    std::filesystem::remove(p, ec);
  sqlite3* db = nullptr;
  sqlite3_stmt* stmt = nullptr;
  auto exec = [&](const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  };
  bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            SaveDisk::VfsName()) == SQLITE_OK &&
            exec("CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);") &&
            exec("BEGIN") &&
            sqlite3_prepare_v2(db, "INSERT INTO kv(key, kind, value) VALUES(?1, ?2, ?3)", -1, &stmt,
                               nullptr) == SQLITE_OK;
  for (const Slot& slot : slots_) {
    if (!ok) break;
    if (!slot.present) continue;
    sqlite3_reset(stmt);
    sqlite3_bind_text(stmt, 1, slot.name.data(), static_cast<int>(slot.name.size()), SQLITE_STATIC);
    BindValue(stmt, slot.value);
    ok = sqlite3_step(stmt) == SQLITE_DONE;
  }
  sqlite3_finalize(stmt);
  ok = ok && exec("COMMIT");
  if (!ok) *why = db ? sqlite3_errmsg(db) : "cannot create " + file.string();
  sqlite3_close(db);
  if (!ok) std::filesystem::remove(file, ec);
  return ok;
}

bool Store::InstallSave(const std::filesystem::path& save, const std::filesystem::path& replacement,
                        const std::filesystem::path& keepAs, std::string* why) {
  std::error_code ec;
  std::string problem;
  if (std::filesystem::exists(save, ec) && !CopySynced(save, keepAs, &problem)) {
    *why = "the current save cannot be kept as " + keepAs.string() + ": " + problem;
    return false;
  }
  // The log, its index and the ledger beside the save belong to the save going away.
  for (const std::filesystem::path& side :
       {WithSuffix(save, "-wal"), WithSuffix(save, "-shm"), WalLedger::FileFor(save),
        WithSuffix(replacement, "-wal"), WithSuffix(replacement, "-shm")})
    std::filesystem::remove(side, ec);
  std::filesystem::rename(replacement, save, ec);
  if (ec) {
    *why = "the new save cannot take the save's place: " + ec.message();
    return false;
  }
  SyncFolder(save);
  return true;
}

bool Store::BackupIfDue() {
  return backupDue_ && Backup();
}

void Store::RemoveBackup() {
  if (file_.empty()) return;
  std::error_code ec;
  std::filesystem::remove(BackupPath(), ec);
  std::filesystem::remove(OldBackupPath(), ec);
  std::filesystem::remove(WithSuffix(OldBackupPath(), ".played"), ec);
  backupDue_ = true;
}

void Store::Close() {
  if (!db_ || !StillOurs()) return;
  if (!FlushAndFold()) {
    // Still no room: the backup would only fail as well.
  } else {
    BackupIfDue();
    Checkpoint();
  }
  ledger_.Stop();
  FinalizeStatements();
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

Store::Key Store::Intern(std::string_view prefix, std::string_view suffix) {
  if (prefix.size() + suffix.size() > kJoinedKey) return Intern(std::string(prefix).append(suffix));
  char joined[kJoinedKey];
  std::memcpy(joined, prefix.data(), prefix.size());
  std::memcpy(joined + prefix.size(), suffix.data(), suffix.size());
  return Intern(std::string_view(joined, prefix.size() + suffix.size()));
}

Store::Key Store::Lookup(std::string_view key) const {
  auto it = index_.find(key);
  return it == index_.end() ? Key() : Key(it->second);
}

// The flag keeps each slot in dirty_ once: ten writes to a key between flushes cost one row,
// holding the last value.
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
  // This must follow Write, which resets the number state. The caller vouches that text and number
  // agree; nothing compares them here.
  if (key.slot_) {
    key.slot_->numberState = Slot::Number::Finite;
    key.slot_->number = number;
  }
}

// The result is remembered either way, so text that is no number is parsed once and not on each
// read. It can change a const slot because the two cached fields are mutable.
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
  // Set after ForgetValues, which clears it. Values written from now on are kept, because the
  // flush empties the table before it writes the queued slots.
  clearAll_ = true;
}

// Keys come in the order they were first interned; one deleted and written again keeps its old
// place.
std::vector<std::string> Store::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(present_);
  for (const Slot& slot : slots_)
    if (slot.present) keys.push_back(slot.name);
  return keys;
}

std::string Store::FormatNumber(double value) {
  char text[40];
  // Fifteen digits hide binary rounding: 0.1 + 0.2 gives "0.3". Exponent form starts at 1E+15,
  // while 123456789012345 is still written out.
  std::snprintf(text, sizeof text, "%.15G", value);
  return text;
}

bool Store::ParseNumber(std::string_view text, double* value) {
  if (text.empty() || text.size() > 64) return false;
  // strtod needs a terminating NUL, which a view need not have; 64 characters plus the NUL fill
  // the buffer exactly.
  char buffer[65];
  text.copy(buffer, text.size());
  buffer[text.size()] = '\0';
  errno = 0;
  char* end = nullptr;
  double parsed = std::strtod(buffer, &end);
  // The whole text must be consumed, so "12abc" fails as parsing ends after 2 of 5 characters.
  // "1e999" fails on ERANGE, and "inf" and "nan" parse but are not finite. errno is cleared above
  // because strtod does not reset it.
  if (end != buffer + text.size() || errno == ERANGE || !std::isfinite(parsed)) return false;
  *value = parsed;
  return true;
}

bool Store::Flush() {
  if (!db_) {
    // Without a save to write to, only a store that lives in memory by choice has written all.
    if (problem_ != SaveProblem::None) return dirty_.empty() && !clearAll_;
    ClearDirty();
    return true;
  }
  if (dirty_.empty() && !clearAll_) return true;
  if (!SaveStillThere()) {
    StopWriting(SaveProblem::Gone, "the save file " + file_.string() + " was removed");
    return false;
  }
  if (!StillOurs()) return false;
  std::string problem;
  if (!WriteDirty(&problem)) {
    // Nothing of this flush is kept: the transaction is rolled back and every change stays
    // dirty for the next flush. One report per run of failures, not one a frame.
    int rc = sqlite3_extended_errcode(db_), systemErrno = sqlite3_system_errno(db_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (failedFlushes_++ == 0)
      Log::Error("save write failed: " + problem + "; the changes are kept and tried again");
    // A full or read-only disk is the player's to know about.
    if (SaveProblem kind = ProblemOf(rc, systemErrno); kind != SaveProblem::CannotOpen) {
      problem_ = kind;
      problemDetail_ = problem;
      // Folding the log into the save may free the room the next try needs.
      if (kind == SaveProblem::DiskFull && failedFlushes_ == 1) Checkpoint();
    }
    return false;
  }
  if (failedFlushes_ > 0) {
    Log::Info("save written again after " + std::to_string(failedFlushes_) + " failed attempt(s)");
    failedFlushes_ = 0;
    if (problem_ == SaveProblem::DiskFull || problem_ == SaveProblem::ReadOnly) {
      problem_ = SaveProblem::None;
      problemDetail_.clear();
    }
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

void Store::FinalizeStatements() {
  for (sqlite3_stmt** stmt : {&begin_, &upsert_, &remove_, &commit_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
}

bool Store::WriteDirty(std::string* problem) {
  auto run = [&](sqlite3_stmt* stmt, const char* what) {
    bool done = sqlite3_step(stmt) == SQLITE_DONE;
    if (!done) *problem = std::string(what) + ": " + sqlite3_errmsg(db_);
    sqlite3_reset(stmt);
    return done;
  };
  if (!run(begin_, "BEGIN")) return false;
  if (clearAll_ && sqlite3_exec(db_, "DELETE FROM kv", nullptr, nullptr, nullptr) != SQLITE_OK) {
    *problem = std::string("DELETE FROM kv: ") + sqlite3_errmsg(db_);
    return false;
  }
  for (const Slot* slot : dirty_) {
    const std::string& key = slot->name;
    sqlite3_stmt* stmt = slot->present ? upsert_ : remove_;
    sqlite3_reset(stmt);
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (slot->present) {
      BindValue(stmt, slot->value);
    }
    if (sqlite3_step(stmt) != SQLITE_DONE) {
      *problem = sqlite3_errmsg(db_);
      return false;
    }
  }
  return run(commit_, "COMMIT");
}

bool Store::FlushAndFold() {
  // On a full disk the fold makes room (the log goes back into the save) for the write that
  // failed before it.
  if (!Flush() && !(Checkpoint() && Flush())) return false;
  return Checkpoint();
}

bool Store::Checkpoint() {
  if (!db_) return true;
  int logFrames = 0, copied = 0;
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &copied);
  if (rc == SQLITE_OK) {
    ledger_.Record(static_cast<std::uint32_t>(logFrames > 0 ? logFrames : 0));
    return true;
  }
  Log::Warning(std::string("save checkpoint failed: ") + sqlite3_errmsg(db_));
  return false;
}

}  // namespace keel
