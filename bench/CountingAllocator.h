#pragma once

// Counts heap allocations while `gCounting` is on, for the "allocations per steady frame"
// figures. It replaces the global operator new and delete, so include it from exactly one
// .cpp of a benchmark program. The operators stay out of line: inlined, g++ would see free()
// meet a pointer from operator new and warn of a mismatch (an error under -Werror).

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> gCounting{false};
std::atomic<std::int64_t> gAllocations{0};
}  // namespace

__attribute__((noinline)) void* operator new(std::size_t n) {
  if (gCounting.load(std::memory_order_relaxed))
    gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
  std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
