#pragma once

#include "game/ui/AnimationCurve.h"
#include "game/ui/CustomAnimation.h"

namespace game {

// The slide-in banner: after waitTime its local x follows positionAc over the slide, scaled
// by posx (the screen width once shown). Its timer starts when it is created and is never
// reset, so it slides once. Authored settings, besides CustomAnimation's: "positionAc",
// "posx".
class MoveAni : public CustomAnimation {
 public:
  AnimationCurve positionAc = AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f);
  float posx = 0.f;

  // posx = the screen width in pixels; aniTime becomes the end time of the slide.
  void ShowAni() override;
  // The object becomes inactive.
  void HideAni() override;

  void Update() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
};

}  // namespace game
