// Range draws written out by hand so every standard library gives the same sequence.
#include "engine/Random.h"

namespace keel {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(engine_() % span));
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // 24 random bits give every float step in [0, 1] including both ends.
  double unit = static_cast<double>(engine_() >> 40) / static_cast<double>((1u << 24) - 1);
  return static_cast<float>(min + (max - min) * unit);
}

}  // namespace keel
