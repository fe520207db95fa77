/*
 * Holds the single NullHost that Shared hands to each caller.
 */
#include "platform/host/NullHost.h"

namespace platform {

NullHost& NullHost::Shared() {
  static NullHost instance;
  return instance;
}

}  // namespace platform
