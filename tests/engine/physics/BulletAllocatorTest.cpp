#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/physics/BulletAllocator.h"

using engine::BulletAllocator;

// Bullet's blocks come back for reuse: a second round of the same sizes takes nothing from
// the system, and every block is aligned and as large as asked (written to its end).
TEST(BulletAllocator, FreedBlocksServeTheNextRoundAndLargeOnesPassThrough) {
  const std::size_t sizes[] = {1,
                               24,
                               100,
                               4000,
                               40000,
                               BulletAllocator::kLargestPooled,
                               BulletAllocator::kLargestPooled + 1,
                               300000};
  auto round = [&] {
    std::vector<void*> blocks;
    for (std::size_t n : sizes) {
      void* p = BulletAllocator::Allocate(n);
      EXPECT_NE(p, nullptr);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u) << n;
      std::memset(p, 0xab, n);
      blocks.push_back(p);
    }
    for (void* p : blocks) BulletAllocator::Free(p);
  };
  round();
  const BulletAllocator::Stats before = BulletAllocator::stats();
  round();
  const BulletAllocator::Stats after = BulletAllocator::stats();
  EXPECT_EQ(after.fromSystem - before.fromSystem, 2) << "only the two blocks too large to pool";
  EXPECT_EQ(after.reused - before.reused, 6);
}
