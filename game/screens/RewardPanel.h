#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// The double-reward offer placed over the results page: invisible (and not pressable) for
// waitTime seconds, then the dark backdrop and the offer box. Get asks for a DoubleReward
// ad, whose payout credits the race's prize once more and destroys this panel; Cancel
// destroys it and leaves the wallet as the results page credited it.
class RewardPanel : public engine::Component {
 public:
  static constexpr float kBackdropAlpha = 176.f / 255.f;

  float waitTime = 2.f;
  float timer = 0.f;
  bool shown() const { return shown_; }

  void OnBtnGetClick();
  void OnBtnCanelClick();

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void Update() override;

 private:
  bool shown_ = false;
  engine::Ref<engine::Button> btnCanel, btnGet;
  engine::Ref<engine::Image> img;
  engine::Ref<engine::SceneObject> TanKuang;
  engine::Ref<engine::Text> txtAmount;
};

}  // namespace game
