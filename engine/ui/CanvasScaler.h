#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// How a canvas's units relate to screen pixels. ScaleWithScreenSize: the canvas is laid out
// at referenceResolution (1280x720 by default) and scaled to the screen, following the
// width (match 0), the height (match 1) or a blend in log space between them.
// ConstantPixelSize: one unit is `scaleFactor` pixels.
// Authored settings: "uiScaleMode" ("ScaleWithScreenSize", "ConstantPixelSize"),
// "referenceResolution" [w, h], "matchWidthOrHeight", "scaleFactor".
class CanvasScaler : public Component {
 public:
  CanvasScaleMode mode() const { return mode_; }
  void SetMode(CanvasScaleMode m) { mode_ = m; }
  glm::vec2 referenceResolution() const { return reference_; }
  void SetReferenceResolution(glm::vec2 r) { reference_ = r; }
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m) { match_ = m; }
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float s) { scaleFactor_ = s; }

  // Canvas units to pixels for a screen of this size.
  float ScaleFor(glm::vec2 screenSize) const;

  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;

 private:
  CanvasScaleMode mode_ = CanvasScaleMode::ScaleWithScreenSize;
  glm::vec2 reference_{1280.f, 720.f};
  float match_ = 0.f;
  float scaleFactor_ = 1.f;
};

}  // namespace engine
