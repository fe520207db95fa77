/*
 * Draws from one seeded engine, so the same seed and calls repeat the same results.
 */
#include "engine/core/Random.h"

#include <utility>

namespace engine {

Random::Random(std::uint64_t seed) : seed_(seed), engine_(seed) {}

void Random::Seed(std::uint64_t seed) {
  seed_ = seed;
  engine_.seed(seed);
}

int Random::Int(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

float Random::Float(float lo, float hi) {
  if (lo > hi) std::swap(lo, hi);
  // No draw is made here, so the engine does not advance.
  if (lo == hi) return lo;
  // Closed interval: draw on [0, 1] in 2^24 steps so hi itself can come out.
  constexpr std::uint32_t kSteps = 1u << 24;
  const auto step = std::uniform_int_distribution<std::uint32_t>(0, kSteps)(engine_);
  // With lo 2 and hi 6, step 2^23 gives a factor of 0.5 and the result 4.
  return lo + (hi - lo) * (float(step) / float(kSteps));
}

float Random::Value() {
  return Float(0.f, 1.f);
}

}  // namespace engine
