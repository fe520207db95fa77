#pragma once

#include "engine/core/Component.h"

namespace game {

// A marker kept from the scenes' authoring; it has no behaviour.
// Authored settings: "loadByResource".
class Test : public engine::Component {
 public:
  bool loadByResource = true;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
};

}  // namespace game
