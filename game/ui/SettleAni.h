#pragma once

#include <glm/glm.hpp>

#include <functional>

#include "game/ui/AnimationCurve.h"
#include "game/ui/CustomAnimation.h"

namespace game {

// The results banner: over aniTime it scales by scaleAc and fades by alphaAc, then disables
// itself and runs OnComplete. Its timer is never reset, so it plays once in its life (time it
// ran while enabled before ShowAni counts); shown again later it completes on its first
// frame. Authored disabled or inactive until its owner shows it. Authored settings, besides
// CustomAnimation's: "scaleAc", "alphaAc".
class SettleAni : public CustomAnimation {
 public:
  AnimationCurve scaleAc =
      AnimationCurve({{0.f, 2.f, 0.f, 0.f}, {0.3f, 1.f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}});
  AnimationCurve alphaAc =
      AnimationCurve({{0.f, 0.f, 0.f, 0.f}, {0.3f, 1.f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}});
  std::function<void()> OnComplete;

  // Takes the image's colour, activates the object and enables the component.
  void ShowAni() override;
  // Disables the component, then runs OnComplete when set.
  void HideAni() override;

  void Update() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;

 private:
  glm::vec4 ctemp{1.f};
};

}  // namespace game
