#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "game/ui/AnimationCurve.h"
#include "game/ui/CustomAnimation.h"

namespace game {

// The race HUD's rank pop-up: over aniTime it rises by positionAc x posY, scales by scaleAc
// and fades by alphaAc, then hides itself. Showing it again restarts it. Authored settings,
// besides CustomAnimation's: "positionAc", "scaleAc", "alphaAc", "posY", "sps" (sprite
// names for ranks 1, 2, 3 ...).
class RankAni : public CustomAnimation {
 public:
  AnimationCurve positionAc = AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
  AnimationCurve scaleAc = AnimationCurve({{0.f, 0.5f, 0.f, 0.f},
                                           {0.2f, 1.2f, 0.f, 0.f},
                                           {0.35f, 1.f, 0.f, 0.f},
                                           {1.f, 1.f, 0.f, 0.f}});
  AnimationCurve alphaAc =
      AnimationCurve({{0.f, 1.f, 0.f, 0.f}, {0.7f, 1.f, 0.f, 0.f}, {1.f, 0.f, 0.f, 0.f}});
  float posY = 20.f;
  std::vector<std::string> sps;

  void ShowAni() override;
  void HideAni() override;
  // The image shows the sprite of rank `rank` (1 = sps[0]); a rank without a sprite is
  // logged and changes nothing.
  void SetImg(int rank);
  void SetText(std::string_view) {}

  void Update() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;

 private:
  glm::vec4 ctemp{1.f};
};

}  // namespace game
