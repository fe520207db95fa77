#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// An intact prop that any collider knocks into: it becomes a copy of `exploderObj` (an
// exploder) that explodes at once, and this object goes.
// Authored settings: "exploderObj" (template name).
class swapToExploder : public engine::Component {
 public:
  std::string exploderObj;

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool swapped_ = false;
};

}  // namespace game
