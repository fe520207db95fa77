#pragma once

namespace engine {

// Tyre friction against slip: rises from 0 to `extremumValue` at `extremumSlip` (the grip
// peak), falls to `asymptoteValue` at `asymptoteSlip` and stays there. Values are friction
// coefficients (force / load); `stiffness` scales the whole curve.
// Forward slip is the slip ratio (wheel surface speed minus ground speed, over the larger of
// the two), sideways slip the slip angle in radians.
struct WheelFrictionCurve {
  float extremumSlip = 0.2f;
  float extremumValue = 1.f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.6f;
  float stiffness = 1.f;

  // Friction coefficient at this slip magnitude (sign ignored).
  float Evaluate(float slip) const;
};

}  // namespace engine
