#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

// A number read-out that never shapes text while it runs: each digit place is a child
// "0", "1", ... (the leftmost first) holding ten pre-shaped labels "0" to "9", of which
// only the one showing is active. Changing the value toggles at most two labels per place
// and allocates nothing. Places above the value's own digits are blank, or show zeros
// when "zeros" is set (a clock's "07").
// Authored settings: "zeros" (bool, default false).
class HudDigits : public engine::Component {
 public:
  static constexpr int kMaxPlaces = 6;

  void SetValue(int value);
  int value() const { return value_; }
  int places() const { return places_; }

  void Awake() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;

 private:
  void Bind();

  std::array<std::array<engine::Ref<engine::SceneObject>, 10>, kMaxPlaces> glyphs_;
  std::array<int, kMaxPlaces> shown_{};  // digit shown per place, -1 blank
  int places_ = 0;
  int value_ = -1;
  bool zeros_ = false;
  bool bound_ = false;
};

}  // namespace game
