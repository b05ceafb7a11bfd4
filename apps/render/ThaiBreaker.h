// Word boundaries of Thai text, which is written without spaces between words: found with
// libthai's dictionary where the build has it, otherwise none (a Thai phrase then breaks only
// at its spaces).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Oxbeam::render {

class ThaiBreaker {
 public:
  // Positions (in code points, between 1 and the length minus 1) where a line may break.
  static std::vector<std::size_t> Breaks(const std::u32string& thai);
  static bool Available();
};

}  // namespace Oxbeam::render
