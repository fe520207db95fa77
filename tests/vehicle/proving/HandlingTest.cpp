// Handling on the proving ground, headless with a fixed step: each case drives a car with
// fixed inputs and checks what a player would feel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "game/data/SheetCarStats.h"
#include "vehicle/camera/CameraComponents.h"
#include "vehicle/car/VPC_CarControllerV3.h"
#include "vehicle/car/VPC_WheelCollider.h"
#include "vehicle/car/VehicleComponents.h"
#include "vehicle/proving/ProvingComponents.h"
#include "vehicle/proving/ProvingDriver.h"
#include "vehicle/proving/ProvingOptions.h"
#include "vehicle/proving/ProvingOverlay.h"
#include "vehicle/proving/ProvingSetup.h"

#include "ProvingWorld.h"

using namespace engine;
using vehicle::VPC_CarControllerV3;

namespace {

// Physics advances by this fixed step, so times summed in the tests are counts of steps times this
// value.
constexpr float kDt = Time::kFixedDeltaTime;
constexpr float kLaneX = -300.f;  // the open test lane west of the oval
constexpr float kLaneStartZ = -1950.f;

// Keeps the relative speed of contact with the object named "ImpactWall" and ignores contact with
// anything else. Zero stands for no hit yet, which the wall test uses as its waiting condition. A
// later hit on the wall overwrites the value.
class WallHits : public Component {
 public:
  float speed = 0.f;
  void OnCollisionEnter(Collision& c) override {
    if (c.collider && c.collider->sceneObject().name() == "ImpactWall") speed = c.relativeSpeed;
  }
};

class ProvingGround : public ProvingWorld {
 protected:
  // True when a navigation system exists and finds mesh near x 0, z 600. The point found in `on`
  // is not needed, only whether there is one.
  bool HasRoadNavigation() {
    Navigation* nav = Navigation::Of(world);
    glm::vec3 on;
    return nav && nav->SamplePosition({0.f, 0.5f, 600.f}, {2.f, 2.f, 2.f}, on);
  }

