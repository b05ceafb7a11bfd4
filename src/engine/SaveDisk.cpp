// A pass-through SQLite file system that can run out of room.
#include "engine/SaveDisk.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <new>
#include <string>

#include "engine/SqliteMemory.h"

namespace keel::SaveDisk {
namespace {

// Bytes that files may still grow by; below zero means no limit. It is one counter for all files
// opened through this layer, and atomic so that calls on several threads can charge it without a
// lock.
std::atomic<std::int64_t> gRoom{-1};
sqlite3_vfs* gReal = nullptr;
// Static because SQLite keeps the pointer it is given at registration instead of copying the
// struct.
sqlite3_vfs gVfs;

// SQLite hands over raw memory for this and sees only the leading sqlite3_file, so base must stay
// the first member for the casts below to hold. Open constructs path in place and Close destroys
// it.
struct DiskFile {
  sqlite3_file base;
  sqlite3_file* real;  // the real file's state, allocated right after this struct
  std::string path;
};

// Takes bytes from the room; false (nothing taken) when they are not there.
bool Take(std::int64_t bytes) {
  // A write inside the file or a shrinking truncate asks for zero or less and passes even when no
  // room is left.
  if (bytes <= 0) return true;
  std::int64_t room = gRoom.load();
  while (room >= 0) {
    if (room < bytes) return false;
    // A failed exchange reloads room, so the limit is tested again against the new value. With
    // 5000 left, taking 4096 leaves 904, and a second 4096 is refused with the 904 untouched.
    if (gRoom.compare_exchange_weak(room, room - bytes)) return true;
  }
  return true;  // unlimited
}

void GiveBack(std::int64_t bytes) {
  if (bytes <= 0) return;
  std::int64_t room = gRoom.load();
  // The exchange is the whole work of the loop. A negative room ends it at once, so "unlimited"
  // never turns into a number.
  while (room >= 0 && !gRoom.compare_exchange_weak(room, room + bytes)) {
  }
}

// A null path or a file that is not there counts as 0 bytes.
std::int64_t SizeOf(const char* path) {
  struct stat st {};
  return path && ::stat(path, &st) == 0 ? static_cast<std::int64_t>(st.st_size) : 0;
}

sqlite3_file* Real(sqlite3_file* f) {
  return reinterpret_cast<DiskFile*>(f)->real;
}

int Close(sqlite3_file* f) {
  DiskFile* file = reinterpret_cast<DiskFile*>(f);
  // Null methods mean there is no real file to close.
  int rc = file->real->pMethods ? file->real->pMethods->xClose(file->real) : SQLITE_OK;
  // The memory belongs to SQLite, so only the string is destroyed here, whatever the real close
  // returned.
  file->path.~basic_string();
  return rc;
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  sqlite3_file* real = Real(f);
  if (gRoom.load() >= 0) {
    sqlite3_int64 size = 0;
    real->pMethods->xFileSize(real, &size);
    // Only growth past the present end is charged. In a file of 8192 bytes, 4096 bytes at offset
    // 4096 cost nothing, while the same write at offset 8192 costs 4096.
    if (!Take(offset + amount - size)) {
      errno = ENOSPC;
      return SQLITE_FULL;
    }
  }
  return real->pMethods->xWrite(real, buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  sqlite3_file* real = Real(f);
  sqlite3_int64 before = 0;
  if (gRoom.load() >= 0) {
    real->pMethods->xFileSize(real, &before);
    if (!Take(size - before)) {
      errno = ENOSPC;
      return SQLITE_FULL;
    }
  }
  int rc = real->pMethods->xTruncate(real, size);
  // Cutting 12288 bytes to 4096 returns 8192. When the file grew, or when there was no limit and
  // before stayed 0, the difference is not positive and nothing is returned.
  if (rc == SQLITE_OK) GiveBack(before - size);
  return rc;
}
int Sync(sqlite3_file* f, int flags) {
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
  return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int regionSize, int extend, void volatile** out) {
  DiskFile* file = reinterpret_cast<DiskFile*>(f);
  if (extend && gRoom.load() >= 0) {
    // The shared-memory file grows beside the database, outside the writes above.
    std::string shm = file->path + "-shm";
    // Regions count from 0, so mapping region 1 of 32768 bytes needs a file of 65536; if it
    // already holds 32768, the other 32768 are charged.
    std::int64_t grow = static_cast<std::int64_t>(region + 1) * regionSize - SizeOf(shm.c_str());
    if (!Take(grow)) {
      errno = ENOSPC;
      return SQLITE_FULL;
    }
  }
  return file->real->pMethods->xShmMap(file->real, region, regionSize, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
  Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

// The entries follow the member order of sqlite3_io_methods. Version 3 tells SQLite that the table
// reaches as far as the shared-memory and fetch calls.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  DiskFile* file = reinterpret_cast<DiskFile*>(f);
  // The real file's state starts right behind this struct, in the space that szOsFile reserves in
  // VfsName.
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  new (&file->path) std::string(name ? name : "");
  int rc = gReal->xOpen(gReal, name, file->real, flags, outFlags);
  // Our methods stand in front of the real ones only while the real file is open.
  file->base.pMethods = file->real->pMethods ? &kMethods : nullptr;
  // SQLite calls xClose only when pMethods is set, so without methods the string has to be
  // destroyed here.
  if (!file->base.pMethods) file->path.~basic_string();
  return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  // Measured before the delete, since afterwards the size would read as 0 and no room would come
  // back.
  std::int64_t size = SizeOf(name);
  int rc = gReal->xDelete(gReal, name, syncDir);
  if (rc == SQLITE_OK) GiveBack(size);
  return rc;
}
// From here on the calls pass straight through, with gReal in place of the vfs argument so that
// the real one receives its own struct.
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return gReal->xAccess(gReal, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return gReal->xFullPathname(gReal, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
  return gReal->xDlOpen(gReal, name);
}
void DlError(sqlite3_vfs*, int size, char* out) {
  gReal->xDlError(gReal, size, out);
}
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
  return gReal->xDlSym(gReal, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) {
  gReal->xDlClose(gReal, handle);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
  return gReal->xRandomness(gReal, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
  return gReal->xSleep(gReal, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* out) {
  return gReal->xCurrentTime(gReal, out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
  return gReal->xGetLastError(gReal, size, out);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
  return gReal->xCurrentTimeInt64(gReal, out);
}

}  // namespace

void SetRoom(std::int64_t bytes) {
  // Every negative value is stored as -1. Files already open follow the new limit from their next
  // call, because each call reads gRoom afresh.
  gRoom.store(bytes < 0 ? -1 : bytes);
}

std::int64_t Room() {
  return gRoom.load();
}

const char* VfsName() {
  static std::once_flag once;
  std::call_once(once, [] {
    SqliteMemory::Install();  // before anything starts SQLite
    gReal = sqlite3_vfs_find(nullptr);
    gVfs = sqlite3_vfs{};
    // Version 2 is the first with xCurrentTimeInt64, which is set below.
    gVfs.iVersion = 2;
    // SQLite allocates this many bytes per open file: our struct followed by the real one's state.
    gVfs.szOsFile = static_cast<int>(sizeof(DiskFile)) + gReal->szOsFile;
    gVfs.mxPathname = gReal->mxPathname;
    gVfs.zName = "keel-save-disk";
    gVfs.xOpen = Open;
    gVfs.xDelete = Delete;
    gVfs.xAccess = Access;
    gVfs.xFullPathname = FullPathname;
    gVfs.xDlOpen = DlOpen;
    gVfs.xDlError = DlError;
    gVfs.xDlSym = DlSym;
    gVfs.xDlClose = DlClose;
    gVfs.xRandomness = Randomness;
    gVfs.xSleep = Sleep;
    gVfs.xCurrentTime = CurrentTime;
    gVfs.xGetLastError = GetLastError;
    gVfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // The 0 keeps the default file system as it is; only connections opened with this name come
    // through here.
    sqlite3_vfs_register(&gVfs, 0);
  });
  return gVfs.zName;
}

}  // namespace keel::SaveDisk
