// Reads what was drawn into the current framebuffer back as an image for a screenshot.
#pragma once

#include <cstdint>
#include <vector>

namespace Oxbeam::render {

// width x height pixels from the bottom-left corner of the framebuffer being read, as RGB rows
// from the top (as PNG stores them).
std::vector<std::uint8_t> ReadRgbTopDown(int width, int height);

}  // namespace Oxbeam::render
