#include "engine/physics/BulletAllocator.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace engine {

namespace {

constexpr int kSmallestShift = 5;  // 32 bytes
constexpr int kSizeCount = 12;     // 32 bytes .. 64 KiB
constexpr int kSystem = -1;        // a block too large to pool
// Each block starts with this header; what Bullet gets follows it (16-byte aligned).
struct alignas(16) Header {
  int size;  // index into the pooled sizes, or kSystem
};
struct FreeBlock {
  FreeBlock* next;
};

static_assert((std::size_t(1) << (kSmallestShift + kSizeCount - 1)) ==
              BulletAllocator::kLargestPooled);

struct Pool {
  std::mutex mutex;  // Bullet runs on the main thread, but a scene may load on a worker
  FreeBlock* free[kSizeCount] = {};
  std::size_t freeCount[kSizeCount] = {};
  BulletAllocator::Stats stats;
};

Pool& ThePool() {
  static Pool* pool = new Pool;  // never destroyed: Bullet objects may outlive static teardown
  return *pool;
}

int SizeIndex(std::size_t bytes) {
  int index = 0;
  while (index < kSizeCount && (std::size_t(1) << (kSmallestShift + index)) < bytes) ++index;
  return index < kSizeCount ? index : kSystem;
}

std::size_t BlockBytes(int index) {
  return sizeof(Header) + (std::size_t(1) << (kSmallestShift + index));
}

}  // namespace

void* BulletAllocator::Allocate(std::size_t bytes) {
  const int index = SizeIndex(bytes);
  Pool& pool = ThePool();
  Header* h = nullptr;
  {
    std::lock_guard lock(pool.mutex);
    if (index != kSystem && pool.free[index]) {
      FreeBlock* b = pool.free[index];
      pool.free[index] = b->next;
      --pool.freeCount[index];
      ++pool.stats.reused;
      h = reinterpret_cast<Header*>(b);
    } else {
      ++pool.stats.fromSystem;
    }
  }
  if (!h) {
    h = static_cast<Header*>(
        std::malloc(index == kSystem ? sizeof(Header) + bytes : BlockBytes(index)));
    if (!h) return nullptr;
  }
  h->size = index;
  return h + 1;
}

void BulletAllocator::Free(void* p) {
  if (!p) return;
  Header* h = static_cast<Header*>(p) - 1;
  const int index = h->size;  // read first: the free list's link overwrites the header
  if (index == kSystem) {
    std::free(h);
    return;
  }
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  auto* b = reinterpret_cast<FreeBlock*>(h);
  b->next = pool.free[index];
  pool.free[index] = b;
  ++pool.freeCount[index];
}

void BulletAllocator::Install() {
  static std::once_flag once;
  std::call_once(
      once, [] { btAlignedAllocSetCustom(&BulletAllocator::Allocate, &BulletAllocator::Free); });
}

void BulletAllocator::Reserve(std::size_t bytesPerSize) {
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  for (int i = 0; i < kSizeCount; ++i) {
    const std::size_t want = std::max<std::size_t>(bytesPerSize >> (kSmallestShift + i), 1);
    while (pool.freeCount[i] < want) {
      auto* b = static_cast<FreeBlock*>(std::malloc(BlockBytes(i)));
      if (!b) return;
      b->next = pool.free[i];
      pool.free[i] = b;
      ++pool.freeCount[i];
    }
  }
}

BulletAllocator::Stats BulletAllocator::stats() {
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  return pool.stats;
}

}  // namespace engine
