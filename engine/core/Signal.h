#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"

namespace engine {

// An event with any number of listeners, called in the order they connected.
//
// - Connect returns a Connection; the listener stays connected until that handle is
//   destroyed or disconnected (or the signal goes).
// - A listener may connect and disconnect listeners, itself included, and emit again while
//   it runs: one that is disconnected is not called again, even later in the same emission;
//   one that connects is called from the next emission on.
// - Emitting allocates nothing (connecting does). Arguments reach listeners by reference:
//   declare string and record arguments as `const T&`.
// - Not thread-safe unless a guard mutex is set (the log does that); then every connect,
//   disconnect and emission holds it.
template <typename... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() : hub_(std::make_shared<Hub>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() { DisconnectAll(); }

  [[nodiscard]] Connection Connect(Listener listener) {
    Lock lock(hub_->guard);
    const std::uint64_t id = ++hub_->lastId;
    hub_->slots.push_back(std::make_unique<Slot>(Slot{id, std::move(listener)}));
    return Connection(std::weak_ptr<signal_detail::Hub>(hub_), id);
  }

  // Every listener goes; an emission in progress calls none of the remaining ones.
  void DisconnectAll() {
    Lock lock(hub_->guard);
    for (auto& slot : hub_->slots) slot->id = 0;
    hub_->Compact();
  }

  std::size_t listenerCount() const {
    Lock lock(hub_->guard);
    std::size_t n = 0;
    for (const auto& slot : hub_->slots) n += slot->id != 0;
    return n;
  }
  bool HasListeners() const { return listenerCount() > 0; }

  void Emit(const Args&... args) const {
    // Held so that a listener may destroy the signal's owner while the emission runs.
    std::shared_ptr<Hub> hub = hub_;
    Lock lock(hub->guard);
    ++hub->emitting;
    const std::size_t count = hub->slots.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Slots are heap cells, so one that connects during the call cannot move this one.
      Slot* slot = hub->slots[i].get();
      if (slot->id != 0 && slot->fn) slot->fn(args...);
    }
    --hub->emitting;
    hub->Compact();
  }

  // The mutex every later connect, disconnect and emission holds. Set once, before use.
  void SetGuard(std::recursive_mutex& guard) { hub_->guard = &guard; }

 private:
  struct Slot {
    std::uint64_t id;  // 0 once disconnected
    Listener fn;
  };
  class Lock {
   public:
    explicit Lock(std::recursive_mutex* m) : m_(m) {
      if (m_) m_->lock();
    }
    ~Lock() {
      if (m_) m_->unlock();
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    std::recursive_mutex* m_;
  };
  struct Hub final : signal_detail::Hub {
    std::vector<std::unique_ptr<Slot>> slots;
    std::uint64_t lastId = 0;
    int emitting = 0;
    std::recursive_mutex* guard = nullptr;

    void Disconnect(std::uint64_t id) override {
      Lock lock(guard);
      for (auto& slot : slots)
        if (slot->id == id) slot->id = 0;
      Compact();
    }
    bool Connected(std::uint64_t id) const override {
      Lock lock(guard);
      for (const auto& slot : slots)
        if (slot->id == id) return true;
      return false;
    }
    // Dead slots are freed only when no emission runs: a listener may be the one going.
    void Compact() {
      if (emitting > 0) return;
      std::erase_if(slots, [](const std::unique_ptr<Slot>& s) { return s->id == 0; });
    }
  };

  std::shared_ptr<Hub> hub_;
};

}  // namespace engine
