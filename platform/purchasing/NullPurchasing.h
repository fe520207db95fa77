#pragma once

#include "platform/purchasing/Purchasing.h"

namespace platform {

// A store that sells nothing: every purchase fails at once.
class NullPurchasing : public Purchasing {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Initialize() override { initialized_ = true; }
  void Purchase(std::string_view productId) override;
  void Acknowledge(std::string_view) override {}

  static NullPurchasing& Shared();

 private:
  bool initialized_ = false;
};

}  // namespace platform
