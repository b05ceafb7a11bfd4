// Writes 8-bit RGB images as PNG files (uncompressed deflate: screenshots need no library).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Oxbeam::render {

// rgb: width * height * 3 bytes, rows from the top. False with a reason on failure.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb,
              std::string* error);

}  // namespace Oxbeam::render
