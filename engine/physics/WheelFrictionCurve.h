#pragma once

#include <algorithm>
#include <cmath>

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

  // Friction coefficient at this slip magnitude (sign ignored). Inline: the tyre model reads
  // it some twenty times a wheel a sub-step.
  float Evaluate(float slip) const {
    float s = std::fabs(slip);
    float ext = std::max(extremumSlip, 1e-4f);
    float value;
    if (s <= ext) {
      float t = s / ext;
      value = extremumValue * t * (2.f - t);  // linear at first, flat at the peak
    } else if (s < asymptoteSlip) {
      float t = (s - ext) / (asymptoteSlip - ext);
      float smooth = t * t * (3.f - 2.f * t);
      value = extremumValue + (asymptoteValue - extremumValue) * smooth;
    } else {
      value = asymptoteValue;
    }
    return std::max(value, 0.f) * std::max(stiffness, 0.f);
  }
};

}  // namespace engine
