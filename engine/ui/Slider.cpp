/*
 * Maps a value in a range to the anchors of a fill and a handle rectangle, and a pointer position
 * back to a value. Set() is where a value is cleaned, stored, shown and reported, in that order.
 * Configure only records settings and names; Awake finds the rectangles and first places them.
 */
#include "engine/ui/Slider.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

RectTransform* ParentRect(RectTransform* rt) {
  SceneObject* p = rt ? rt->sceneObject().parent() : nullptr;
  return p ? RectTransform::Of(p->transform()) : nullptr;
}

}  // namespace

// Taking the smaller and larger bound lets the range run backwards, since std::clamp needs its
// lower limit first.
float Slider::Clean(float v) const {
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (wholeNumbers_) v = std::round(v);
  return v;
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
}

// Equal bounds would divide by zero, so they count as the start. A backwards range works: 2
// between 10 and 0 gives (2 - 10) / (0 - 10) = 0.8.
float Slider::normalizedValue() const {
  if (max_ == min_) return 0.f;
  return std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f);
}

void Slider::Set(float v, bool notify) {
  v = Clean(v);
  const bool changed = v != value_;
  value_ = v;
  // Runs even when the value is unchanged, because a new range moves the handle: 5 goes from the
  // middle of 0..10 to a quarter of 0..20 without a callback.
  UpdateVisuals();
  if (changed && notify) onValueChanged_.Invoke(value_);
}

// At 0.25, a left-to-right fill spans anchors 0 to 0.25, and a right-to-left one spans 0.75 to 1
// with the handle at 0.75. Across the slider both keep anchors 0 and 1.
void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const bool vertical =
      direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
  const bool reversed =
      direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  const int axis = vertical ? 1 : 0;
  if (RectTransform* f = fill_.get()) {
    glm::vec2 amin(0.f), amax(1.f);
    if (reversed)
      amin[axis] = 1.f - n;
    else
      amax[axis] = n;
    f->SetAnchors(amin, amax);
  }
  if (RectTransform* h = handle_.get()) {
    glm::vec2 amin(0.f), amax(1.f);
    amin[axis] = amax[axis] = reversed ? 1.f - n : n;
    h->SetAnchors(amin, amax);
  }
}

void Slider::UpdateFromPointer(glm::vec2 screen) {
  // The handle's anchors are fractions of its parent, so measuring in that same rectangle puts the
  // handle under the pointer. The fill's parent and then the slider itself stand in when it is
  // absent.
  RectTransform* area = ParentRect(handle_.get());
  if (!area) area = ParentRect(fill_.get());
  if (!area) area = RectTransform::Of(sceneObject().transform());
  if (!area) return;
  glm::vec2 local;
  if (!area->ScreenToLocal(screen, local)) return;
  const glm::vec4 r = area->rect();
  const bool vertical =
      direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
  const bool reversed =
      direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  const float len = vertical ? r.w : r.z;
  if (len <= 0.f) return;
  // Subtracting the rectangle's minimum makes the result independent of the pivot: x = 50 in a
  // rectangle from -100 with width 200 gives 0.75, or 0.25 when reversed.
  float n = vertical ? (local.y - r.y) / len : (local.x - r.x) / len;
  n = std::clamp(n, 0.f, 1.f);
  if (reversed) n = 1.f - n;
  SetNormalizedValue(n);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
  data.useDragThreshold = false;
}

void Slider::OnPointerDown(PointerEventData& data) {
  // Tested here as well because the base handler returns without telling whether it took the
  // press.
  if (!IsInteractable()) return;
  Selectable::OnPointerDown(data);
  UpdateFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
  // Tested on each drag event, so a slider disabled in mid-drag stops following the pointer.
  if (!IsInteractable()) return;
  UpdateFromPointer(data.position);
}

void Slider::Awake() {
  Selectable::Awake();
  auto find = [&](const std::string& name) -> RectTransform* {
    if (name.empty()) return nullptr;
    SceneObject* o = RequireObject(name);
    return o ? RectTransform::Of(o->transform()) : nullptr;
  };
  fill_ = find(fillName_);
  handle_ = find(handleName_);
  UpdateVisuals();
}

void Slider::Configure(const nlohmann::json& s, LoadContext& ctx) {
  Selectable::Configure(s, ctx);
  ctx.Read(s, "minValue", min_);
  ctx.Read(s, "maxValue", max_);
  ctx.Read(s, "wholeNumbers", wholeNumbers_);
  ctx.Read(s, "value", value_);
  // Must follow the reads of the bounds and wholeNumbers, which decide how the value is limited
  // and rounded. No callback runs here.
  value_ = Clean(value_);
  std::string d;
  if (ctx.Read(s, "direction", d)) {
    if (d == "LeftToRight")
      direction_ = SliderDirection::LeftToRight;
    else if (d == "RightToLeft")
      direction_ = SliderDirection::RightToLeft;
    else if (d == "BottomToTop")
      direction_ = SliderDirection::BottomToTop;
    else if (d == "TopToBottom")
      direction_ = SliderDirection::TopToBottom;
    else
      ctx.Error("direction must be LeftToRight, RightToLeft, BottomToTop or TopToBottom");
  }
  ctx.Read(s, "fillRect", fillName_);
  ctx.Read(s, "handleRect", handleName_);
}

}  // namespace engine
