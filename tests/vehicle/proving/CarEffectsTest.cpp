// A car's effects on the proving ground, headless with a fixed step: smoke and skid marks
// come from sliding tyres only, sparks from hitting a wall, and the nitro flames follow
// their nodes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SkidMarks.h"
#include "engine/resources/Resources.h"
#include "game/data/SheetCarStats.h"
#include "vehicle/camera/CameraComponents.h"
#include "vehicle/car/CarEffects.h"
#include "vehicle/car/VPC_CarControllerV3.h"
#include "vehicle/car/VehicleComponents.h"
#include "vehicle/proving/ProvingComponents.h"
#include "vehicle/proving/ProvingOptions.h"
#include "vehicle/proving/ProvingSetup.h"

#include "ProvingWorld.h"

using namespace engine;
using vehicle::CarEffects;
using vehicle::VPC_CarControllerV3;

namespace {

// Every frame lasts one fixed step, so a run does not depend on how fast the machine is.
constexpr float kEffectsDt = Time::kFixedDeltaTime;

class CarEffectsOnTheProvingGround : public ProvingWorld {
 protected:
  // Spawns the car slightly above the ground and runs a second, so it has settled on its wheels
  // before a test starts to measure.
  VPC_CarControllerV3& Car(glm::vec3 pos, float yaw = 0.f) {
    SceneObject* o = setup->SpawnCar(3, pos, yaw);
    EXPECT_NE(o, nullptr);
    Run(1.f);
    return *o->GetComponent<VPC_CarControllerV3>();
  }
  // The callback runs after each step, which lets a test catch a peak that has faded by the end of
  // the run.
  void Run(float seconds, const std::function<void()>& each = {}) {
    for (int i = 0, n = int(seconds / kEffectsDt); i < n; ++i) {
      world.Step(kEffectsDt);
      if (each) each();
    }
  }
};

TEST_F(CarEffectsOnTheProvingGround, OnlySlidingTyresSmokeAndMarkTheRoad) {
  VPC_CarControllerV3& car = Car({-300.f, 0.05f, -1950.f});
  auto* fx = car.GetComponent<CarEffects>();
  ASSERT_TRUE(fx && fx->smoke() && fx->skidMarks());
  car.gasInput = 0.6f;
  Run(5.f);
  ASSERT_GT(car.CurrentSpeed, 50.f);
  // The count is taken at cruising speed, so any marks left while pulling away are already in it
  // and only new ones would fail the check below.
  const int marksCruising = fx->skidMarks()->segmentCount();
  Run(2.f);
  EXPECT_EQ(fx->skidMarks()->segmentCount(), marksCruising) << "a gripping car marks nothing";
  EXPECT_EQ(fx->smoke()->aliveCount(), 0);

  // Kick the tail out as the proving driver does with the drift button.
  car.gasInput = 1.f;
  car.steerInput = 1.f;
  car.SetDrift();
  car.highspeedsteerAngle = 60.f;
  car.brakeTorque = 1000.f;
  car.brakeInput = 1.f;
  float mostSlide = 0.f;
  int mostSmoke = 0;
  // The brake is held for 0.4 s to break the tyres loose and then released. The peaks are gathered
  // over the following 1.5 s under full throttle and steering.
  Run(0.4f);
  car.brakeInput = 0.f;
  Run(1.5f, [&] {
    // Slide and smoke rise and fall during the manoeuvre, so the highest value seen is kept, for
    // whichever of wheels 2 and 3 slides more.
    mostSlide = std::max(mostSlide, std::max(fx->slide(2), fx->slide(3)));
    mostSmoke = std::max(mostSmoke, fx->smoke()->aliveCount());
  });
  EXPECT_GT(mostSlide, 0.3f);
  EXPECT_GT(mostSmoke, 15);
  EXPECT_GT(fx->skidMarks()->segmentCount(), marksCruising + 10);
}

TEST_F(CarEffectsOnTheProvingGround, HittingAWallThrowsSparks) {
  // Straight at the impact wall west of the oval (x -420, z 1000).
  VPC_CarControllerV3& car = Car({-420.f, 0.05f, 930.f});
  auto* fx = car.GetComponent<CarEffects>();
  ASSERT_TRUE(fx && fx->sparks());
  EXPECT_EQ(fx->sparks()->aliveCount(), 0) << "standing on the ground throws none";
  car.gasInput = 1.f;
  int most = 0;
  // The wall is 70 m ahead (z 930 to 1000), and six seconds cover both the run-up and the hit.
  // Sparks die out again, so the largest count is what matters, not the last.
  Run(6.f, [&] { most = std::max(most, fx->sparks()->aliveCount()); });
  EXPECT_GT(most, 5);
}

TEST_F(CarEffectsOnTheProvingGround, NitroFlamesBurnWhileTheirNodesShow) {
  VPC_CarControllerV3& car = Car({-300.f, 0.05f, -1950.f});
  auto* fx = car.GetComponent<CarEffects>();
  ASSERT_TRUE(fx && fx->flame(1) && fx->flame(2) && car.Flame1 && car.Flame2);
  EXPECT_FALSE(car.Flame1->activeSelf());
  // The last argument scales how fast the flame gives off particles and is read back below as
  // rateMultiplier.
  fx->SetNitroFlame(1, true, 1.5f);
  Run(0.2f);
  EXPECT_TRUE(car.Flame1->activeSelf());
  EXPECT_GT(fx->flame(1)->aliveCount(), 3);
  EXPECT_FLOAT_EQ(fx->flame(1)->rateMultiplier, 1.5f);
  fx->SetNitroFlame(1, false);
  // No step runs after the switch-off, so the call itself must hide the node and clear the
  // particles still alive.
  EXPECT_FALSE(car.Flame1->activeSelf());
  EXPECT_EQ(fx->flame(1)->aliveCount(), 0);

  // The race shows the bottle boost's flame by its node.
  car.Flame2->SetActive(true);
  // SetNitroFlame is not called for flame 2, so its particles must come from the node's active
  // state alone, picked up while the world steps.
  Run(0.2f);
  EXPECT_GT(fx->flame(2)->aliveCount(), 3);
}

}  // namespace
