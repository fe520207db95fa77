#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace vehicle {

class VPC_CarControllerV3;

// The proving ground's read-out: speed, RPM, gear, driftingNow and each wheel's slips, as a
// text in the top-left corner of its own canvas.
class ProvingOverlay : public engine::Component {
 public:
  engine::Ref<VPC_CarControllerV3> car;
  // The text shown (also without a screen).
  const std::string& readout() const { return readout_; }

  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Text> text_;
  std::string readout_;
};

}  // namespace vehicle
