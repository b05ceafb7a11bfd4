// Table-driven CRC-32, the table made once.
#include "engine/Crc32.h"

#include <array>

namespace keel {
namespace {
// Computes a checksum byte by byte from a 256-entry table built on the first call.
std::array<std::uint32_t, 256> MakeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
}  // namespace

std::uint32_t Crc32(std::string_view data, std::uint32_t crc) {
  static const std::array<std::uint32_t, 256> kTable = MakeTable();
  // Undoes the inversion of the last return, so checksums of consecutive pieces chain into that of
  // the whole.
  crc = ~crc;
  for (unsigned char byte : data) crc = kTable[(crc ^ byte) & 0xff] ^ (crc >> 8);
  return ~crc;
}

}  // namespace keel
