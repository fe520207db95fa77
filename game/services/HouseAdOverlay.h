#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace platform {
class HouseAds;
}

namespace game {

// Draws the desktop house ads over everything: the ad card ("AdCard" with "AdTitle",
// "AdCountdown" and the close button "btnAdClose") and the banner strips "BannerTop" and
// "BannerBottom". It only mirrors the ad service's state each frame and forwards the close
// button; the service decides and reports the outcome on the next frame.
class HouseAdOverlay : public engine::Component {
 public:
  static constexpr const char* kRewardedTitle = "Watch to the end for your reward";
  static constexpr const char* kInterstitialTitle = "Nitro Streets: more cars, more maps";

  void Awake() override;
  void Update() override;

  engine::Ref<engine::SceneObject> AdCard;
  engine::Ref<engine::Text> AdTitle;
  engine::Ref<engine::Text> AdCountdown;
  engine::Ref<engine::Button> btnAdClose;
  engine::Ref<engine::SceneObject> BannerTop;
  engine::Ref<engine::SceneObject> BannerBottom;

 private:
  platform::HouseAds* ads() const;
  int shownSeconds_ = -1;
};

}  // namespace game
