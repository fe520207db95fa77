#pragma once

#include "engine/core/Component.h"

namespace game {

// A marker kept from the scenes' authoring; it has no behaviour.
class TestData : public engine::Component {};

}  // namespace game
