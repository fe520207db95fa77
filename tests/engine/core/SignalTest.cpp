/*
 * Tests the signal type, whose Connection handles decide how long a listener stays attached, and
 * the fallback used when a service port has no provider. The signal cases change the listener
 * list, or destroy the signal, from inside a running emission. One case counts heap allocations
 * through replaced global operator new and delete, which apply to the whole test program but count
 * only while a flag is on. The last case watches the log, itself a signal, to see a null port
 * report its first use.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/NullPort.h"
#include "engine/core/ServiceOr.h"
#include "engine/core/Signal.h"
#include "engine/core/World.h"

// Counts heap allocations while switched on, for the "emitting allocates nothing" case.
// AddressSanitizer brings its own operator new; there the case is skipped.
#if defined(__SANITIZE_ADDRESS__)
#define NS_COUNTS_ALLOCATIONS 0
#else
#define NS_COUNTS_ALLOCATIONS 1
namespace {
// Switched on only around the statements being measured, so allocations by the test framework and
// the setup stay out of the count.
std::atomic<bool> gCounting{false};
std::atomic<int> gAllocations{0};
}  // namespace
// Asks malloc for at least one byte, since malloc(0) may return null while operator new must
// return a valid pointer or throw.
__attribute__((noinline)) void* operator new(std::size_t n) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Has to be replaced together with operator new, because memory taken from malloc must go back
// through free.
__attribute__((noinline)) void operator delete(void* p) noexcept {
  std::free(p);
}
// The sized form, which compilers may call when they know the object's size; it must release
// memory the same way.
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#endif

namespace {

using engine::Connection;
using engine::Signal;

TEST(Signal, CallsListenersInOrderUntilTheirHandleGoes) {
  Signal<int> signal;
  std::vector<std::string> calls;
  Connection a = signal.Connect([&](int v) { calls.push_back("a" + std::to_string(v)); });
  {
    // The inner scope ends this handle's life, which disconnects the listener, so only "a" hears
    // the second emission.
    Connection b = signal.Connect([&](int v) { calls.push_back("b" + std::to_string(v)); });
    signal.Emit(1);
    EXPECT_TRUE(b.connected());
  }
  signal.Emit(2);
  // Moving hands the connection over: the source reports disconnected, and the listener stays
  // attached through the new handle.
  Connection moved = std::move(a);
  EXPECT_FALSE(a.connected());
  signal.Emit(3);
  moved.Disconnect();
  // A second Disconnect on the same handle must be a no-op.
  moved.Disconnect();
  signal.Emit(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "a3"}));
  EXPECT_FALSE(signal.HasListeners());
}

TEST(Signal, ListenersMayChangeTheListWhileItIsEmitted) {
  Signal<> signal;
  std::vector<std::string> calls;
  // Declared ahead of the lambdas, which capture them by reference and assign or disconnect them
  // during an emission.
  Connection self, later, added, victim;
  self = signal.Connect([&] {
    calls.push_back("self");
    self.Disconnect();  // its own handle, mid-call
    victim.Disconnect();
    added = signal.Connect([&] { calls.push_back("added"); });
  });
  victim = signal.Connect([&] { calls.push_back("victim"); });
  later = signal.Connect([&] { calls.push_back("later"); });
  // The first listener removes itself and victim and connects a new one. The removed victim is
  // skipped at once, but the new listener has to wait for the next emission.
  signal.Emit();
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "later"}));
  calls.clear();
  signal.Emit();
  EXPECT_EQ(calls, (std::vector<std::string>{"later", "added"}));

  // Disconnecting everything mid-emission stops the rest; nested emission is fine too.
  Signal<int> nested;
  int depth = 0;
  Connection n1 = nested.Connect([&](int d) {
    ++depth;
    if (d < 3) nested.Emit(d + 1);
  });
  Connection n2 = nested.Connect([&](int) { nested.DisconnectAll(); });
  Connection n3 = nested.Connect([&](int) { ADD_FAILURE() << "called after DisconnectAll"; });
  // The first listener recurses with 1, 2 and 3, so depth reaches 3. At the innermost level the
  // second one disconnects everything, and the outer levels then find no listener left to call as
  // they unwind.
  nested.Emit(1);
  EXPECT_EQ(depth, 3);
  EXPECT_FALSE(n1.connected());
}

TEST(Signal, HandlesMayOutliveTheSignalAndListenersMayDestroyIt) {
  Connection survivor;
  {
    Signal<> signal;
    survivor = signal.Connect([] {});
  }
  EXPECT_FALSE(survivor.connected());
  survivor.Disconnect();  // nothing to do, no crash

  auto owned = std::make_unique<Signal<>>();
  int after = 0;
  // Destroys the signal while its own Emit is still on the stack. The emission has to end there
  // without calling the next listener.
  Connection killer = owned->Connect([&] { owned.reset(); });
  Connection next = owned->Connect([&] { ++after; });
  owned->Emit();
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(after, 0);
}

TEST(Signal, EmittingAllocatesNothing) {
#if NS_COUNTS_ALLOCATIONS
  Signal<const std::string&, int> signal;
  std::size_t total = 0;
  std::vector<Connection> connections;
  for (int i = 0; i < 8; ++i)
    connections.push_back(
        signal.Connect([&](const std::string& s, int v) { total += s.size() + v; }));
  // Long enough to need heap storage, so an emission that copied the string would show up in the
  // count.
  const std::string text = "a text longer than the small-string buffer";
  gCounting = true;  // the counter works: connecting does allocate
  Connection extra = signal.Connect([](const std::string&, int) {});
  gCounting = false;
  EXPECT_GT(gAllocations.load(), 0);
  extra.Disconnect();
  gAllocations = 0;
  gCounting = true;
  for (int i = 0; i < 100; ++i) signal.Emit(text, 1);
  gCounting = false;
  EXPECT_EQ(gAllocations.load(), 0);
  // 100 emissions to 8 listeners are 800 calls, each adding the text length plus 1. This proves
  // that the listeners ran while nothing was allocated.
  EXPECT_EQ(total, 800 * (text.size() + 1));
#else
  GTEST_SKIP() << "the sanitizer owns operator new";
#endif
}

// A port as a lower layer declares it, with its null implementation.
class Hooter {
 public:
  virtual ~Hooter() = default;
  virtual void Hoot(int times) = 0;
};
class NullHooter final : public Hooter, public engine::NullPort {
 public:
  NullHooter() : NullPort("Hooter") {}
  // A single instance, built on first use and shared by all callers that find no real port.
  static NullHooter& Shared() {
    static NullHooter instance;
    return instance;
  }
  void Hoot(int) override { Unconnected("Hoot"); }
};
class LoudHooter final : public Hooter {
 public:
  void Hoot(int times) override { hoots += times; }
  int hoots = 0;
};

TEST(ServiceOr, AnUnconnectedPortLogsOnceInsteadOfDoingNothingSilently) {
  std::vector<std::string> lines;
  // The log level is global, so it is saved here and put back at the end for the tests that
  // follow.
  const engine::LogLevel before = engine::Log::Level();
  engine::Log::SetLevel(engine::LogLevel::Debug);
  // Debug must be enabled first for the line to arrive. The handle is declared after lines and so
  // disconnects before that vector is destroyed.
  Connection capture =
      engine::Log::OnLine().Connect([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Debug && text.find("Hooter") != std::string_view::npos)
          lines.emplace_back(text);
      });
  engine::World world;
  engine::ServiceOr<Hooter, NullHooter>(world).Hoot(1);
  engine::ServiceOr<Hooter, NullHooter>(world).Hoot(2);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Hooter.Hoot"), std::string::npos);

  LoudHooter loud;
  world.Provide<Hooter>(&loud);
  // With a provider in place the same expression reaches the real port: hoots becomes 3 and no
  // further line is logged.
  engine::ServiceOr<Hooter, NullHooter>(world).Hoot(3);
  EXPECT_EQ(loud.hoots, 3);
  EXPECT_EQ(lines.size(), 1u);
  engine::Log::SetLevel(before);
}

}  // namespace
