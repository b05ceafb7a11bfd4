// The count of the save's committed log frames, kept in a small file beside the save: SQLite drops
// the frames of a write-ahead log that fail their checksums without a word, so a log damaged after
// a kill would silently take acknowledged writes with it. A count inside the save would be lost
// with the log; this one is not.
#pragma once

#include <cstdint>
#include <filesystem>

namespace keel {

class WalLedger {
 public:
  WalLedger() = default;
  WalLedger(const WalLedger&) = delete;
  WalLedger& operator=(const WalLedger&) = delete;
  ~WalLedger() { Stop(); }

  // "<save>-frames".
  static std::filesystem::path FileFor(const std::filesystem::path& save);
  // What the ledger and the log's header hold, read before SQLite opens the save (and may
  // throw away a damaged log).
  void ReadBeforeOpen(const std::filesystem::path& save);
  // The frames the ledger counted that the log, as SQLite recovered it, no longer holds.
  std::uint32_t Lost(std::uint32_t recovered) const;
  std::uint32_t Counted() const { return counted_; }
  // Keeps the count for an open save from now on, starting from the frames its log holds.
  void Start(const std::filesystem::path& save, std::uint32_t frames);
  // After each commit: the frames the log holds now (fewer than before: it started over).
  void Record(std::uint32_t frames);
  void Stop();

 private:
  struct Header {
    bool valid = false;
    std::uint32_t salt1 = 0, salt2 = 0;
  };
  static Header ReadHeader(const std::filesystem::path& wal, bool* present);
  void Write();

  std::filesystem::path save_;
  int fd_ = -1;
  Header header_;  // of the log as last seen
  bool headerDue_ = true;
  std::uint32_t frames_ = 0;
  // Read before the open:
  bool hadLedger_ = false, walPresent_ = false;
  Header walHeader_, ledgerHeader_;
  std::uint32_t counted_ = 0;
};

}  // namespace keel
