// The one injectable pseudo-random source of a run (seeded, so runs repeat).
#pragma once

#include <cstdint>
#include <random>

namespace keel {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // Integers: min inclusive, max exclusive (min when the range is empty).
  int Range(int min, int max);
  // Floats: both ends inclusive.
  float Range(float min, float max);
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace keel
