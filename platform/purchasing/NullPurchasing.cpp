#include "platform/purchasing/NullPurchasing.h"

namespace platform {

void NullPurchasing::Purchase(std::string_view productId) {
  if (listener().failed) listener().failed(std::string(productId));
}

NullPurchasing& NullPurchasing::Shared() {
  static NullPurchasing instance;
  return instance;
}

}  // namespace platform
