// Reading a player's file as it is.
#include "platform/HostFiles.h"

#include <fstream>

namespace Oxbeam {

// Checks the file's kind and size before allocating the buffer, so an oversized file costs no
// memory, then reads it in one go; a file that shrank in between gives nothing rather than a short
// string.
std::optional<std::string> PlainHostFiles::ReadPlayerFile(const std::filesystem::path& file,
                                                          std::size_t maxBytes) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > maxBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

}  // namespace Oxbeam
