/*
 * Counts frames and, on every thirtieth, retries the save if changes are waiting.
 */
#include "engine/prefs/PrefsRetry.h"

#include "engine/prefs/Prefs.h"

namespace engine {

void PrefsRetry::BeginFrame(World&) {
  if (++frames_ < kEveryFrames) return;
  frames_ = 0;
  if (prefs_.writable() && !prefs_.saved()) prefs_.Retry();
}

}  // namespace engine
