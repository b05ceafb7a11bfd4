// Read as RGBA bytes, the one format every OpenGL and WebGL context must give back.
#include "ScreenCapture.h"

#include <cstddef>

#include "Gl.h"

namespace Oxbeam::render {

std::vector<std::uint8_t> ReadRgbTopDown(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
  std::vector<std::uint8_t> rgba(w * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // GL rows run bottom-up, PNG rows top-down.
  std::vector<std::uint8_t> rgb(w * h * 3);
  for (std::size_t y = 0; y < h; ++y) {
    const std::uint8_t* from = rgba.data() + (h - 1 - y) * w * 4;
    std::uint8_t* to = rgb.data() + y * w * 3;
    for (std::size_t x = 0; x < w; ++x) {
      to[x * 3] = from[x * 4];
      to[x * 3 + 1] = from[x * 4 + 1];
      to[x * 3 + 2] = from[x * 4 + 2];
    }
  }
  return rgb;
}

}  // namespace Oxbeam::render
