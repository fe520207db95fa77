/*
 * Holds the single NullAnalytics that Shared hands to each caller.
 */
#include "platform/analytics/NullAnalytics.h"

namespace platform {

NullAnalytics& NullAnalytics::Shared() {
  static NullAnalytics instance;
  return instance;
}

}  // namespace platform
