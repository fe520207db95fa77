/*
 * Turns a screen size into one canvas scale, using settings that Configure reads and checks. The
 * setters store values unchecked, so ScaleFor tests them again and answers 1 for sizes or factors
 * that are not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/LoadContext.h"

namespace engine {

float CanvasScaler::ScaleFor(glm::vec2 screen) const {
  if (mode_ == CanvasScaleMode::ConstantPixelSize) return scaleFactor_ > 0.f ? scaleFactor_ : 1.f;
  if (screen.x <= 0.f || screen.y <= 0.f || reference_.x <= 0.f || reference_.y <= 0.f) return 1.f;
  const float m = std::clamp(match_, 0.f, 1.f);
  const float lw = std::log2(screen.x / reference_.x);
  const float lh = std::log2(screen.y / reference_.y);
  // Blending logarithms lets doubling and halving cancel out: with a 1280x720 reference, a
  // 2560x360 screen and match 0.5, lw is 1, lh is -1 and the scale is 1.
  return std::exp2(lw + (lh - lw) * m);
}

void CanvasScaler::Configure(const nlohmann::json& s, LoadContext& ctx) {
  std::string mode;
  if (ctx.Read(s, "uiScaleMode", mode)) {
    if (mode == "ScaleWithScreenSize")
      mode_ = CanvasScaleMode::ScaleWithScreenSize;
    else if (mode == "ConstantPixelSize")
      mode_ = CanvasScaleMode::ConstantPixelSize;
    else
      ctx.Error("uiScaleMode must be \"ScaleWithScreenSize\" or \"ConstantPixelSize\"");
  }
  if (ctx.Read(s, "referenceResolution", reference_) && (reference_.x <= 0 || reference_.y <= 0)) {
    ctx.Error("referenceResolution must be positive");
    reference_ = {1280.f, 720.f};
  }
  if (ctx.Read(s, "matchWidthOrHeight", match_)) match_ = std::clamp(match_, 0.f, 1.f);
  if (ctx.Read(s, "scaleFactor", scaleFactor_) && scaleFactor_ <= 0.f) {
    ctx.Error("scaleFactor must be positive");
    scaleFactor_ = 1.f;
  }
}

}  // namespace engine
