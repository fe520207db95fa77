/*
 * Measures the frame rate and writes it to a Text on the same object. Start opens the first
 * interval and places the label; Update counts frames and publishes a value at the end of each
 * interval.
 */
#include "game/ui/ShowFPS.h"

#include <fmt/format.h>

#include "engine/core/LoadContext.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ShowFPS::Start() {
  lastInterval_ = world().time().realtimeSinceStartup();
  frames_ = 0;
  label_ = engine::Ref<engine::Text>(GetComponent<engine::Text>());
  // Anchor and pivot sit at the top left and y points up, so rect's downward y is negated: 400
  // becomes -400.
  if (auto* r = dynamic_cast<engine::RectTransform*>(&transform())) {
    r->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    r->SetPivot({0.f, 1.f});
    r->SetSizeDelta({rect.z, rect.w});
    r->SetAnchoredPosition({rect.x, -rect.y});
  }
}

void ShowFPS::Update() {
  ++frames_;
  const double now = world().time().realtimeSinceStartup();
  if (now < lastInterval_ + updateInterval) return;
  // Divides by the time really elapsed, not updateInterval: 31 frames in 0.52 s give about 59.6.
  fps_ = static_cast<float>(frames_ / (now - lastInterval_));
  frames_ = 0;
  lastInterval_ = now;
  if (auto* label = label_.get()) {
    char buffer[32];  // no allocation in a steady frame
    const auto end = fmt::format_to_n(buffer, sizeof buffer, "{}", fps_);
    // format_to_n adds no terminating zero, so the length comes from where it stopped writing.
    label->SetText(std::string_view(buffer, end.out - buffer));
  }
}

void ShowFPS::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "updateInterval", updateInterval);
  ctx.Read(settings, "rect", rect);
}

}  // namespace game
