/*
 * Holds the one process-wide ShellLinks instance, built on first call.
 */
#include "game/shell/ShellLinks.h"

namespace game {

ShellLinks& ShellLinks::Get() {
  static ShellLinks links;
  return links;
}

}  // namespace game
