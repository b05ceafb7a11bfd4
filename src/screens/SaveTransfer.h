// Moving a save between devices: the running game's save written as one export file, and an
// export checked, shown and loaded in place of the save (which is kept beside it).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Oxbeam {

// What an export holds, shown before it is loaded.
struct SavePreview {
  int level = 1;
  int stage = 1;
  double money = 0;
  std::string exported;  // local time, "YYYY-MM-DD HH:MM:SS"
};

class SaveTransfer {
 public:
  // Why a file was not taken; each has a line of its own in the language table.
  enum class Refusal { None, Unreadable, NotAnExport, Damaged, Newer, NotWritten };
  static const char* RefusalKey(Refusal refusal);

  // The save kept when an import takes its place ("save.db.before-import").
  static std::filesystem::path KeptSave();
  // Where an export goes now: the front-end's folder for the player's files (else the save's
  // folder), named for the clock.
  static std::filesystem::path ExportPath();
  // Writes the running game's save (everything written first) as an export at file.
  static Refusal Export(const std::filesystem::path& file, std::string* why);
  // The bytes of the file the player named, as the front-end hands them over.
  static Refusal Read(const std::filesystem::path& file, std::string* bytes, std::string* why);
  // Checks an export (its header and checksum, SQLite's integrity check, the game's table, the
  // content revision) and reads what it holds; changes nothing.
  static Refusal Inspect(std::string_view bytes, SavePreview* preview, std::string* why);
  // Checks again, puts the export's save ready beside the save and asks the front-end to put it
  // in place when this frame is over (the current save kept as KeptSave()). Its offline time
  // counts from the later of the export and this save's last stamp, so an old export never pays
  // for time already played.
  static Refusal Import(std::string_view bytes, std::string* why);
};

}  // namespace Oxbeam
