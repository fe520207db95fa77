#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vehicle {
class VPC_CarControllerV3;
}

namespace game {

// A test drive of a race scene opened straight from the command line: keeps the layout
// TrackOptions names (layout 0 when it names none that exists), removes the others, and
// puts the car of the car sheet that `--car` names on the player's grid slot with keyboard
// driving, the chase camera and the read-out. Does nothing when the scene was reached
// through the game (the race start-up runs it then).
class TrackDrive : public engine::Component {
 public:
  engine::Ref<vehicle::VPC_CarControllerV3> playerCar;
  int level = -1;  // the layout kept, -1 before Start

  void Start() override;
};

}  // namespace game
