#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// The listeners of one service event, called in the order they connected. A listener may
// connect or disconnect listeners (itself included) while the event is being delivered:
// one that disconnects is not called again, one that connects is called from the next
// delivery on.
template <typename... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns the id for Disconnect (never 0).
  int Connect(Listener listener) {
    slots_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void Disconnect(int id) {
    for (auto& slot : slots_)
      if (slot.id == id) slot.id = 0;
    Compact();
  }
  bool HasListeners() const {
    for (const auto& slot : slots_)
      if (slot.id != 0) return true;
    return false;
  }

  void Emit(Args... args) {
    ++emitting_;
    const std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (slots_[i].id == 0) continue;
      // A copy: the listener may disconnect itself, which must not free it mid-call.
      Listener call = slots_[i].listener;
      call(args...);
    }
    --emitting_;
    Compact();
  }

 private:
  struct Slot {
    int id;
    Listener listener;
  };
  void Compact() {
    if (emitting_ > 0) return;
    std::erase_if(slots_, [](const Slot& s) { return s.id == 0; });
  }

  std::vector<Slot> slots_;
  int lastId_ = 0;
  int emitting_ = 0;
};

}  // namespace platform
