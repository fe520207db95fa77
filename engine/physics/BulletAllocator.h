#pragma once

#include <cstddef>

namespace engine {

// Bullet's heap: blocks in power-of-two sizes kept on free lists, so that a steady race,
// where contacts and the pairs' algorithms come and go, takes its memory from blocks freed
// before and never from the system. Bullet's allocator is one for the whole process: it is
// installed once, before the first Bullet object, and stays (a block must be freed by the
// allocator that made it).
class BulletAllocator {
 public:
  // Blocks up to this size are pooled; larger ones go to the system each time.
  static constexpr std::size_t kLargestPooled = std::size_t(64) * 1024;

  static void Install();
  // What Bullet is handed: blocks aligned to 16 bytes.
  static void* Allocate(std::size_t bytes);
  static void Free(void* block);
  // Fills each pooled size up to `bytesPerSize` bytes of free blocks (at scene load).
  static void Reserve(std::size_t bytesPerSize);

  struct Stats {
    long long fromSystem = 0;  // blocks taken from the system
    long long reused = 0;      // blocks served from a free list
  };
  static Stats stats();
};

}  // namespace engine
