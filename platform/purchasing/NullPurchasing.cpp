/*
 * Fails each purchase from within Purchase itself, with a fixed reason, and holds the shared
 * instance.
 */
#include "platform/purchasing/NullPurchasing.h"

namespace platform {

void NullPurchasing::Purchase(std::string_view productId) {
  failed_.Emit(std::string(productId), "this build has no store");
}

NullPurchasing& NullPurchasing::Shared() {
  static NullPurchasing instance;
  return instance;
}

}  // namespace platform
