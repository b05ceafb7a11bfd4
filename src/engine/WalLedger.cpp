// The ledger beside the save: "salt1 salt2 frames" of its write-ahead log, rewritten after each
// commit.
#include "engine/WalLedger.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace keel {
namespace {
constexpr std::size_t kLedgerSize = 8 + 1 + 8 + 1 + 10 + 1;  // "%08x %08x %010u\n"

std::uint32_t BigEndian(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}
}  // namespace

std::filesystem::path WalLedger::FileFor(const std::filesystem::path& save) {
  std::filesystem::path p = save;
  p += "-frames";
  return p;
}

WalLedger::Header WalLedger::ReadHeader(const std::filesystem::path& wal, bool* present) {
  Header header;
  *present = false;
  int fd = ::open(wal.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return header;
  unsigned char bytes[32];
  ssize_t n = ::pread(fd, bytes, sizeof bytes, 0);
  ::close(fd);
  if (n != static_cast<ssize_t>(sizeof bytes)) return header;
  *present = true;
  std::uint32_t magic = BigEndian(bytes);
  if (magic != 0x377f0682 && magic != 0x377f0683) return header;
  // SQLite's checksum over the first 24 bytes, in the word order the magic number names.
  bool bigEndianWords = magic & 1;
  std::uint32_t s0 = 0, s1 = 0;
  for (int i = 0; i < 24; i += 8) {
    std::uint32_t x0, x1;
    if (bigEndianWords) {
      x0 = BigEndian(bytes + i);
      x1 = BigEndian(bytes + i + 4);
    } else {
      std::memcpy(&x0, bytes + i, 4);
      std::memcpy(&x1, bytes + i + 4, 4);
    }
    s0 += x0 + s1;
    s1 += x1 + s0;
  }
  header.valid = s0 == BigEndian(bytes + 24) && s1 == BigEndian(bytes + 28);
  header.salt1 = BigEndian(bytes + 16);
  header.salt2 = BigEndian(bytes + 20);
  return header;
}

void WalLedger::ReadBeforeOpen(const std::filesystem::path& save) {
  hadLedger_ = false;
  counted_ = 0;
  ledgerHeader_ = {};
  std::filesystem::path wal = save;
  wal += "-wal";
  walHeader_ = ReadHeader(wal, &walPresent_);
  std::FILE* f = std::fopen(FileFor(save).c_str(), "r");
  if (!f) return;
  unsigned salt1 = 0, salt2 = 0, frames = 0;
  hadLedger_ = std::fscanf(f, "%8x %8x %10u", &salt1, &salt2, &frames) == 3;
  std::fclose(f);
  ledgerHeader_.salt1 = salt1;
  ledgerHeader_.salt2 = salt2;
  counted_ = hadLedger_ ? frames : 0;
}

std::uint32_t WalLedger::Lost(std::uint32_t recovered) const {
  if (!hadLedger_ || counted_ == 0) return 0;
  // The log is gone, or its header is damaged: SQLite reads none of it.
  if (!walPresent_ || !walHeader_.valid) return counted_;
  // A sound header with other salts: the log started over after everything counted had been
  // copied into the save.
  if (walHeader_.salt1 != ledgerHeader_.salt1 || walHeader_.salt2 != ledgerHeader_.salt2) return 0;
  return recovered < counted_ ? counted_ - recovered : 0;
}

void WalLedger::Start(const std::filesystem::path& save, std::uint32_t frames) {
  Stop();
  save_ = save;
  fd_ = ::open(FileFor(save).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  headerDue_ = true;
  Record(frames);
}

void WalLedger::Record(std::uint32_t frames) {
  if (fd_ < 0) return;
  if (headerDue_ || frames < frames_ || !header_.valid) {
    headerDue_ = false;
    std::filesystem::path wal = save_;
    wal += "-wal";
    bool present = false;
    header_ = ReadHeader(wal, &present);
  }
  frames_ = frames;
  Write();
}

void WalLedger::Write() {
  char line[kLedgerSize + 1];
  std::snprintf(line, sizeof line, "%08x %08x %010u\n", static_cast<unsigned>(header_.salt1),
                static_cast<unsigned>(header_.salt2), static_cast<unsigned>(frames_));
  // One write of a fixed length in place: a kill leaves the old line or the new one.
  if (::pwrite(fd_, line, kLedgerSize, 0) != static_cast<ssize_t>(kLedgerSize)) {
    // A full disk cannot take even this; the count stays as it was, which errs on the safe side
    // only while no frame is lost.
  }
}

void WalLedger::Stop() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace keel
