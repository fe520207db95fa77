#pragma once

#include "engine/core/Component.h"

namespace game {

// The lucky wheel's idle decoration (game time): it turns about its forward axis for
// rotateTime seconds, then pulses between scaleX and scaleD scaleNum + 1 times, then turns
// again the other way for 5 to 7 seconds, pulsing 10 to 19 times after that, and so on.
// Authored settings: "rotatespeed", "rotateTime", "scaleX", "scaleD", "scaleTime",
// "scaleNum".
class BonusAni : public engine::Component {
 public:
  float rotatespeed = 90.f;
  float rotateTime = 5.f;
  bool isRotate = true;
  float scaleX = 1.f;
  float scaleD = 1.1f;
  bool add = true;
  float scaleTime = 0.3f;
  float rotateTimer = 0.f;
  float scaleTimer = 0.f;
  int scaleNum = 0;

  void Update() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
};

}  // namespace game
