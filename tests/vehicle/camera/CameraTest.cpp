/*
 * Puts a player car and a VPC_Camera into a physics world and checks the chase view, field of
 * view, finish tour, name tags, wheel placement and screen framing. SetUp builds the scene and
 * steps it once. Tests then either call LateUpdate or WheelHight directly to see the effect of a
 * value they set, or step the world by 0.02 s to let time pass. The camera tests call GetPlayerCar
 * first, which gives the camera its car.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "vehicle/camera/VPC_Camera.h"
#include "vehicle/car/VPC_CarControllerV3.h"
#include "vehicle/car/VPC_WheelCollider.h"
#include "vehicle/car/VehicleComponents.h"

using namespace engine;
using namespace vehicle;

namespace {

WorldOptions Options() {
  WorldOptions o;
  // The environment variable wins over the source folder fixed at build time, so the same binary
  // can run against other assets.
  const char* env = std::getenv("NS_ASSETS_DIR");
  o.assetsDir = env ? env : NS_SOURCE_DIR "/assets";
  return o;
}

class CarOnShow : public ::testing::Test {
 protected:
  World world{Options()};
  VPC_CarControllerV3* car = nullptr;
  VPC_Camera* cam = nullptr;

  void SetUp() override {
    // The physics system and the component types are in place before Instantiate builds
    // ProvingCar, whose controller the fixture then looks up.
    world.AddSystem(std::make_unique<Physics>(world));
    RegisterPhysicsComponents(world.registry());
    RegisterRenderComponents(world.registry());
    RegisterCarComponents(world.registry());
    engine::RegisterAudioComponents(world.registry());
    SceneObject& ground = world.CreateObject("Ground");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, the road height the tests
    // count on.
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({200, 1, 200});
    SceneObject* o = world.Instantiate("ProvingCar");
    ASSERT_NE(o, nullptr);
    o->SetTag("Player");
    car = o->GetComponent<VPC_CarControllerV3>();
    SceneObject& rig = world.CreateObject("PlayerCamera");
    rig.AddComponent<Camera>();
    cam = &rig.AddComponent<VPC_Camera>();
    world.Step(0.02);
  }
  void Run(float seconds) {
    // The division can land just below a whole number, and plain truncation would then lose a
    // frame. Rounded, 0.04 s gives 2 steps and 3 s gives 150.
    for (int i = 0; i < int(std::lround(seconds / 0.02f)); ++i) world.Step(0.02);
  }
};

TEST_F(CarOnShow, GetPlayerCarFindsThePlayerAndSnapsBehindIt) {
  EXPECT_EQ(VPC_Camera::Instance.get(), cam);
  car->transform().SetPositionAndRotation({10, 0, 5}, Transform::FromEuler({0, 90, 0}));
  cam->GetPlayerCar();
  EXPECT_EQ(cam->playerCar.get(), car);
  glm::vec3 e = cam->transform().eulerAngles();
  // GetPlayerCar alone leaves the camera at the car's own x with the right heading; the distance
  // behind the car comes with LateUpdate below.
  EXPECT_NEAR(cam->transform().position().x, 10.f, 1e-4f);
  EXPECT_NEAR(e.x, 10.f, 0.01f) << "pitched down 10°";
  EXPECT_NEAR(e.y, 90.f, 0.01f);
  cam->LateUpdate();
  // Chase view: behind the car (the car faces +X, so the camera is at lower x).
  EXPECT_LT(cam->transform().position().x, 10.f - 3.f);
}

TEST_F(CarOnShow, FieldOfViewWidensWithSpeedUpToMaximum) {
  cam->GetPlayerCar();
  cam->minimumFOV = 50.f;
  cam->maximumFOV = 75.f;
  cam->speedf = 100;
  struct Row {
    float speed, fov;
  };
  // The angle grows in a straight line up to speedf: 50 of 100 km/h gives 50 + 0.5 * 25 = 62.5,
  // and 250 km/h is held at 75.
  for (Row r : {Row{0.f, 50.f}, Row{50.f, 62.5f}, Row{100.f, 75.f}, Row{250.f, 75.f}}) {
    car->CurrentSpeed = r.speed;
    cam->LateUpdate();
    EXPECT_NEAR(cam->currentFieldOfView(), r.fov, 1e-3f) << r.speed << " km/h";
    EXPECT_NEAR(cam->cam->fieldOfView(), r.fov, 1e-3f);
  }
}

TEST_F(CarOnShow, CockpitToggleAndFinishTour) {
  cam->GetPlayerCar();
  cam->InitCameraType(1);
  EXPECT_EQ(cam->cameraMode, CameraMode::FPS);
  cam->PlayerChangeCamera();
  EXPECT_EQ(cam->cameraMode, CameraMode::TPS);
  cam->PlayerChangeCamera();
  EXPECT_EQ(cam->cameraMode, CameraMode::FPS);

  cam->AutoChange();
  struct View {
    CameraMode mode;
    float distance, height, angle;
  };
  // The tour has five views, and the sixth row repeats the first to show that it starts over. The
  // zeros in the FIXED and FPS rows are not compared.
  const View tour[] = {
      {CameraMode::TPS, 3.92f, 1.14f, 160.f}, {CameraMode::FIXED, 0, 0, 0},
      {CameraMode::TPS, 3.06f, 0.91f, 270.f}, {CameraMode::FPS, 0, 0, 0},
      {CameraMode::TPS, 4.52f, 1.38f, 180.f}, {CameraMode::TPS, 3.92f, 1.14f, 160.f}};
  // One step after AutoChange puts the first check just inside a view. Run(3.f) then moves on by
  // one view at a time, so the checks keep clear of the moment of change.
  world.Step(0.02);
  for (const View& v : tour) {
    EXPECT_EQ(cam->cameraMode, v.mode) << "step " << cam->autoChangeStep();
    if (v.mode == CameraMode::TPS) {
      EXPECT_EQ(cam->distance, v.distance);
      EXPECT_EQ(cam->height, v.height);
      EXPECT_EQ(cam->angle, v.angle);
    }
    Run(3.f);
  }
  cam->StopAutoChange();
  EXPECT_FALSE(cam->autoChanging());
}

TEST_F(CarOnShow, NameTagsFaceTheCameraAndGrowWithDistance) {
  cam->GetPlayerCar();
  SceneObject& near = world.CreateObject("NearTag");
  SceneObject& far = world.CreateObject("FarTag");
  cam->RegisterLookAtMeTran(near.transform());
  cam->RegisterLookAtMeTran(near.transform());  // once only
  cam->RegisterLookAtMeTran(far.transform());
  EXPECT_EQ(cam->lookatMe.size(), 2u);
  Run(0.1f);
  glm::vec3 eye = cam->transform().position();
  near.transform().SetPosition(eye + glm::vec3(0, 0, 10));
  far.transform().SetPosition(eye + glm::vec3(60, 0, 0));
  // Runs on even frames: two frames cover one.
  Run(0.04f);
  // The camera may have moved during those two frames, so its position is read again before
  // distances are compared.
  eye = cam->transform().position();
  // The scale is the distance divided by 20 but at least 1: 10 m would give 0.5 and stays at 1,
  // while 60 m gives about 3.
  EXPECT_NEAR(near.transform().localScale().x, 1.f, 1e-4f);
  EXPECT_NEAR(far.transform().localScale().x, glm::length(far.transform().position() - eye) / 20.f,
              0.05f);
  // A tag's forward axis points away from the eye, not towards it. A dot product above 0.99 allows
  // about 8 degrees of error.
  glm::vec3 away = glm::normalize(far.transform().position() - eye);
  EXPECT_GT(glm::dot(far.transform().forward(), away), 0.99f);
  world.DestroyImmediate(far);
  Run(0.04f);
  // The camera drops a destroyed tag by itself during its update; nothing here unregisters it.
  EXPECT_EQ(cam->lookatMe.size(), 1u);
}

TEST_F(CarOnShow, WheelHightPutsTheVisibleWheelOnTheGround) {
  // A kinematic body does not fall, so the car stays at the heights set below.
  car->rigid->SetKinematic(true);
  car->transform().SetPosition({0, 0.05f, 0});
  Run(0.1f);
  VPC_WheelCollider* w = car->FrontLeftWheelCollider().get();
  ASSERT_TRUE(w->wheelModel);
  w->WheelHight();
  EXPECT_TRUE(w->isGround);
  // With the ground's top at y = 0, a wheel resting on it has its centre one radius up.
  EXPECT_NEAR(w->wheelModel->position().y, w->wheel()->radius, 0.01f);
  // Lifted out of reach: the wheel eases to its rest place under the arch.
  car->transform().SetPosition({0, 3.f, 0});
  Run(0.1f);
  glm::vec3 rest(0.f, -0.1f, 0.f);  // the model's authored place
  // The wheel moves only part of the way in a call, so it gets 60 of them to come within 0.01 of
  // its rest height.
  for (int i = 0; i < 60; ++i) {
    w->WheelHight();
    world.Step(0.02);
  }
  EXPECT_FALSE(w->isGround);
  EXPECT_NEAR(w->wheelModel->localPosition().y, rest.y, 0.01f);
}

}  // namespace

namespace {

// The chase view frames the car as racing games do: at rest, the car's wheels touch the road
// at about 70 % of the screen's height, its roof below the middle, and the horizon in the
// upper half, so the road ahead shows above the car.
TEST_F(CarOnShow, ChaseViewPutsTheCarInTheLowerThirdWithTheRoadAhead) {
  car->transform().SetPositionAndRotation({0, 0, 0}, Transform::FromEuler({0, 0, 0}));
  cam->GetPlayerCar();
  car->CurrentSpeed = 0.f;
  cam->LateUpdate();
  Camera& c = *cam->cam;
  auto screenY = [&](glm::vec3 p) {
    // The fraction of the height from the top, on a 16:9 screen.
    glm::vec4 clip = c.projectionMatrix(16.f / 9.f) * c.viewMatrix() * glm::vec4(p, 1.f);
    // clip.y / clip.w runs from 1 at the top edge to -1 at the bottom, so this gives 0 to 1
    // downwards: a value of -0.4 becomes 0.7.
    return 0.5f - 0.5f * clip.y / clip.w;
  };
  const float wheels = screenY({0.f, 0.f, -1.35f});
  EXPECT_GT(wheels, 0.64f);
  EXPECT_LT(wheels, 0.78f);
  EXPECT_GT(screenY({0.f, 1.3f, -1.f}), 0.45f) << "the roof stays below the middle";
  // A point on the road 500 m ahead stands in for the horizon.
  EXPECT_LT(screenY({0.f, 0.f, 500.f}), 0.42f) << "the horizon leaves the road ahead visible";
  const glm::vec3 eye = cam->transform().position();
  // The car stands at the origin facing +z, so the camera behind it has a negative z: about 6 m
  // back and 2 m up.
  EXPECT_NEAR(-eye.z, 6.f, 0.5f);
  EXPECT_NEAR(eye.y, 2.f, 0.2f);
}

}  // namespace
