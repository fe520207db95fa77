#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Initialises the message window of a scene that has no menu or results panel to do it: on
// creation it calls Init on the MessageWindow in its subtree (its own object included).
class MessageWindowHost : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace game
