#pragma once

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace engine {

// The transform of a UI element: a rectangle placed against its parent's rectangle.
//   size            = parent size * (anchorMax - anchorMin) + sizeDelta
//   anchor point    = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot)
//   localPosition.xy = anchor point + anchoredPosition
// The local rectangle spans -pivot * size .. (1 - pivot) * size around the local origin.
// localPosition stays the stored truth (so Transform code works unchanged); when the
// parent's rectangle changes, the element moves with its anchor point, keeping its
// anchoredPosition. Under a Canvas, world units are screen pixels (origin bottom left, y up).
// Authored settings, besides Transform's: "anchorMin", "anchorMax", "pivot", "sizeDelta"
// (or "size" for a non-stretched element), "anchoredPosition" (also read from "position"),
// and "anchor": a preset ("center", "top", "bottom", "left", "right", "top-left",
// "top-right", "bottom-left", "bottom-right", "stretch", "stretch-top", "stretch-bottom",
// "stretch-left", "stretch-right", "stretch-h", "stretch-v") that sets both anchors.
class RectTransform : public Transform {
 public:
  RectTransform() { rect_ = true; }
  // The transform as a UI rectangle, or null.
  static RectTransform* Of(Transform& t) {
    return t.isRect() ? static_cast<RectTransform*>(&t) : nullptr;
  }
  static const RectTransform* Of(const Transform& t) {
    return t.isRect() ? static_cast<const RectTransform*>(&t) : nullptr;
  }

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  // Changing anchors or pivot keeps anchoredPosition and sizeDelta (the element may move).
  void SetAnchorMin(glm::vec2 a);
  void SetAnchorMax(glm::vec2 a);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 p);
  void SetSizeDelta(glm::vec2 s) { sizeDelta_ = s; }

  glm::vec2 anchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 p);

  // The element's size, and a way to set it whatever the anchors.
  glm::vec2 size() const;
  void SetSize(glm::vec2 size);
  // x, y of the lower-left corner and width, height, in the element's local space.
  glm::vec4 rect() const;

  // Corners in world space: bottom-left, bottom-right, top-right, top-left.
  void GetWorldCorners(glm::vec3 corners[4]) const;
  // Where a screen point (seen straight down the z axis) falls in the element's local
  // space; false when the element's plane is edge-on to the screen.
  bool ScreenToLocal(glm::vec2 screen, glm::vec2& local) const;
  bool ContainsScreenPoint(glm::vec2 screen) const;
  // The centre of the rectangle in screen pixels.
  glm::vec2 screenCenter() const;

  // Brings localPosition up to date with the parent's rectangle (see above). Every accessor
  // here calls it; the canvas calls it for all elements before drawing and hit testing.
  void Sync() const;

  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;
  void Awake() override { Sync(); }
  // Placed under a new parent: this element and everything below it measure themselves
  // against it at once, so code that moves them before they wake sees parent space.
  void OnParentChanged() override;

  // Used by Canvas: the root rectangle of a screen-space canvas.
  void DriveAsCanvasRoot(glm::vec2 screenSize, float scaleFactor);

 private:
  glm::vec2 parentSize() const;
  glm::vec2 anchorReference() const;

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.f, 100.f};
  // The anchor point localPosition was last measured against, and the parent it came from.
  mutable glm::vec2 reference_{0.f};
  mutable const SceneObject* referenceParent_ = nullptr;
  mutable bool synced_ = false;
};

}  // namespace engine
