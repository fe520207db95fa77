#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// A button that goes to another scene with "click", or quits the game when it names none.
// Authored settings: "scene" (a scene name; empty quits).
class SceneButton : public engine::Component {
 public:
  std::string scene;

  void Awake() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
};

}  // namespace game
