// ustar headers: 512-byte blocks, octal fields, a checksum over the header.
#include "TarArchive.h"

#include <cstring>

namespace Oxbeam {
namespace {
// Packs named byte strings into one archive string and parses such a string back. Add queues files
// in order, and Bytes writes each as a header block, its contents and zero padding to a block
// boundary, then two zero blocks. Read walks the same layout, checking each header's magic, size
// and checksum before using its contents.
constexpr std::size_t kBlock = 512;

// width - 1 octal digits, zero-padded, and a NUL.
void Octal(char* field, std::size_t width, unsigned long long value) {
  // Fills from the right, lowest digit first: 0644 in width 8 becomes "0000644".
  for (std::size_t i = width - 1; i-- > 0; value >>= 3)
    field[i] = static_cast<char>('0' + (value & 7));
  field[width - 1] = '\0';
}

// Counts the checksum field itself as eight spaces, so the sum is the same before and after that
// field is filled in.
unsigned HeaderSum(const char* header) {
  unsigned sum = 0;
  for (std::size_t i = 0; i < kBlock; ++i)
    sum += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(header[i]);
  return sum;
}

bool ReadOctal(std::string_view field, unsigned long long* value) {
  *value = 0;
  bool digits = false;
  for (char c : field) {
    if (c == '\0' || c == ' ') {
      if (digits) break;
      continue;
    }
    // Checking the value before it is multiplied keeps a long run of digits from overflowing 64
    // bits.
    if (c < '0' || c > '7' || *value > (1ull << 40)) return false;
    *value = *value * 8 + static_cast<unsigned>(c - '0');
    digits = true;
  }
  return digits;
}
}  // namespace

void TarArchive::Add(std::string name, std::string bytes) {
  files_.emplace_back(std::move(name), std::move(bytes));
}

std::string TarArchive::Bytes() const {
  std::string out;
  for (const auto& [name, bytes] : files_) {
    char header[kBlock] = {};
    std::memcpy(header, name.data(), std::min<std::size_t>(name.size(), 99));
    Octal(header + 100, 8, 0644);
    Octal(header + 108, 8, 0);
    Octal(header + 116, 8, 0);
    Octal(header + 124, 12, bytes.size());
    Octal(header + 136, 12, 0);
    header[156] = '0';
    std::memcpy(header + 257, "ustar", 6);
    std::memcpy(header + 263, "00", 2);
    // Comes after every other field, since the sum covers them.
    Octal(header + 148, 7, HeaderSum(header));
    header[155] = ' ';
    out.append(header, kBlock);
    out += bytes;
    // 700 bytes get 324 zeros; the outer modulo gives an exact multiple of 512 none.
    out.append((kBlock - bytes.size() % kBlock) % kBlock, '\0');
  }
  out.append(2 * kBlock, '\0');
  return out;
}

bool TarArchive::LooksLikeOne(std::string_view bytes) {
  return bytes.size() >= kBlock && bytes.substr(257, 5) == "ustar";
}

bool TarArchive::Read(std::string_view archive,
                      std::vector<std::pair<std::string, std::string>>* files, std::string* why) {
  files->clear();
  if (archive.size() > kMaxBytes) {
    *why = "the archive is too large";
    return false;
  }
  std::size_t at = 0;
  while (at + kBlock <= archive.size()) {
    std::string_view header = archive.substr(at, kBlock);
    if (header.find_first_not_of('\0') == std::string_view::npos) return true;  // the end
    unsigned long long size = 0, sum = 0;
    if (header.substr(257, 5) != "ustar" || !ReadOctal(header.substr(124, 12), &size) ||
        !ReadOctal(header.substr(148, 8), &sum) || sum != HeaderSum(header.data())) {
      *why = "the archive is damaged at byte " + std::to_string(at);
      return false;
    }
    at += kBlock;
    // Subtracting from what remains, rather than adding to the position, cannot wrap on a huge
    // size.
    if (size > archive.size() - at) {
      *why = "the archive is cut short";
      return false;
    }
    std::string_view name = header.substr(0, 100);
    name = name.substr(0, name.find('\0'));
    char type = header[156];
    // Other entry types, such as folders, are skipped along with their contents.
    if (type == '0' || type == '\0') files->emplace_back(name, archive.substr(at, size));
    at += static_cast<std::size_t>((size + kBlock - 1) / kBlock * kBlock);
  }
  // Reached without a zero block: files already read are accepted, none is an error.
  if (files->empty()) {
    *why = "the archive is cut short";
    return false;
  }
  return true;
}

}  // namespace Oxbeam
