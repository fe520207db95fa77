#pragma once

#include "engine/core/System.h"

namespace engine {

class Prefs;

// Writes the preferences' waiting changes on a later frame (a lock released, space freed),
// never in the frame that failed: one short attempt every so many frames while any wait.
class PrefsRetry : public System {
 public:
  static constexpr int kEveryFrames = 30;
  explicit PrefsRetry(Prefs& prefs) : prefs_(prefs) {}
  void BeginFrame(World& world) override;

 private:
  Prefs& prefs_;
  int frames_ = 0;
};

}  // namespace engine
