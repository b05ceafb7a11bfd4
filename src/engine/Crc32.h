// CRC-32 (the polynomial of zip and PNG) over bytes, for files the game writes and checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace keel {

// The checksum of data, continued from crc (0 for a new one).
std::uint32_t Crc32(std::string_view data, std::uint32_t crc = 0);

}  // namespace keel
