// An exported save, one file to carry between devices: a magic line, a small header (format,
// content revision, when it was exported, size, checksum) as one line of JSON, then the save
// itself, a SQLite database.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Oxbeam {

struct SaveArchiveHeader {
  int format = 1;
  int contentRevision = 0;     // of the game that exported it
  std::string contentVersion;  // the tables the save was last played with
  std::string gameVersion;
  std::string exported;     // local time, "YYYY-MM-DD HH:MM:SS"
  double exportedDate = 0;  // the same, as an OLE Automation date
};

class SaveArchive {
 public:
  static constexpr int kFormat = 1;
  static constexpr std::size_t kMaxBytes = 48u << 20;
  static constexpr std::size_t kMaxHeaderBytes = 4096;
  static constexpr const char* kExtension = ".oxsave";

  static std::string Pack(SaveArchiveHeader header, std::string_view database);
  // The header and the database of an export; false with the reason (in English, for the log
  // and the panel's detail line) when it is no export, is cut short, too large, damaged or of an
  // unknown format. Nothing of the database is looked into here.
  static bool Unpack(std::string_view file, SaveArchiveHeader* header, std::string* database,
                     std::string* why);
  // "oxbeam-YYYYMMDD-HHMM.oxsave" for the local time oleDate.
  static std::string FileName(double oleDate);
};

}  // namespace Oxbeam
