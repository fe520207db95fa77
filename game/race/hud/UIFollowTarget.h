#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class HudDigits;
class VPC_AICarController;

// A name tag that floats over a rival: the racer's name and how many metres ahead or behind
// it is. The tag ("imgRec", a child anchored at the canvas's bottom-left) follows the
// screen point of the target's position plus `offset`, easing by `lerpSpeed` a second, and
// hides while the target is behind the camera, nearer than kNear or farther than
// `showDistance`, or inactive; farther tags are drawn smaller. A frame shapes no text and allocates
// nothing: the name is set once by SetTarget and the distance is a HudDigits read-out ("txtdis").
// Authored settings: "offset" ([x, y, z]), "lerpSpeed", "showDistance", "showDis",
// "showName".
class UIFollowTarget : public engine::Component {
 public:
  static constexpr float kNear = 4.f;

  engine::Ref<engine::Transform> target, player;
  engine::Ref<engine::RectTransform> imgRec;
  glm::vec3 offset{0.f, 2.2f, 0.f};
  engine::Ref<engine::Text> txtRacerName;
  engine::Ref<HudDigits> txtdis;
  engine::Ref<engine::Camera> mainCamera;
  float lerpSpeed = 2.f;
  float showDistance = 140.f;
  bool showDis = true, showName = true;

  void SetPlayer(engine::Transform& t, engine::Camera* camera);
  void SetTarget(VPC_AICarController& racer);
  // Whether the tag is on screen this frame.
  bool shown() const { return shown_; }
  float distance() const { return distance_; }
  // Where the tag wants to be this frame, and whether it may show (on screen, in range).
  void Follow();
  bool wanted() const { return wanted_; }
  glm::vec2 goal() const { return goal_; }
  float size() const { return size_; }
  // Shows the tag at its goal (easing from where it was), or hides it.
  void Apply(bool on);
  // LateUpdate follows and applies unless `driven`: then the owner calls both, to sort
  // the tags out between them.
  bool driven = false;

  void Awake() override;
  void LateUpdate() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;

 private:
  void Show(bool on);
  bool shown_ = false;
  bool wanted_ = false;
  float distance_ = 0.f;
  glm::vec2 goal_{0.f};
  float size_ = 1.f;
};

}  // namespace game
