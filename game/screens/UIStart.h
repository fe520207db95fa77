#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class CameraLookScene;

// The race intro, brought into a race scene reached from map select: it sets the race up
// (GamePlay::StartGame), flies one of the layout's scenery sweeps under the map's card,
// runs the start-line camera move with the 3-2-1 countdown and hands the race to the
// controller (GameMgr::GameStart) at GO, then removes itself. A race already set up when the
// intro starts (one started from the command line) keeps going without it.
// The template's children: "Fade" (black overlay), "infoPos" (the card's anchor), "img0",
// "img1", "img2" (the card's panels, holding "txtName", "txtDesc" and "txtPrice") and
// "Count3", "Count2", "Count1", "CountGo" (the countdown as the player reads it).
// Authored settings: "slideOut" (canvas units).
class UIStart : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> infoPos;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> txtName, txtDesc, txtPrice;
  std::array<engine::Ref<engine::RectTransform>, 3> panels;  // img0, img1, img2
  std::array<engine::Ref<engine::SceneObject>, 4> counts;    // 3, 2, 1, GO
  float slideOut = 500.f;  // the card's panels wait this far left of their place

  // The step of the intro running (0 to 10), -1 before it starts.
  int step() const { return step_; }

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Sequence Intro();
  void Fade(float toBlack, float back);
  void Slide(float x, float gap);
  void ShowCount(int index);
  void BeginFlyOver();
  void EndFlyOver();

  int step_ = -1;
  // The overlay's fade: `toBlack_` seconds up to black, then `back_` down again (negative:
  // stays black), from `fadeStart_`.
  double fadeStart_ = -1.0;
  float toBlack_ = 0.f, back_ = 0.f;
  // The panels' slides: each moves to `slideX_` in 0.3 s from its own start time.
  std::array<double, 3> slideStart_{};
  std::array<float, 3> slideFrom_{};
  float slideX_ = 0.f;
  bool sliding_ = false;
  // The scenery sweep.
  engine::Ref<engine::SceneObject> flyCamera_;
  engine::Ref<CameraLookScene> look_;
  int move_ = -1;
  double flyStart_ = 0.0;
};

}  // namespace game
