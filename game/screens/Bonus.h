#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "game/shell/BonusScreen.h"
#include "game/ui/PanelBase.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

// The lucky wheel over the garage: eight prize segments on a disc under a fixed pointer. A
// spin costs 10 diamonds, or is free after a rewarded ad. The disc turns at a random speed
// for a random time along a slow-down curve; the prize under the pointer where it stops is
// decided when the spin starts and saved with its payment, so a game killed mid-spin grants
// it at the next start, and exactly once. Parts: "Disc" with "Seg0".."Seg7" (each with a
// child "Image"), "check" (the pointer), "btnStart", "btnFreeChance", "btnClose".
// Setting: "curvePower" (the speed curve is (1 - t)^p over the spin's time 0..1).
class Bonus : public PanelBase<Bonus>, public BonusScreen {
 public:
  static constexpr int kPrice = 10;
  static constexpr int kSegments = 8;
  // The prize won but not yet granted (-1: none).
  static constexpr const char* kPendingKey = "BONUS_PENDING";

  void Show() override;
  void Hide() override;
  void OnBtnStartClick();
  void OnBtnFreeChanceClick();
  // A spin without payment (after payment, or after a free-chance ad).
  void StartBonus();
  void StartFreeBonus() override { StartBonus(); }
  bool IsOK() const { return !isStart; }
  void GetAward(int awardId);

  // The segment under the pointer when the disc is turned by `angle` degrees clockwise.
  static int SegmentAt(float angle);
  // The disc's turn over a whole spin of speed s (degrees per second) and duration t.
  float SpinAngle(float s, float t) const;
  static const char* PrizeText(int i);

  bool isStart = false;
  float discAngle() const { return angle_; }

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Sequence StartBounsRotate(float s, float t, int prize);
  engine::Sequence ShowDisc();
  void SetActives(bool on);
  void SetDisc(float angle);
  void Pulse(bool on);

  float curvePower_ = 2.f;
  float angle_ = 0.f;
  engine::Ref<engine::Transform> disc_;
  engine::Ref<engine::SceneObject> yuanpan, pulse_;
  std::vector<engine::Ref<engine::Image>> imgBonus;
  engine::Ref<engine::Button> btnStart, btnFreeChance, btnClose;
};

}  // namespace game
