/*
 * Builds a small text panel beneath the component's own object and refreshes it from a car
 * controller's live values. Awake creates the canvas, the dark pane and the label, and keeps a
 * reference to the text; LateUpdate formats the car's state into readout_ and hands that string to
 * the text. The car reference is assigned from outside, and an update without one leaves the last
 * string as it was.
 */
#include "vehicle/proving/ProvingOverlay.h"

#include <fmt/format.h>

#include <iterator>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "vehicle/car/VPC_CarControllerV3.h"

namespace vehicle {

namespace {

// What the rear wheels do: "DRIFTING" only in the drift handling (Space held), a slide in
// the racing handling is the rear letting go, not a drift.
const char* SlideState(const VPC_CarControllerV3& c) {
  if (!c.driftingNow) return "grip";
  return c.behaviorType == BehaviorType::Drift ? "DRIFTING" : "rear sliding";
}

}  // namespace

void ProvingOverlay::Awake() {
  engine::SceneObject& canvas = world().CreateObject("ProvingCanvas", &sceneObject(),
                                                     std::make_unique<engine::RectTransform>());
  canvas.AddComponent<engine::Canvas>().SetSortingOrder(10);
  canvas.AddComponent<engine::CanvasScaler>();
  // A dark pane under the text keeps it legible over a lit street or the sky.
  auto back = std::make_unique<engine::RectTransform>();
  // Taken before the move below, because back is null once ownership has passed to the new object.
  engine::RectTransform& pane = *back;
  engine::SceneObject& panel = world().CreateObject("ReadoutPane", &canvas, std::move(back));
  // Anchors and pivot all sit at the top-left corner, so the position is an offset from there and
  // a negative y goes down.
  pane.SetAnchorMin({0.f, 1.f});
  pane.SetAnchorMax({0.f, 1.f});
  pane.SetPivot({0.f, 1.f});
  pane.SetSizeDelta({556.f, 136.f});
  pane.SetAnchoredPosition({6.f, -6.f});
  auto& shade = panel.AddComponent<engine::Image>();
  shade.SetColor({0.02f, 0.03f, 0.06f, 0.55f});
  shade.SetRaycastTarget(false);
  auto label = std::make_unique<engine::RectTransform>();
  engine::RectTransform& rect = *label;
  engine::SceneObject& readout = world().CreateObject("Readout", &canvas, std::move(label));
  rect.SetAnchorMin({0.f, 1.f});
  rect.SetAnchorMax({0.f, 1.f});
  rect.SetPivot({0.f, 1.f});
  rect.SetSizeDelta({760.f, 200.f});
  // 10 units right of and 6 below the pane's corner, which leaves a margin around the text.
  rect.SetAnchoredPosition({16.f, -12.f});
  auto& text = readout.AddComponent<engine::Text>();
  text.SetFontSize(20);
  text.SetAlignment(engine::TextAnchor::UpperLeft);
  text_ = &text;
}

void ProvingOverlay::LateUpdate() {
  VPC_CarControllerV3* c = car.get();
  if (!c) return;
  // Written into the kept buffer: no allocation once it has grown.
  readout_.clear();
  auto out = std::back_inserter(readout_);
  // Reverse is the preset; gears count from zero, so currentGear 0 shows "1" and -1 keeps "R". At
  // most three characters are written, so the fourth byte stays the terminating zero.
  char gear[4] = {'R', 0, 0, 0};
  if (c->currentGear >= 0) fmt::format_to_n(gear, 3, "{}", c->currentGear + 1);
  fmt::format_to(out, "{:.0f} km/h   {:.0f} rpm   gear {}{}   {}\n", c->CurrentSpeed, c->engineRPM,
                 static_cast<const char*>(gear), c->changingGear ? " (shifting)" : "",
                 SlideState(*c));
  static const char* kNames[4] = {"FL", "FR", "RL", "RR"};
  // Even wheels end in spaces and odd ones in a newline, giving a front row and a rear row.
  for (int i = 0; i < 4; ++i)
    fmt::format_to(out, "{} fwd {:+.2f} side {:+.2f}{}", kNames[i], c->ForwardSlip(i),
                   c->SidewaysSlip(i), i % 2 == 0 ? "    " : "\n");
  fmt::format_to(out, "{}  ABS {} TCS {} ESP {}",
                 c->behaviorType == BehaviorType::Drift ? "Drift" : "Racing", c->ABS ? "on" : "off",
                 c->TCS ? "on" : "off", c->ESP ? "on" : "off");
  fmt::format_to(out, "\nSpace drift   C camera   R reset   Esc front end");
  if (engine::Text* t = text_.get()) t->SetText(readout_);
}

}  // namespace vehicle
