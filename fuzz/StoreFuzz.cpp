// Stored values of every encoding: the input becomes a save database, which the store opens
// (and judges), and whose values the running game then reads through every getter and plays
// a few frames on. Nothing a save can hold may crash the game or convert out of range.
//
// Input: raw database bytes (when it starts "SQLite format 3"), or rows, one a line, as
//   KIND<TAB>CLASS<TAB>KEY<TAB>VALUE
// KIND is the kind column (an integer, or "null"), CLASS the SQLite storage class of the value
// (I integer, R real, T text, B bytes, N null), KEY the key ("\N" for a null key).
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "FuzzSupport.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/LocalizationManager.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "screens/GameManager.h"

namespace {

std::filesystem::path gFile;

std::vector<std::string_view> Split(std::string_view text, char at, std::size_t most) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < most) {
    std::size_t cut = text.find(at);
    if (cut == std::string_view::npos) break;
    parts.push_back(text.substr(0, cut));
    text.remove_prefix(cut + 1);
  }
  parts.push_back(text);
  return parts;
}

void BindValue(sqlite3_stmt* insert, int column, char storage, std::string_view value) {
  std::string text(value);
  switch (storage) {
    case 'I':
      sqlite3_bind_int64(insert, column, std::strtoll(text.c_str(), nullptr, 10));
      break;
    case 'R':
      sqlite3_bind_double(insert, column, std::strtod(text.c_str(), nullptr));
      break;
    case 'B':
      sqlite3_bind_blob(insert, column, value.data(), static_cast<int>(value.size()),
                        SQLITE_TRANSIENT);
      break;
    case 'N':
      sqlite3_bind_null(insert, column);
      break;
    default:
      sqlite3_bind_text(insert, column, value.data(), static_cast<int>(value.size()),
                        SQLITE_TRANSIENT);
  }
}

void WriteRows(std::string_view input) {
  sqlite3* db = nullptr;
  if (sqlite3_open(gFile.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return;
  }
  sqlite3_exec(db, "CREATE TABLE kv(key, kind, value); BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO kv VALUES(?1, ?2, ?3)", -1, &insert, nullptr);
  for (std::string_view line : Split(input, '\n', 200)) {
    std::vector<std::string_view> f = Split(line, '\t', 4);
    if (f.size() < 4 || f[1].empty()) continue;
    sqlite3_reset(insert);
    if (f[2] == "\\N")
      sqlite3_bind_null(insert, 1);
    else
      sqlite3_bind_text(insert, 1, f[2].data(), static_cast<int>(f[2].size()), SQLITE_TRANSIENT);
    BindValue(insert, 2, f[0] == "null" ? 'N' : 'I', f[0]);
    BindValue(insert, 3, f[1][0], f[3]);
    sqlite3_step(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// Everything that reads saved values, once.
void ReadEverything(const std::vector<std::string>& keys) {
  using namespace Oxbeam;
  GameDataManager& store = *GameEntry::GameData();
  for (const std::string& key : keys) {
    (void)store.GetInt(key, 1);
    (void)store.GetFloat(key, 1);
    (void)store.GetBool(key, true);
    (void)store.GetString(key, "x");
    (void)store.GetDouble(key, 0.1);
    (void)store.GetDate(key, 45000);
    (void)store.GetObject<int>(key, 3);
    (void)store.GetObject<std::vector<int>>(key, {});
  }
  DataManager& data = *GameEntry::Data();
  data.BringSaveIntoRange();
  for (const BuildingTData& site : data.GetAllBuildingTData()) {
    if (site.CurrentLv() < site.MaxLv()) {
      (void)site.RemainTime();
      (void)site.RemainUpgradeTime();
      (void)site.UpFee();
    }
    (void)site.profit();
    (void)site.ShipID();
    (void)site.PlaceWoodnum();
  }
  (void)data.MinuteGains();
  (void)data.RemainDoubleMTime();
  (void)data.timeHalf_cd();
  (void)data.cpAD_cd();
  (void)data.IsFullMoney();
  data.AddMoney(1);
  data.AddEmpirical(1);
  GameEntry::GM()->SetOfflineDate();
  (void)LocalizationManager::SavedOrDeviceLanguage();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  (void)argc;
  (void)argv;
  Oxbeam::fuzz::Quiet();
  gFile = Oxbeam::fuzz::Scratch("store") / "save.db";
  Oxbeam::fuzz::Game();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm", ".backup"}) {
    std::filesystem::path side = gFile;
    side += suffix;
    std::filesystem::remove(side, ec);
  }
  for (const auto& entry : std::filesystem::directory_iterator(gFile.parent_path(), ec))
    std::filesystem::remove_all(entry.path(), ec);  // saves set aside by the last input
  std::string_view input = Oxbeam::fuzz::Text(data, size);
  if (input.rfind("SQLite format 3", 0) == 0) {
    std::ofstream(gFile, std::ios::binary).write(input.data(), static_cast<std::streamsize>(size));
  } else {
    WriteRows(input);
  }
  std::vector<std::string> keys;
  {
    keel::Store decoded;
    decoded.Open(gFile);
    keys = decoded.Keys();
    // The running game takes these values as its save.
    keel::Store& live = Oxbeam::fuzz::Game().Engine().GetStore();
    live.DeleteAll();
    for (const std::string& key : keys) {
      const keel::Store::Value* value = decoded.Find(key);
      if (const auto* i = std::get_if<std::int32_t>(value))
        live.SetInt(key, *i);
      else if (const auto* f = std::get_if<float>(value))
        live.SetFloat(key, *f);
      else if (const auto* s = std::get_if<std::string>(value))
        live.SetString(key, *s);
    }
  }
  ReadEverything(keys);
  Oxbeam::fuzz::Game().Frames(3);
  return 0;
}
