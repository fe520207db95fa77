/*
 * Holds the single NullGameServices that Shared hands to each caller.
 */
#include "platform/gameservices/NullGameServices.h"

namespace platform {

NullGameServices& NullGameServices::Shared() {
  static NullGameServices instance;
  return instance;
}

}  // namespace platform
