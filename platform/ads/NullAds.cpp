/*
 * Provides one shared NullAds, created at the first call to Shared.
 */
#include "platform/ads/NullAds.h"

namespace platform {

NullAds& NullAds::Shared() {
  static NullAds instance;
  return instance;
}

}  // namespace platform
