#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// A marker effect: `go` shows while an object tagged "AI" or "Wall" is inside the trigger.
// Authored settings: "go" (path of the effect object below this one).
class TriggerStar : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> go;
  std::string goPath = "go";

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
