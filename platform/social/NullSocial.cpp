/*
 * Holds the one shared NullSocial, built on first use.
 */
#include "platform/social/NullSocial.h"

namespace platform {

NullSocial& NullSocial::Shared() {
  static NullSocial instance;
  return instance;
}

}  // namespace platform
