#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// A transform and a layer mask set in the scene, for code that needs both; no behaviour.
// Settings: "t" names an object in this component's subtree, "lm" is the mask (a number, or
// a list of layer names).
class TT : public engine::Component {
 public:
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;

  engine::Ref<engine::Transform> t;
  std::uint32_t lm = 0;

 private:
  std::string tName_;
};

}  // namespace game
