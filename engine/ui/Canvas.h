#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// The root of a screen-space UI tree. Its RectTransform is driven to cover the screen
// (through the CanvasScaler on the same object, if any), so the elements below it are laid
// out in canvas units and land in screen pixels. Canvases draw in ascending sortingOrder
// (then in the order they were enabled) and take pointers the other way round.
// Authored settings: "sortingOrder".
class Canvas : public Component {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Canvas units to pixels as of the last layout.
  float scaleFactor() const { return scaleFactor_; }
  RectTransform* rectTransform() const;

  // Drives the root rectangle for the screen and brings every element below up to date.
  void Layout(glm::vec2 screenSize);

  void OnEnable() override;
  void OnDisable() override;
  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;

 private:
  int sortingOrder_ = 0;
  float scaleFactor_ = 1.f;
};

}  // namespace engine
