/*
 * The location check is a coroutine that finishes without touching the consent flags.
 */
#include "game/services/ConsentAdmob.h"

namespace game {

engine::Sequence ConsentAdmob::CheckIsLocationInEea() {
  co_return;
}

}  // namespace game
