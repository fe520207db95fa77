#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one random generator, seedable for reproducible runs.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed);
  void Seed(std::uint64_t seed);
  // A random integer in [lo, hi], both ends included; lo > hi is swapped.
  int Int(int lo, int hi);
  // A random float in [lo, hi].
  float Float(float lo, float hi);
  // A random float in [0, 1].
  float Value();
  std::uint64_t seed() const { return seed_; }

 private:
  std::uint64_t seed_;
  std::mt19937_64 engine_;
};

}  // namespace engine
