#pragma once

#include "engine/core/Component.h"

namespace game {

// A nitro pickup: a trigger object tagged "NOS1" (4 s of tank) or "NOS2" (8 s). The racer
// that drives through takes it (VPC_AICarController); it stays hidden for the rest of the race.
// Authored settings: "ft" (seconds, overrides the tag's amount).
class TriggerNos : public engine::Component {
 public:
  int ft = 0;          // seconds of tank; 0 = by tag
  bool taken = false;  // a second car in the same step finds it spent

  // Seconds this pickup gives: "NOS1" 4, "NOS2" 8 (or `ft` when authored).
  int Amount() const;
  bool big() const;  // "NOS2"
  // Marks it taken and hides it; false when it was already taken.
  bool Take();

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
};

}  // namespace game
