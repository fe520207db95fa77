#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between minValue and maxValue set by pressing and dragging along the slider.
// The fill rectangle stretches from the start to the value (its anchors are set), the
// handle sits at the value; both move inside their parents' rectangles. Setting `value`
// from code runs onValueChanged only when the value changes.
// Authored settings, besides Selectable's: "minValue", "maxValue", "value",
// "wholeNumbers", "direction" ("LeftToRight" ...), "fillRect", "handleRect" (names of
// objects below the slider).
class Slider : public Selectable {
 public:
  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetRange(float min, float max);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);
  float normalizedValue() const;
  void SetNormalizedValue(float n) { SetValue(min_ + (max_ - min_) * n); }
  UiEvent<float>& onValueChanged() { return onValueChanged_; }

  unsigned handledEvents() const override { return kDown | kUp | kBeginDrag | kDrag | kEndDrag; }
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

  void Awake() override;
  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;

 private:
  void Set(float v, bool notify);
  float Clean(float v) const;
  void UpdateVisuals();
  void UpdateFromPointer(glm::vec2 screen);

  float min_ = 0.f, max_ = 1.f, value_ = 0.f;
  bool wholeNumbers_ = false;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  std::string fillName_, handleName_;
  Ref<RectTransform> fill_, handle_;
  UiEvent<float> onValueChanged_;
};

}  // namespace engine
