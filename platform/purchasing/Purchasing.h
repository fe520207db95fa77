#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// In-app purchases. A completed purchase carries a unique token; the game records its
// grant under that token before it calls Acknowledge, so a crash between the two never
// loses or doubles a grant.
class Purchasing {
 public:
  struct Listener {
    std::function<void(const std::string& productId, const std::string& token)> completed;
    std::function<void(const std::string& productId)> failed;
  };

  virtual ~Purchasing() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
  // Starts the purchase of a product; the outcome arrives through the listener.
  virtual void Purchase(std::string_view productId) = 0;
  virtual void Acknowledge(std::string_view token) = 0;

  void SetListener(Listener listener) { listener_ = std::move(listener); }

 protected:
  const Listener& listener() const { return listener_; }

 private:
  Listener listener_;
};

}  // namespace platform
