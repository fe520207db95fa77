#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
namespace vehicle {
class VPC_CarControllerV3;
}

namespace game {

class VPC_AICarController;

// The police car's pursuit. Off the chased car's track and far from it, the police drives as
// an AI racer in chase mode (its path on the navigation mesh). Within kTakeOver metres, or on
// the chased car's track (a trail of its positions over the last seconds), this component
// drives it instead, after the racer's own step: it follows that trail to a slot kTailGap
// metres behind the chased car, closing in no faster than it can stop, and holds the chased
// car's speed there; on a straight it pulls alongside for a while, then drops back onto the
// tail.
// Needs the racer (VPC_AICarController, whose `target` it chases) on the same object.
class PolicePursuit : public engine::Component {
 public:
  static constexpr float kTakeOver = 45.f;  // metres to the chased car
  // Metres behind it, middle to middle: behind the chase camera (a car closer in, right
  // below the camera, would fill the bottom of the screen).
  static constexpr float kTailGap = 10.f;
  static constexpr float kSideGap = 3.2f;   // metres beside it when alongside
  static constexpr float kTailFor = 3.f;    // seconds on the tail before pulling alongside
  static constexpr float kBesideFor = 6.f;  // seconds alongside
  static constexpr int kTrailPoints = 128;
  static constexpr float kOnTrail = 10.f;     // metres from the trail: on the chased car's track
  static constexpr float kTrailEvery = 0.1f;  // seconds between trail points

  // Starts a chase of the racer's current target: the trail and the phases start afresh.
  void Begin();
  // Driving the car now (close to the chased car).
  bool driving() const { return driving_; }
  bool alongside() const { return alongside_; }
  // Metres behind the chased car along its heading (negative: ahead of it).
  float behind() const { return behind_; }

  void Awake() override;
  void FixedUpdate() override;

 private:
  void Record(const glm::vec3& p);
  // The point to steer at: on the trail `look` metres ahead of `from`, or past the chased car.
  glm::vec3 Aim(const glm::vec3& from, float look, const engine::Transform& chased) const;
  // Room for the police beside the chased car on `side` (+1 its right, -1 its left): no wall
  // nor car across to there, nor on the road ahead of that slot.
  bool RoomBeside(const engine::Transform& chased, float side) const;
  // Within kOnTrail of a point of the trail.
  bool OnTrail(const glm::vec3& p) const;

  engine::Ref<VPC_AICarController> racer_;
  engine::Ref<vehicle::VPC_CarControllerV3> car_, chasedCar_;
  engine::Ref<engine::Transform> chased_;
  std::array<glm::vec3, kTrailPoints> trail_{};
  int head_ = 0, count_ = 0;
  float trailTimer_ = 0.f, phase_ = 0.f, behind_ = 0.f;
  float side_ = 1.f;
  float steer_ = 0.f;
  float stuckFor_ = 0.f, letGoFor_ = 0.f;
  bool driving_ = false, alongside_ = false;
};

}  // namespace game
