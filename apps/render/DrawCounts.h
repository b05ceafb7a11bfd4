// What one frame asked of the graphics driver: draw calls and triangles, counted by each renderer
// as it draws (the frame statistics add them up; nothing here times anything).
#pragma once

namespace Oxbeam::render {

struct DrawCounts {
  long long calls = 0;
  long long triangles = 0;

  void Add(long long triangleCount) {
    ++calls;
    triangles += triangleCount;
  }
};

}  // namespace Oxbeam::render
