#pragma once

#include <cstdint>
#include <memory>

namespace engine {

namespace signal_detail {
// What a connection needs of its signal's listener list.
class Hub {
 public:
  virtual ~Hub() = default;
  virtual void Disconnect(std::uint64_t id) = 0;
  virtual bool Connected(std::uint64_t id) const = 0;
};
}  // namespace signal_detail

// One listener of a Signal. Disconnects it when destroyed or assigned over; may outlive the
// signal (then it does nothing). Move-only: whoever holds it decides how long it listens.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<signal_detail::Hub> hub, std::uint64_t id)
      : hub_(std::move(hub)), id_(id) {}
  Connection(Connection&& other) noexcept : hub_(std::move(other.hub_)), id_(other.id_) {
    other.id_ = 0;
  }
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      hub_ = std::move(other.hub_);
      id_ = other.id_;
      other.id_ = 0;
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Disconnect(); }

  // Safe to call twice, and from inside the listener itself.
  void Disconnect() {
    if (id_ == 0) return;
    if (auto hub = hub_.lock()) hub->Disconnect(id_);
    hub_.reset();
    id_ = 0;
  }
  bool connected() const {
    if (id_ == 0) return false;
    auto hub = hub_.lock();
    return hub && hub->Connected(id_);
  }

 private:
  std::weak_ptr<signal_detail::Hub> hub_;
  std::uint64_t id_ = 0;
};

}  // namespace engine
