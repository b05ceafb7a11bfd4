// The export's bytes: "OXBEAM-SAVE\n", the header's JSON line, the database.
#include "core/SaveArchive.h"

#include <cmath>
#include <cstdio>

#include "engine/Crc32.h"
#include "engine/Json.h"
#include "platform/Clock.h"

namespace Oxbeam {
namespace {
// Wraps a database into one export file and takes it apart again. Pack writes size and checksum of
// the database into the header, and Unpack tests the file against them from the cheapest check to
// the dearest: total size, magic, header line, format, fields, body length, checksum. The first
// failed check sets the reason and ends the work. The database is handed out only when all have
// passed, but the header may already be partly filled on a failure.
constexpr std::string_view kMagic = "OXBEAM-SAVE\n";

// Zero-padded to eight lowercase digits, 0x1a2b giving "00001a2b", because Unpack compares
// checksums as text.
std::string Hex32(std::uint32_t v) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", v);
  return text;
}
}  // namespace

std::string SaveArchive::Pack(SaveArchiveHeader header, std::string_view database) {
  header.format = kFormat;
  keel::Json json = {{"format", header.format},
                     {"contentRevision", header.contentRevision},
                     {"contentVersion", header.contentVersion},
                     {"game", header.gameVersion},
                     {"exported", header.exported},
                     {"exportedDate", header.exportedDate},
                     {"size", database.size()},
                     {"crc32", Hex32(keel::Crc32(database))}};
  std::string out(kMagic);
  // Indent -1 keeps the JSON on one line and line breaks inside strings are escaped, so the first
  // '\n' after the magic ends the header. Invalid UTF-8 is replaced instead of throwing.
  out += json.dump(-1, ' ', false, keel::Json::error_handler_t::replace);
  out += '\n';
  out += database;
  return out;
}

bool SaveArchive::Unpack(std::string_view file, SaveArchiveHeader* header, std::string* database,
                         std::string* why) {
  if (file.size() > kMaxBytes + kMaxHeaderBytes) {
    *why = "the file is too large for a save (" + std::to_string(file.size() >> 20) + " MB)";
    return false;
  }
  if (file.substr(0, kMagic.size()) != kMagic) {
    *why = "the file is no exported save of this game";
    return false;
  }
  std::size_t end = file.find('\n', kMagic.size());
  if (end == std::string_view::npos || end - kMagic.size() > kMaxHeaderBytes) {
    *why = "the file's header is cut short or damaged";
    return false;
  }
  // With exceptions off, bad JSON gives a discarded value, which is no object; the first integer()
  // call below then refuses it.
  keel::Json json =
      keel::Json::parse(file.substr(kMagic.size(), end - kMagic.size()), nullptr, false);
  // False for a missing field, a wrong type or a value outside lo to hi, both ends included; a
  // fraction such as 1.5 is refused too.
  auto integer = [&](const char* name, long long lo, long long hi, long long* out) {
    if (!json.is_object() || !json.contains(name) || !json[name].is_number_integer()) return false;
    *out = json[name].get<long long>();
    return *out >= lo && *out <= hi;
  };
  auto text = [&](const char* name, std::string* out) {
    if (!json.is_object() || !json.contains(name) || !json[name].is_string()) return false;
    *out = json[name].get<std::string>();
    return out->size() <= 256;
  };
  long long format = 0, revision = 0, size = 0;
  std::string crc;
  if (!integer("format", 0, 1000000, &format)) {
    *why = "the file's header is damaged";
    return false;
  }
  // Tested before the other fields, so an export of another format is reported as that and not as
  // a damaged header.
  if (format != kFormat) {
    *why = "the file is an export of another format (" + std::to_string(format) +
           "), from another version of the game";
    return false;
  }
  if (!integer("contentRevision", 0, 1000000, &revision) ||
      !integer("size", 0, static_cast<long long>(kMaxBytes), &size) ||
      !text("contentVersion", &header->contentVersion) || !text("game", &header->gameVersion) ||
      !text("exported", &header->exported) || !text("crc32", &crc) ||
      !json.contains("exportedDate") || !json["exportedDate"].is_number()) {
    *why = "the file's header lacks a field or holds a wrong one";
    return false;
  }
  header->format = static_cast<int>(format);
  header->contentRevision = static_cast<int>(revision);
  header->exportedDate = json["exportedDate"].get<double>();
  if (!std::isfinite(header->exportedDate) || !Clock::IsSaneDate(header->exportedDate)) {
    *why = "the file's export time lies outside the years 1900 to 9999";
    return false;
  }
  std::string_view body = file.substr(end + 1);
  // The length comes before the checksum so that a cut-off file gets its own message, with both
  // byte counts.
  if (body.size() != static_cast<std::size_t>(size)) {
    *why = body.size() < static_cast<std::size_t>(size)
               ? "the file is cut short (" + std::to_string(body.size()) + " of " +
                     std::to_string(size) + " bytes)"
               : "the file holds more than its header says";
    return false;
  }
  if (Hex32(keel::Crc32(body)) != crc) {
    *why = "the file is damaged (its checksum does not match)";
    return false;
  }
  database->assign(body);
  return true;
}

std::string SaveArchive::FileName(double oleDate) {
  LocalDateTime t = Clock::FromOleDate(oleDate);
  char name[64];
  std::snprintf(name, sizeof name, "oxbeam-%04d%02d%02d-%02d%02d%s", t.year, t.month, t.day, t.hour,
                t.minute, kExtension);
  return name;
}

}  // namespace Oxbeam
