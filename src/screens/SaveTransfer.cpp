// Export, inspection and import of a save through the store and the front-end's files.
#include "screens/SaveTransfer.h"

#include <algorithm>
#include <fstream>

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/SaveArchive.h"
#include "core/UserData.h"
#include "data/DataManager.h"
#include "data/SaveRules.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/HostFiles.h"
#include "platform/Platform.h"

namespace Oxbeam {
namespace {

// Turns the running save into one export file and an export back into a save. Export copies the
// store to a scratch file, packs its bytes behind a header and renames the result into place.
// Inspect and Import share Check, which unpacks an export and loads its values into a probe store;
// Import then writes those values to a new file and asks the engine to swap it in. Scratch files
// lie beside the save, told apart by suffix. Failures come back as a Refusal, with the detail in
// *why.
keel::Store& Save() {
  return keel::Engine::Current().GetStore();
}

// The suffix is added to the whole file name, not put in place of the extension: save.db with
// .import becomes save.db.import in the same folder.
std::filesystem::path Beside(const char* suffix) {
  std::filesystem::path file = Save().File();
  file += suffix;
  return file;
}

void Forget(const std::filesystem::path& file) {
  std::error_code ec;
  // SQLite may keep a -wal and a -shm file next to a database, so the three go together. Files
  // that are not there are no error, and the error code keeps remove from throwing.
  for (const char* side : {"", "-wal", "-shm"}) {
    std::filesystem::path p = file;
    p += side;
    std::filesystem::remove(p, ec);
  }
}

// The database of an export written where SQLite can look at it.
bool WriteDatabase(const std::filesystem::path& file, const std::string& database,
                   std::string* why) {
  // A -wal file left from an earlier check must not lie beside the new database, where SQLite
  // could take it for part of it.
  Forget(file);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(database.data(), static_cast<std::streamsize>(database.size()));
  out.close();
  // Tested after close, because the last buffered bytes are written there and a full disk may show
  // up no earlier.
  if (out) return true;
  Forget(file);
  *why = "the save's copy cannot be written in " + file.parent_path().string();
  return false;
}

// The export unpacked and its database checked in a scratch file beside the save; its values
// are left in *probe.
SaveTransfer::Refusal Check(std::string_view bytes, const std::filesystem::path& file,
                            SaveArchiveHeader* header, keel::Store* probe, std::string* why) {
  using R = SaveTransfer::Refusal;
  std::string database;
  // A failed unpack is told apart by the first 12 bytes: with the export mark the file was an
  // export and is damaged, without it the file was something else.
  if (!SaveArchive::Unpack(bytes, header, &database, why))
    return bytes.substr(0, 12) == "OXBEAM-SAVE\n" ? R::Damaged : R::NotAnExport;
  // Compared before anything is written to disk. An equal or older revision goes on; with revision
  // 5 here, 6 is refused.
  if (header->contentRevision > SaveRules::kContentRevision) {
    *why = "the save was exported by a newer game (content revision " +
           std::to_string(header->contentRevision) + ", this game has " +
           std::to_string(SaveRules::kContentRevision) + ")";
    return R::Newer;
  }
  if (!WriteDatabase(file, database, why)) return R::NotWritten;
  std::string problem;
  bool loaded = probe->LoadForReading(file, &problem);
  // The scratch file goes whether or not the load worked; from here on the probe is used.
  Forget(file);
  if (!loaded) {
    *why = "the save inside the file is damaged: " + problem;
    return R::Damaged;
  }
  // The header's revision has passed by now; this asks the same rules about the values inside the
  // database.
  if (!SaveRules::CanPlay(*probe, &problem)) {
    *why = "the save inside the file " + problem;
    return R::Newer;
  }
  return R::None;
}

}  // namespace

const char* SaveTransfer::RefusalKey(Refusal refusal) {
  switch (refusal) {
    case Refusal::None:
      return "";
    case Refusal::Unreadable:
      return "存档文件读不出来";
    case Refusal::NotAnExport:
      return "这不是导出的存档文件";
    case Refusal::Damaged:
      return "存档文件已损坏";
    case Refusal::Newer:
      return "存档来自更新版本的游戏";
    case Refusal::NotWritten:
      return "存档无法写入";
  }
  return "";
}

std::filesystem::path SaveTransfer::KeptSave() {
  return Beside(".before-import");
}

std::filesystem::path SaveTransfer::ExportPath() {
  std::filesystem::path folder = Platform::GetHostFiles().PlayerFolder();
  if (folder.empty()) folder = Save().File().parent_path();
  return folder / SaveArchive::FileName(Platform::Now());
}

SaveTransfer::Refusal SaveTransfer::Export(const std::filesystem::path& file, std::string* why) {
  keel::Store& store = Save();
  std::filesystem::path copy = Beside(".export");
  std::string problem;
  // The store makes the copy, so the bytes read below come from a file of its own and not from the
  // save in use.
  if (!store.CopyTo(copy, &problem)) {
    *why = "the save cannot be copied: " + problem;
    return Refusal::NotWritten;
  }
  std::ifstream in(copy, std::ios::binary);
  std::string database((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  // The bytes are in memory now, and the stream was closed first because some systems refuse to
  // remove an open file.
  Forget(copy);
  SaveArchiveHeader header;
  header.contentRevision = SaveRules::kContentRevision;
  // The content version stays empty when the data manager has not been made.
  header.contentVersion = DataManager::Exists() ? DataManager::Instance()->ContentVersion() : "";
  header.gameVersion = OXBEAM_VERSION;
  header.exportedDate = Platform::Now();
  header.exported = Clock::Format(header.exportedDate);
  // Written beside and renamed, so a file of that name is always a whole export.
  std::filesystem::path fresh = file;
  fresh += ".part";
  std::error_code ec;
  // A failure here is not tested by itself: without the folder the stream below cannot open, and
  // that is reported as NotWritten.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    std::string bytes = SaveArchive::Pack(header, database);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Renamed only after a clean close. The rename sets ec anew, so the test below sees its result
    // and not that of the folder step.
    if (out) std::filesystem::rename(fresh, file, ec);
    if (!out || ec) {
      // The half-made .part file is removed; an earlier export under the final name has not been
      // touched by the writing.
      std::filesystem::remove(fresh, ec);
      *why = "the export cannot be written to " + file.string();
      keel::Log::Warning("存档导出失败:" + *why);
      return Refusal::NotWritten;
    }
  }
  keel::Log::Info("存档已导出:" + file.string());
  return Refusal::None;
}

SaveTransfer::Refusal SaveTransfer::Read(const std::filesystem::path& file, std::string* bytes,
                                         std::string* why) {
  // The limit leaves room for the header on top of the largest body, while the message below names
  // the body's limit in MB (bytes shifted right by 20).
  std::optional<std::string> read = Platform::GetHostFiles().ReadPlayerFile(
      file, SaveArchive::kMaxBytes + SaveArchive::kMaxHeaderBytes);
  if (!read) {
    *why = "the file " + file.string() + " is missing, unreadable or larger than " +
           std::to_string(SaveArchive::kMaxBytes >> 20) + " MB";
    return Refusal::Unreadable;
  }
  *bytes = std::move(*read);
  return Refusal::None;
}

SaveTransfer::Refusal SaveTransfer::Inspect(std::string_view bytes, SavePreview* preview,
                                            std::string* why) {
  std::filesystem::path file = Beside(".import-check");
  SaveArchiveHeader header;
  keel::Store probe;
  Refusal refusal = Check(bytes, file, &header, &probe, why);
  // On a refusal the preview is left as the caller gave it.
  if (refusal != Refusal::None) return refusal;
  preview->level = probe.GetInt(UserData::UserLv, 1);
  preview->stage = probe.GetInt(UserData::TaskStage, 1);
  double money = 0;
  // A save without a readable amount shows 0, as one without a level or stage shows 1.
  preview->money = probe.GetNumber(UserData::Money, &money) ? money : 0;
  preview->exported = header.exported;
  return Refusal::None;
}

SaveTransfer::Refusal SaveTransfer::Import(std::string_view bytes, std::string* why) {
  std::filesystem::path file = Beside(".import");
  SaveArchiveHeader header;
  keel::Store probe;
  Refusal refusal = Check(bytes, file, &header, &probe, why);
  if (refusal != Refusal::None) {
    keel::Log::Warning("存档导入被拒绝:" + *why);
    return refusal;
  }
  double lastStamp = GameEntry::GameData()->GetDouble(UserData::OfflineDate, Platform::Now());
  // With an export made at 1000 and a last stamp of 5000 the count starts at 5000. If this game
  // has no stamp yet, the current time stands in for it.
  double from = std::max(header.exportedDate, lastStamp);
  // Set in the probe before it is written out, so the new file already carries the corrected
  // stamp.
  probe.SetString(UserData::OfflineDate, GameDataManager::FormatDouble(from));
  // Only the values come along: the game's own save is made afresh from them, so nothing else a
  // file from outside may hold (other tables, triggers) ever runs with the game's writes.
  std::string problem;
  if (!probe.WriteAfresh(file, &problem)) {
    *why = "the save's copy cannot be prepared: " + problem;
    keel::Log::Warning("存档导入失败:" + *why);
    return Refusal::NotWritten;
  }
  keel::Log::Info("存档导入:导出于" + header.exported + ",离线时间从" + Clock::Format(from) +
                  "算起");
  // The file must stay where it is until the swap, so unlike the check's scratch copy it is not
  // removed here.
  keel::Engine::Current().RequestSaveSwap(file);
  return Refusal::None;
}

}  // namespace Oxbeam
