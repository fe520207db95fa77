#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// A button that shows its text as a toast of the scene's message window, with "click".
// Authored settings: "text".
class ToastButton : public engine::Component {
 public:
  std::string text = "Hello!";

  void Awake() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
};

}  // namespace game
