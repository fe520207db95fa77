#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"

namespace platform {

// A completed purchase. The token is unique per purchase and stays the same when the store
// delivers the purchase again (after a restart, or when a non-consumable is restored).
struct PurchaseReceipt {
  std::string productId;
  std::string token;
  bool restored = false;  // a non-consumable the player already owned, given back at start
};

// In-app purchases. The store delivers every purchase that has not been acknowledged, again
// at each start, until it is: the game records its grant under the token before it calls
// Acknowledge, and grants nothing for a token it has already recorded, so a crash between
// the two never loses or doubles a grant. Outcomes arrive on a later frame.
class Purchasing {
 public:
  using CompletedSignal = engine::Signal<const PurchaseReceipt&>;
  using FailedSignal =
      engine::Signal<const std::string& /*productId*/, const std::string& /*reason*/>;

  virtual ~Purchasing() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
  // Starts the purchase of a product; the outcome arrives as a completed or failed event.
  virtual void Purchase(std::string_view productId) = 0;
  // The game has recorded the grant of this purchase: the store stops delivering it (a
  // consumable can then be bought again).
  virtual void Acknowledge(std::string_view token) = 0;

  CompletedSignal& OnCompleted() { return completed_; }
  FailedSignal& OnFailed() { return failed_; }

 protected:
  CompletedSignal completed_;
  FailedSignal failed_;
};

}  // namespace platform
