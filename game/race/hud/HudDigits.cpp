/*
 * Shows a number by switching ready-made digit objects on and off, so a change shapes no text.
 * Bind collects the objects once, and SetValue then touches only the places whose digit differs
 * from the one shown.
 */
#include "game/race/hud/HudDigits.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "engine/core/JsonField.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game {

void HudDigits::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  engine::Component::Configure(settings, ctx);
  engine::JsonField::Read(settings, "zeros", zeros_);
}

void HudDigits::Awake() {
  Bind();
}

// Expects children "0", "1" and so on, most significant place first, each with children "0" to
// "9". The first missing place ends the search; a missing digit is logged and that digit shows
// blank.
void HudDigits::Bind() {
  if (bound_) return;
  bound_ = true;
  shown_.fill(-1);
  engine::SceneObject& self = sceneObject();
  char name[2] = {'0', 0};
  for (int p = 0; p < kMaxPlaces; ++p) {
    name[0] = char('0' + p);
    engine::SceneObject* place = self.FindChild(name);
    if (!place) break;
    for (int d = 0; d < 10; ++d) {
      name[0] = char('0' + d);
      engine::SceneObject* g = place->FindChild(name);
      if (!g) {
        engine::Log::Error("HUD digits '{}': place {} has no label \"{}\"", self.name(), p, d);
        continue;
      }
      g->SetActive(false);
      glyphs_[std::size_t(p)][std::size_t(d)] = engine::Ref<engine::SceneObject>(g);
    }
    places_ = p + 1;
  }
  if (places_ == 0) engine::Log::Error("HUD digits '{}': no digit places", self.name());
}

void HudDigits::SetValue(int value) {
  // A value may arrive before this component's own Awake, for example from GameInfoView::Awake.
  Bind();
  int top = 1;
  for (int p = 0; p < places_; ++p) top *= 10;
  // Three places hold 0..999, so 1200 shows as 999 and negatives as 0.
  value = std::clamp(value, 0, top - 1);
  if (value == value_) return;
  value_ = value;
  int rest = value;
  for (int p = places_ - 1; p >= 0; --p) {
    // Works from the units up. With three places and no leading zeros, 7 shows as "7" and 105
    // keeps its inner zero, since rest is still 10 there. The units place is exempt, so 0 shows
    // "0".
    const bool lead = rest == 0 && p != places_ - 1;
    const int digit = lead && !zeros_ ? -1 : rest % 10;
    rest /= 10;
    int& shown = shown_[std::size_t(p)];
    if (shown == digit) continue;
    auto& row = glyphs_[std::size_t(p)];
    if (shown >= 0)
      if (auto* g = row[std::size_t(shown)].get()) g->SetActive(false);
    if (digit >= 0)
      if (auto* g = row[std::size_t(digit)].get()) g->SetActive(true);
    shown = digit;
  }
}

}  // namespace game
