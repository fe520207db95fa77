#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added. Invoke works on the listeners
// present when it starts, so a listener may add or clear listeners safely.
template <typename... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() {
    listeners_.clear();
    ++generation_;
  }
  std::size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) {
    const std::size_t n = listeners_.size();
    const unsigned generation = generation_;
    for (std::size_t i = 0; i < n && i < listeners_.size() && generation == generation_; ++i) {
      Listener l = listeners_[i];  // a copy: the listener may change the list
      if (l) l(args...);
    }
  }

 private:
  std::vector<Listener> listeners_;
  unsigned generation_ = 0;
};

}  // namespace engine