  // A car of the sheet, settled on its wheels.
  VPC_CarControllerV3& Car(int sheetCar, glm::vec3 pos, float yaw = 0.f, float settle = 1.f) {
    SceneObject* o = setup->SpawnCar(sheetCar, pos, yaw);
    EXPECT_NE(o, nullptr);
    auto* c = o->GetComponent<VPC_CarControllerV3>();
    // The steps run before the caller touches any input, so measurements start from a car already
    // standing on its wheels.
    Run(settle);
    return *c;
  }
  // Steps the world for `seconds` and calls `each` after every step, so the callback sees the
  // state that step produced. Returning false ends the run early; without a callback the full time
  // runs.
  void Run(float seconds, const std::function<bool()>& each = {}) {
    // Rounding instead of truncating keeps a quotient that falls just below a whole number from
    // losing a step; Run(kDt) is exactly one step.
    int n = int(std::lround(seconds / kDt));
    for (int i = 0; i < n; ++i) {
      world.Step(kDt);
      if (each && !each()) return;
    }
  }
  static float Forward(VPC_CarControllerV3& c) {
    return glm::dot(c.rigid->velocity(), c.transform().forward()) * 3.6f;
  }
  // Full gas from rest to `kmh`; the time it took, or -1.
  float TimeTo(VPC_CarControllerV3& c, float kmh, float limit) {
    float t = 0.f;
    // The pedal stays down on return, so a test that brakes next has to clear gasInput first.
    c.gasInput = 1.f;
    Run(limit, [&] {
      t += kDt;
      return c.CurrentSpeed < kmh;
    });
    // The run may have ended by reaching `kmh` or by using up `limit`; the speed is checked again
    // to tell the two apart.
    return c.CurrentSpeed >= kmh ? t : -1.f;
  }
  // The reference is dead after this call. Loops remove each car before spawning the next on the
  // same lane, so that two never overlap.
  void Remove(VPC_CarControllerV3& c) { world.DestroyImmediate(c.sceneObject()); }
};

// ---------------------------------------------------------------------------------------
TEST_F(ProvingGround, EachSheetCarReachesItsTopSpeedAndNeverPassesIt) {
  for (int car = 0; car < 10; ++car) {
    SCOPED_TRACE("car " + std::to_string(car));
    vehicle::CarStats sheet;
    std::string name, error;
    ASSERT_TRUE(carStats.Stats(car, 0, sheet, name, error)) << error;
    VPC_CarControllerV3& c = Car(car, {kLaneX, 0.05f, kLaneStartZ});
    // Shows that the spawned car really took its limit from the sheet row that the rest of the
    // loop measures against.
    EXPECT_EQ(c.maxspeed, sheet.maxSpeed);
    float top = 0.f, held = 0.f;
    c.gasInput = 1.f;
    Run(60.f, [&] {
      top = std::max(top, c.CurrentSpeed);
      // A dip below 97 % sets the count back to zero, so `held` is unbroken time near the top. For
      // a 200 km/h car the bar is 194.
      held = c.CurrentSpeed >= 0.97f * sheet.maxSpeed ? held + kDt : 0.f;
      return held < 3.f;  // three seconds at the top are enough
    });
    EXPECT_GE(held, 3.f) << "top " << top << " of " << sheet.maxSpeed;
    EXPECT_LE(top, sheet.maxSpeed + 0.01f);
    // The y of the up vector is the cosine of the tilt: 0.95 allows about 18 degrees.
    EXPECT_GT(c.transform().up().y, 0.95f);
    Remove(c);
  }
}

// Two engine torques for the same car; the higher one has to reach 100 km/h more than 0.1 s
// sooner.
struct TorquePair {
  float low, high;
};

TEST_F(ProvingGround, MoreTorqueReaches100Sooner) {
  // Past about 4500 N·m the tyres, not the engine, set the pace up to 100 km/h.
  const TorquePair rows[] = {{2000.f, 3000.f}, {3000.f, 4500.f}, {2500.f, 6000.f}};
  for (const TorquePair& row : rows) {
    float times[2];
    for (int k = 0; k < 2; ++k) {
      VPC_CarControllerV3& c = Car(0, {kLaneX, 0.05f, kLaneStartZ});
      // The initial value is written as well, because SetRacing takes a player car's engineTorque
      // back to it.
      c.engineTorque = c.initialEngineTorque = k == 0 ? row.low : row.high;
      times[k] = TimeTo(c, 100.f, 30.f);
      Remove(c);
    }
    SCOPED_TRACE(std::to_string(row.low) + " vs " + std::to_string(row.high));
    // Both times are checked first: a run that missed 100 km/h returns -1, which would pass the
    // comparison below as the faster one.
    ASSERT_GT(times[0], 0.f);
    ASSERT_GT(times[1], 0.f);
    EXPECT_LT(times[1], times[0] - 0.1f);
  }
}

TEST_F(ProvingGround, MoreBrakeTorqueStopsSoonerFrom100) {
  // The order must stay ascending, since each distance is compared with the one from the weaker
  // brake before it.
  const float torques[] = {1500.f, 2500.f, 3500.f};
  // Large enough that the first torque, which has nothing to be compared with, passes.
  float last = 1e9f;
  for (float torque : torques) {
    SCOPED_TRACE("brake torque " + std::to_string(torque));
    VPC_CarControllerV3& c = Car(3, {kLaneX, 0.05f, kLaneStartZ});
    c.brakeTorque = c.initialBrakeTorque = torque;
    ASSERT_GT(TimeTo(c, 100.f, 30.f), 0.f);
    c.gasInput = 0.f;
    c.brakeInput = 1.f;
    // Taken after the run-up, so that only the braking distance is measured.
    glm::vec3 from = c.transform().position();
    Run(20.f, [&] { return c.CurrentSpeed > 0.5f; });
    float dist = glm::length(c.transform().position() - from);
    EXPECT_LT(c.CurrentSpeed, 0.5f);
    // Each stronger brake has to save more than a metre, so tiny differences between runs do not
    // count as an improvement.
    EXPECT_LT(dist, last - 1.f);
    last = dist;
    Remove(c);
  }
}

TEST_F(ProvingGround, AbsKeepsTheWheelsTurningUnderFullBraking) {
  for (bool abs : {true, false}) {
    SCOPED_TRACE(abs ? "ABS on" : "ABS off");
    VPC_CarControllerV3& c = Car(9, {kLaneX, 0.05f, kLaneStartZ});
    ASSERT_GT(TimeTo(c, 100.f, 30.f), 0.f);
    c.gasInput = 0.f;
    c.brakeInput = 1.f;
    c.brakeTorque = 20000.f;  // far more than the tyres can take
    c.ABS = abs;
    int steps = 0, locked = 0, lockedRun = 0, longestRun = 0;
    Run(10.f, [&] {
      // Written again after each step, so the chosen setting holds for the whole stop even if
      // something in the step changes it.
      c.ABS = abs;
      // Counting ends at 20 km/h; otherwise the wheels standing still at the end of the stop would
      // count as locked.
      if (c.CurrentSpeed < 20.f) return false;
      ++steps;
      // At 20 km/h a rolling wheel of, say, 0.35 m radius turns about 150 times a minute, so below
      // 1 rpm it is sliding rather than rolling slowly.
      bool frontLocked = std::fabs(c.FrontLeftWheelCollider()->wheel()->rpm()) < 1.f;
      locked += frontLocked;
      // The streak starts again whenever the wheel turns, which separates the short locks of a
      // working ABS from a wheel that stays locked.
      lockedRun = frontLocked ? lockedRun + 1 : 0;
      longestRun = std::max(longestRun, lockedRun);
      return true;
    });
    // The shares below mean little on a handful of samples, so the stop must last more than ten
    // steps above 20 km/h.
    ASSERT_GT(steps, 10);
    if (abs) {
      EXPECT_LE(longestRun, 2) << "the front wheel stayed locked";
      EXPECT_LT(locked, steps / 2);
    } else {
      // Integer arithmetic: of 100 steps, more than 75 have to be locked.
      EXPECT_GT(locked, steps * 3 / 4) << "without ABS a 20000 N·m brake locks the wheels";
    }
    Remove(c);
  }
}

TEST_F(ProvingGround, DriftBrakingSlidesTheRearAndRacingGripsAgain) {
  for (int car : {0, 3, 9}) {
    SCOPED_TRACE("car " + std::to_string(car));
    // Each car gets its own strip: car 0 at x -300, car 3 at -420 and car 9 at -660.
    VPC_CarControllerV3& c = Car(car, {kLaneX - 40.f * car, 0.05f, kLaneStartZ});
    // The lowered limit keeps the car from running far past the 79 km/h that TimeTo waits for. It
    // is lifted again before the slide begins.
    c.maxspeed = 80.f;  // hold 80 km/h
    ASSERT_GT(TimeTo(c, 79.f, 30.f), 0.f);
    c.maxspeed = c.initialMaxSpeed;
    // What the drift brake does: the drift setting, wide steering, a light brake, gas on.
    c.SetDrift();
    // These values have to follow SetDrift, which writes 40 to highspeedsteerAngle itself.
    c.highspeedsteerAngle = 60.f;
    c.brakeTorque = 1000.f;
    c.steerInput = 1.f;
    c.brakeInput = 1.f;
    c.gasInput = 1.f;
    bool drifted = false;
    // Read after SetDrift, because that call changes the wheel's friction curve; the slide is
    // judged against the drift curve's own peak.
    float peak = c.RearLeftWheelCollider()->wheel()->sidewaysFriction.extremumSlip;
    Run(3.f, [&] {
      // Wheels 2 and 3 are the rear pair; the one that slips more decides.
      float rear = std::max(std::fabs(c.SidewaysSlip(2)), std::fabs(c.SidewaysSlip(3)));
      // Both signs are required: the controller's own flag and a rear slip beyond the peak of the
      // tyre curve. The run stops at the first step where they agree.
      drifted = c.driftingNow && rear > peak;
      return !drifted;
    });
    ASSERT_TRUE(drifted);
    c.SetRacing();
    c.brakeTorque = c.initialBrakeTorque;
    c.steerInput = 0.f;
    c.brakeInput = 0.f;
    // SetRacing has switched the curve again, so grip is measured against the racing peak and not
    // the one read earlier.
    float racingPeak = c.RearLeftWheelCollider()->wheel()->sidewaysFriction.extremumSlip;
    float t = 0.f;
    bool gripping = false;
    // The car has 1.5 s with wheels straight and pedals released to bring both rear wheels back
    // under the peak.
    Run(1.5f, [&] {
      t += kDt;
      float rear = std::max(std::fabs(c.SidewaysSlip(2)), std::fabs(c.SidewaysSlip(3)));
      gripping = !c.driftingNow && rear < racingPeak;
      return !gripping;
    });
    EXPECT_TRUE(gripping) << "still sliding after " << t << " s";
    EXPECT_GT(c.transform().up().y, 0.9f);
    Remove(c);
  }
}

TEST_F(ProvingGround, AParkedCarStaysPut) {
  VPC_CarControllerV3& c = Car(0, {kLaneX, 0.05f, kLaneStartZ}, 30.f, 2.f);
  glm::vec3 from = c.transform().position();
  float maxMove = 0.f;
  Run(10.f, [&] {
    // The largest distance over the whole run is kept, so a car that creeps away and rolls back
    // still fails.
    maxMove = std::max(maxMove, glm::length(c.transform().position() - from));
    return true;
  });
  EXPECT_LT(maxMove, 0.01f);
  EXPECT_TRUE(c.rigid->IsSleeping()) << "a parked car comes to rest";
  // Only the pedal changes here; nothing in the test wakes the body, so the controller has to do
  // that itself.
  c.gasInput = 1.f;
  Run(1.f);
  EXPECT_FALSE(c.rigid->IsSleeping());
  EXPECT_GT(glm::length(c.transform().position() - from), 0.5f) << "gas wakes it";
}

TEST_F(ProvingGround, ACarDroppedFromOneMetreSettles) {
  // Spawned directly instead of through Car(), whose settling time would hide the fall this test
  // watches.
  SceneObject* o = setup->SpawnCar(0, {kLaneX, 1.0f, kLaneStartZ}, 0.f);
  auto& c = *o->GetComponent<VPC_CarControllerV3>();
  bool touched = false;
  float highest = 0.f;
  Run(4.f, [&] {
    float y = c.transform().position().y;
    touched = touched || c.RearLeftWheelCollider()->isGround;
    // Height counts only from the first ground contact of the rear left wheel; otherwise the drop
    // height of 1 m would itself be taken for a bounce.
    if (touched) highest = std::max(highest, y);
    return true;
  });
  EXPECT_TRUE(touched);
  EXPECT_LT(highest, 0.5f) << "bounced up again";
  // A car at rest has its origin at ground level, within 3 cm.
  EXPECT_NEAR(c.transform().position().y, 0.f, 0.03f);
  EXPECT_LT(std::fabs(c.rigid->velocity().y), 0.05f);
  EXPECT_GT(c.transform().up().y, 0.99f);
}

TEST_F(ProvingGround, TopSpeedOverTheKerbsStaysUpright) {
  VPC_CarControllerV3& c = Car(0, {kLaneX, 0.05f, -300.f});
  c.gasInput = 1.f;
  // The start at z -300 leaves about 1790 m of run-up before the stretch with the kerbs.
  Run(90.f, [&] { return c.transform().position().z < 1490.f; });
  // Without this, a slow car could roll gently over the kerbs and pass the checks below.
  ASSERT_GT(c.CurrentSpeed, 0.95f * c.maxspeed);
  float lowestUp = 1.f;
  bool onKerb = false;
  Run(8.f, [&] {
    // The worst tilt of the whole stretch is kept, since a car that nearly tips over may be level
    // again by the end.
    lowestUp = std::min(lowestUp, c.transform().up().y);
    float z = c.transform().position().z;
    // Compression counts only between z 1510 and 1690, and one step above 0.6 is enough to show
    // that the left side met the kerbs.
    onKerb = onKerb || (z > 1510.f && z < 1690.f &&
                        c.FrontLeftWheelCollider()->wheel()->compression() > 0.6f);
    return z < 1800.f;
  });
  EXPECT_TRUE(onKerb) << "the left wheels never rode the kerbs";
  EXPECT_GT(lowestUp, 0.9f);
  EXPECT_GT(c.CurrentSpeed, 0.8f * c.maxspeed);
}

TEST_F(ProvingGround, AHundredKmhWallHitLeavesTheCarUpright) {
  VPC_CarControllerV3& c = Car(3, {-420.f, 0.05f, 600.f});
  auto& hits = c.sceneObject().AddComponent<WallHits>();
  // Caps the car just above 100 km/h, so the impact speed is set by the limit and not by the
  // length of the run-up.
  c.maxspeed = 101.f;
  c.gasInput = 1.f;
  Run(40.f, [&] { return hits.speed == 0.f; });
  // Converts to metres per second: 90 % of 100 km/h is 25 m/s. It is checked before the next run,
  // where another contact could replace the value.
  EXPECT_GT(hits.speed, 0.9f * 100.f / 3.6f);
  // With the gas off, the engine does not push the car against the wall while it comes to rest.
  c.gasInput = 0.f;
  Run(4.f);
  EXPECT_GT(c.transform().up().y, 0.9f);
  EXPECT_LT(c.transform().position().z, 1000.f);
}

TEST_F(ProvingGround, RunFalseHoldsAtFullGasAndRunTrueReleases) {
  VPC_CarControllerV3& c = Car(9, {kLaneX, 0.05f, kLaneStartZ});
  // This is the car's own hold switch, not the fixture's Run that steps the world.
  c.Run(false);
  // The hold shows up as brake torque on the wheel at once, before any step has run.
  EXPECT_EQ(c.FrontLeftWheelCollider()->brakeTorque(), 10000.f);
  c.gasInput = 1.f;
  glm::vec3 from = c.transform().position();
  Run(3.f);
  EXPECT_LT(glm::length(c.transform().position() - from), 0.05f);
  EXPECT_GT(c.engineRPM, 3000.f) << "the engine revs while held";
  AudioSource* engineSound = c.engineSoundOn.get();
  ASSERT_NE(engineSound, nullptr);
  float revving = engineSound->pitch();
  // The source must play the very pitch the controller works out, so the sound follows the revs
  // and is not a separate estimate.
  EXPECT_NEAR(revving, c.enginePitch(), 1e-4f);
  EXPECT_GT(revving, 1.f) << "the engine note rises with the revs";
  c.Run(true);
  Run(3.f);
  // Still measured from the held position: the same three seconds at full gas now have to carry
  // the car more than 10 m.
  EXPECT_GT(glm::length(c.transform().position() - from), 10.f);
}

TEST_F(ProvingGround, AiNitroIsUndoneExactly) {
  VPC_CarControllerV3& c = Car(4, {kLaneX, 0.05f, kLaneStartZ});
  struct Row {
    float maxspeed, rpm, torque;
  };
  // The odd fractions show whether the old values are stored or recomputed: in float, 0.1 plus 20
  // minus 20 gives about 0.1000004, which fails the exact comparison below.
  const Row rows[] = {
      {230.f, 7000.f, 4300.f}, {183.37f, 6543.21f, 3123.456f}, {0.1f, 1e-3f, 7.7e5f}};
  float told = 0.f;
  // `told` keeps the last speed signalled, so both the raise and the return to the old limit have
  // to be announced.
  engine::Connection telling = c.onAIMaximumSpeed.Connect([&](float v) { told = v; });
  for (const Row& r : rows) {
    c.maxspeed = r.maxspeed;
    c.maxEngineRPM = r.rpm;
    c.engineTorque = r.torque;
    c.AIUseFull();
    EXPECT_EQ(c.maxspeed, r.maxspeed + 20.f);
    EXPECT_EQ(told, c.maxspeed);
    EXPECT_TRUE(c.Flame1->activeSelf());
    c.AIUseFullOver();
    EXPECT_EQ(c.maxspeed, r.maxspeed);
    EXPECT_EQ(c.maxEngineRPM, r.rpm);
    EXPECT_EQ(c.engineTorque, r.torque);
    EXPECT_EQ(told, r.maxspeed);
    EXPECT_FALSE(c.Flame1->activeSelf());
  }
}

TEST_F(ProvingGround, DriftAndRacingSettings) {
  VPC_CarControllerV3& c = Car(0, {kLaneX, 0.05f, kLaneStartZ}, 0.f, 0.1f);
  struct Row {
    float maxspeed, atSpeed, torque, roll, expectedAtSpeed, expectedTorque;
  };
  const Row rows[] = {
      {180.f, 120.f, 3000.f, 10000.f, 120.f, 5000.f},  // in range; torque raised to 5000
      {180.f, 60.f, 6000.f, 1000.f, 100.f, 6000.f},    // raised to 100; torque kept
      {150.f, 400.f, 4000.f, 2000.f, 150.f, 5000.f},   // capped at maxspeed
  };
  // One car goes through all rows, so each row writes every input again before SetDrift changes
  // it.
  for (const Row& r : rows) {
    c.maxspeed = r.maxspeed;
    c.highspeedsteerAngleAtspeed = r.atSpeed;
    c.engineTorque = r.torque;
    c.antiRollFrontHorizontal = c.antiRollRearHorizontal = r.roll;
    c.SetDrift();
    EXPECT_EQ(c.behaviorType, vehicle::BehaviorType::Drift);
    EXPECT_FALSE(c.ABS || c.TCS || c.ESP);
    EXPECT_TRUE(c.steeringHelper && c.tractionHelper && c.applyCounterSteering);
    EXPECT_EQ(c.highspeedsteerAngle, 40.f);
    EXPECT_EQ(c.highspeedsteerAngleAtspeed, r.expectedAtSpeed);
    EXPECT_EQ(c.engineTorque, r.expectedTorque);
    // Anti-roll has a floor of 3500: 10000 is kept, while 1000 and 2000 are raised.
    EXPECT_EQ(c.antiRollFrontHorizontal, std::max(r.roll, 3500.f));
    EXPECT_EQ(c.antiRollRearHorizontal, std::max(r.roll, 3500.f));
    // No step lies between the call and this check, so SetDrift must write the friction to the
    // wheel itself.
    EXPECT_EQ(c.RearLeftWheelCollider()->wheel()->sidewaysFriction.asymptoteValue,
              c.driftSidewaysRear.asymptoteValue);
  }
  // One value below its range, one above and one inside: SetRacing raises 0.1 to 0.25, lowers 3 to
  // 1 and keeps 0.5.
  c.steerHelperLinearVelStrength = 0.1f;
  c.steerHelperAngularVelStrength = 3.f;
  c.tractionHelperStrength = 0.5f;
  for (bool ai : {false, true}) {
    c.AIController = ai;
    c.engineTorque = 9999.f;
    c.SetRacing();
    // A car driven by the AI keeps the torque it has; a player's car goes back to its initial
    // value.
    EXPECT_EQ(c.engineTorque, ai ? 9999.f : c.initialEngineTorque);
  }
  EXPECT_EQ(c.behaviorType, vehicle::BehaviorType::Racing);
  EXPECT_TRUE(c.ABS && c.TCS && c.ESP && c.steeringHelper && c.tractionHelper);
  EXPECT_EQ(c.steerHelperLinearVelStrength, 0.25f);
  EXPECT_EQ(c.steerHelperAngularVelStrength, 1.f);
  EXPECT_EQ(c.tractionHelperStrength, 0.5f);
  // The last drift row left the bars at 3500, so SetRacing has to raise them.
  EXPECT_GE(c.antiRollFrontHorizontal, 10000.f);
  EXPECT_EQ(c.RearLeftWheelCollider()->wheel()->sidewaysFriction.asymptoteValue,
            c.racingSidewaysRear.asymptoteValue);
}

TEST_F(ProvingGround, TheOvalRoadIsOnTheNavigationMesh) {
  EXPECT_TRUE(HasRoadNavigation());
  glm::vec3 on;
  // The counter-check: a mesh covering the whole ground would pass the road test above but fail
  // here.
  EXPECT_FALSE(Navigation::Of(world)->SamplePosition({-300.f, 0.5f, 0.f}, {2.f, 2.f, 2.f}, on))
      << "the open ground is not road";
}

// The player starts on the road, facing down the straight rather than at open grass.
TEST_F(ProvingGround, ThePlayerStartsOnTheTrackFacingTheStraight) {
  Navigation* nav = Navigation::Of(world);
  ASSERT_NE(nav, nullptr);
  const glm::vec3 start = setup->start;
  // Yaw 0 faces +z, so turning that vector about the y axis by startYaw gives the player's view
  // direction.
  const glm::vec3 ahead = glm::angleAxis(glm::radians(setup->startYaw), glm::vec3(0.f, 1.f, 0.f)) *
                          glm::vec3(0.f, 0.f, 1.f);
  glm::vec3 on;
  // Three points along the view, so a start that faces across the road fails further out even when
  // it stands on the road.
  for (float metres : {0.f, 100.f, 400.f})
    EXPECT_TRUE(nav->SamplePosition(start + ahead * metres + glm::vec3(0.f, 0.5f, 0.f),
                                    {2.f, 2.f, 2.f}, on))
        << metres << " m ahead of the start is not road";
}

// The read-out tells the truth: after an R reset the car stands in first gear, not "R";
// "DRIFTING" means the drift handling's slide, a slide without Space is the rear letting go.
TEST_F(ProvingGround, ReadoutShowsFirstGearAfterResetAndDriftOnlyWhenDrifting) {
  // The fixture sets up no Input, so it is added and provided before the driver component that
  // needs it.
  Input& input = world.AddSystem(std::make_unique<Input>());
  world.Provide<Input>(&input);
  VPC_CarControllerV3& c = Car(0, {kLaneX, 0.05f, kLaneStartZ});
  c.sceneObject().AddComponent<vehicle::ProvingDriver>();
  auto& overlay = c.sceneObject().AddComponent<vehicle::ProvingOverlay>();
  overlay.car = &c;
  auto contains = [&](const char* text) {
    return overlay.readout().find(text) != std::string::npos;
  };

  input.SetKey("down", true);
  Run(2.f);
  EXPECT_TRUE(contains("gear R")) << overlay.readout();
  input.SetKey("down", false);
  Run(1.f);  // the eased pedal axis settles
  input.SetKey("r", true);
  // Exactly one step with the key down, like a short tap.
  Run(kDt);
  input.SetKey("r", false);
  Run(0.5f);
  EXPECT_TRUE(contains("gear 1")) << overlay.readout();

  c.driftingNow = true;
  // Called directly, because a world step would also run the car, which could overwrite the flag
  // set by hand.
  overlay.LateUpdate();
  EXPECT_TRUE(contains("rear sliding") && !contains("DRIFTING")) << overlay.readout();
  c.SetDrift();
  // Set again after SetDrift, so the check does not depend on what that call does to the flag.
  c.driftingNow = true;
  overlay.LateUpdate();
  EXPECT_TRUE(contains("DRIFTING")) << overlay.readout();
}

TEST_F(ProvingGround, BrokenCarSheetIsReportedWithFileAndRow) {
  vehicle::CarStats s;
  std::string name, error;
  // Car 999 has no rows; the lookup has to return false and leave a message naming both the sheet
  // and the car.
  EXPECT_FALSE(carStats.Stats(999, 0, s, name, error));
  EXPECT_NE(error.find("CarInfoConfigSheetSerializableSet.json"), std::string::npos) << error;
  EXPECT_NE(error.find("car 999"), std::string::npos) << error;
  // A level past the car's rows uses the last row.
  vehicle::CarStats last, beyond;
  ASSERT_TRUE(carStats.Stats(0, 5, last, name, error));
  ASSERT_TRUE(carStats.Stats(0, 50, beyond, name, error));
  EXPECT_EQ(last.maxSpeed, beyond.maxSpeed);
}

}  // namespace
