/*
 * Turns slip into a friction coefficient: parabolic rise, smoothstep fall, then a constant tail.
 */
#include "engine/physics/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
  float s = std::fabs(slip);
  // Keeps s / ext finite when extremumSlip is zero.
  float ext = std::max(extremumSlip, 1e-4f);
  float value;
  if (s <= ext) {
    float t = s / ext;
    value = extremumValue * t * (2.f - t);  // linear at first, flat at the peak
  } else if (s < asymptoteSlip) {
    // The divisor is positive here, since ext < s < asymptoteSlip; with the defaults, slip 0.5
    // gives t = 0.5 and value 0.8.
    float t = (s - ext) / (asymptoteSlip - ext);
    float smooth = t * t * (3.f - 2.f * t);
    value = extremumValue + (asymptoteValue - extremumValue) * smooth;
  } else {
    value = asymptoteValue;
  }
  return std::max(value, 0.f) * std::max(stiffness, 0.f);
}

}  // namespace engine
