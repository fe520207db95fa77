#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

// A widget's event: listeners called in the order they were added. A listener may add or
// remove listeners while the event runs (see Signal).
template <typename... Args>
class UiEvent {
 public:
  using Listener = typename Signal<Args...>::Listener;

  // Listens for as long as the widget lives, or until RemoveAllListeners.
  void AddListener(Listener listener) { owned_.push_back(signal_.Connect(std::move(listener))); }
  // Listens for as long as the returned handle lives.
  [[nodiscard]] Connection Connect(Listener listener) {
    return signal_.Connect(std::move(listener));
  }
  void RemoveAllListeners() {
    signal_.DisconnectAll();
    owned_.clear();
  }
  std::size_t listenerCount() const { return signal_.listenerCount(); }

  void Invoke(const Args&... args) { signal_.Emit(args...); }

 private:
  Signal<Args...> signal_;
  std::vector<Connection> owned_;
};

}  // namespace engine
