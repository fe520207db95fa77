#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks a scene object; it has no behaviour.
class SelectedUIObject : public engine::Component {};

}  // namespace game
