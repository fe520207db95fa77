/*
 * Reports each call name once per instance until the list is cleared.
 */
#include "engine/core/NullPort.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void NullPort::Unconnected(std::string_view call) const {
  {
    std::lock_guard lock(mutex_);
    if (std::find(logged_.begin(), logged_.end(), call) != logged_.end()) return;
    logged_.emplace_back(call);
  }
  // Logged outside the lock, so a log listener may reach this port again.
  Log::Debug("{}.{}: nothing implements this yet; the call does nothing", port_, call);
}

void NullPort::ForgetLogged() {
  std::lock_guard lock(mutex_);
  logged_.clear();
}

}  // namespace engine
