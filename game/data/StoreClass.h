#pragma once

#include "engine/core/Component.h"

namespace game {

// A marker component with no behaviour.
class StoreClass : public engine::Component {};

}  // namespace game
