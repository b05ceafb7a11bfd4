// PNG by hand: signature, IHDR, one IDAT of stored deflate blocks, IEND, each chunk with its CRC.
#include "PngWriter.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/PrivateFiles.h"

namespace Oxbeam::render {
namespace {

// Encodes an RGB image as a PNG in memory, then writes it to disk in one go. WritePng lays out the
// scanlines, wraps them in a zlib stream, and has Chunk frame each part with its length and its
// Crc, with Put32 writing the big-endian numbers. The output file is opened only once all bytes
// are ready, so a size mismatch leaves an existing file alone.
std::uint32_t Crc(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0xFFFFFFFFu) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  // The final inversion is left to the caller, so a result can be passed back in as crc to carry
  // on over more data.
  return crc;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The CRC covers the type and the data but not the length, so start is taken after the length is
// written.
void Chunk(std::vector<std::uint8_t>& out, const char* type,
           const std::vector<std::uint8_t>& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, Crc(out.data() + start, out.size() - start) ^ 0xFFFFFFFFu);
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb,
              std::string* error) {
  // The product is formed in size_t, because width * height * 3 can overflow an int.
  if (width <= 0 || height <= 0 ||
      rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
    if (error) *error = "image size does not match its pixels";
    return false;
  }
  // Scanlines, each with filter byte 0.
  std::size_t row = static_cast<std::size_t>(width) * 3;
  std::vector<std::uint8_t> raw;
  raw.reserve((row + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    auto begin = rgb.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y));
    raw.insert(raw.end(), begin, begin + static_cast<std::ptrdiff_t>(row));
  }
  // zlib stream of stored blocks (at most 65535 bytes each) and the Adler-32 of the data.
  std::vector<std::uint8_t> z = {0x78, 0x01};
  for (std::size_t pos = 0; pos < raw.size();) {
    // A stored block gives its length in 16 bits, hence the limit: 150000 raw bytes become blocks
    // of 65535, 65535 and 18930.
    std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
    bool last = pos + n == raw.size();
    // Bit 0 marks the last block and the zero bits above it mean "stored"; the length and its
    // complement follow, low byte first.
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<std::uint8_t>(n & 0xFF));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    z.push_back(static_cast<std::uint8_t>(~n & 0xFF));
    z.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xFF));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
             raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  }
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    // Reducing at each step keeps both sums below 65521, so each fits its 16-bit half of the
    // checksum.
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  Put32(z, (b << 16) | a);

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  Put32(header, static_cast<std::uint32_t>(width));
  Put32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", {});
  // The player's own file, never through a link.
  std::string why;
  std::FILE* out = keel::OpenPrivateFile(path, "w", &why);
  bool written = out && std::fwrite(png.data(), 1, png.size(), out) == png.size();
  // fclose flushes what is still buffered, so a full disk may show only here. It runs even after a
  // short write, to release the file.
  if (out && std::fclose(out) != 0) written = false;
  if (!written) {
    if (error) *error = out ? "cannot write " + path : why;
    return false;
  }
  return true;
}

}  // namespace Oxbeam::render
