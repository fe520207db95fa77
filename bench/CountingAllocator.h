#pragma once

// Counts heap allocations while `gCounting` is on, for the "allocations per steady frame"
// figures. It replaces the global operator new and delete, so include it from exactly one .cpp
// of a benchmark program. Defined NS_COUNT_MALLOC before the include, it also replaces the C
// allocator (outside sanitizer builds), so that gMallocs counts what Bullet, Detour and the
// audio library allocate through malloc as well; gAllocations counts operator new alone.
// Only allocations on the thread that started the program count (the audio thread mixes on
// its own). With NS_ALLOC_TRACE=new (or =all) in the environment every counted operator new
// (or every allocation) prints its call stack on standard error, at most 40 of them.
// The operators stay out of line: inlined, g++ would see free() meet a pointer from operator
// new and warn of a mismatch (an error under -Werror).

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>

namespace {
std::atomic<bool> gCounting{false};
std::atomic<std::int64_t> gAllocations{0};
[[maybe_unused]] std::atomic<std::int64_t> gMallocs{0};
std::atomic<int> gTraced{0};
thread_local bool tInside = false;
const std::thread::id gCountThread = std::this_thread::get_id();

// 0 no trace, 1 operator new, 2 every allocation. backtrace() loads its unwinder (and
// allocates) on first use: done once here, before anything counts.
const int gTrace = [] {
  void* frames[4];
  backtrace(frames, 4);
  const char* v = std::getenv("NS_ALLOC_TRACE");
  return !v ? 0 : std::strcmp(v, "all") == 0 ? 2 : 1;
}();

bool Counting() {
  return gCounting.load(std::memory_order_relaxed) && !tInside &&
         std::this_thread::get_id() == gCountThread;
}

void Trace() {
  if (gTraced.fetch_add(1) >= 40) return;
  tInside = true;
  void* frames[24];
  int n = backtrace(frames, 24);
  static const char kLine[] = "---- allocation in a steady frame:\n";
  [[maybe_unused]] auto w = write(2, kLine, sizeof kLine - 1);
  backtrace_symbols_fd(frames, n, 2);
  tInside = false;
}
}  // namespace

#if defined(NS_COUNT_MALLOC) && !defined(__SANITIZE_ADDRESS__)
extern "C" void* __libc_malloc(std::size_t);
extern "C" void* __libc_calloc(std::size_t, std::size_t);
extern "C" void* __libc_realloc(void*, std::size_t);
extern "C" void* __libc_memalign(std::size_t, std::size_t);
namespace {
void CountMalloc() {
  if (!Counting()) return;
  gMallocs.fetch_add(1, std::memory_order_relaxed);
  if (gTrace == 2) Trace();
}
}  // namespace
extern "C" __attribute__((noinline)) void* malloc(std::size_t n) {
  CountMalloc();
  return __libc_malloc(n);
}
extern "C" __attribute__((noinline)) void* calloc(std::size_t n, std::size_t size) {
  CountMalloc();
  return __libc_calloc(n, size);
}
extern "C" __attribute__((noinline)) void* realloc(void* p, std::size_t n) {
  CountMalloc();
  return __libc_realloc(p, n);
}
extern "C" __attribute__((noinline)) void* aligned_alloc(std::size_t align, std::size_t n) {
  CountMalloc();
  return __libc_memalign(align, n);
}
extern "C" __attribute__((noinline)) int posix_memalign(void** out, std::size_t align,
                                                        std::size_t n) {
  CountMalloc();
  *out = __libc_memalign(align, n);
  return *out ? 0 : 12;  // ENOMEM
}
#endif

__attribute__((noinline)) void* operator new(std::size_t n) {
  if (Counting()) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (gTrace == 1) Trace();
  }
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
  std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
