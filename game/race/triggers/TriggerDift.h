#pragma once

#include "engine/core/Component.h"

namespace game {

// Tutorial: the first time the player's car enters, the overlay shows its drift hint.
class TriggerDift : public engine::Component {
 public:
  bool triggered = false;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
