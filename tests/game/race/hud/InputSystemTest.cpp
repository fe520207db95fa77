#include <gtest/gtest.h>

#include "../../ui/UiFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/PointerListener.h"
#include "game/race/hud/HudComponents.h"
#include "game/race/input/GameView.h"
#include "game/race/input/InputSystem.h"
#include "vehicle/car/BehaviorType.h"
#include "vehicle/car/VPC_CarControllerV3.h"

namespace {

using game::InputSystem;

// The shipped race buttons over a bare car (no wheels, no physics): what the driving input
// writes into the car's inputs frame by frame.
class Driving : public gametest::UiWorld {
 protected:
  static constexpr float kDt = 1.f / 60.f;

  Driving() {
    game::RegisterHudComponents(world.registry());
    root = world.Instantiate("GameView");
    engine::SceneObject& o = world.CreateObject("PlayerCar");
    o.AddComponent<engine::Rigidbody>();
    car = &o.AddComponent<vehicle::VPC_CarControllerV3>();
    Frames(1);
    in = InputSystem::Instance.get();
    if (in) in->carController = car;
    car->initialBrakeTorque = car->brakeTorque = 3500.f;
  }
  void Drive(float seconds) {
    for (int i = 0; i < int(seconds / kDt + 0.5f); ++i) {
      keys.Advance(kDt);
      in->Drive(&keys, kDt);
    }
  }
  bool Active(const char* name) {
    auto* o = root->FindDescendant(name);
    return o && o->activeInHierarchy();
  }
  void Press(const char* name, bool down) {
    engine::SceneObject* o = root->FindDescendant(name);
    ASSERT_NE(o, nullptr) << name;
    auto& l = engine::PointerListener::Get(*o);
    (down ? l.onDown : l.onUp)(*o);
  }

  engine::SceneObject* root = nullptr;
  vehicle::VPC_CarControllerV3* car = nullptr;
  InputSystem* in = nullptr;
  engine::Input keys;
};

TEST_F(Driving, SchemesShowTheirButtonsAndTheSchemeButtonToggles) {
  ASSERT_NE(in, nullptr);
  in->SwitchController(InputSystem::Tilt);
  EXPECT_TRUE(in->accelInput);
  EXPECT_FALSE(in->arrowInput);
  EXPECT_TRUE(Active("btnBrakeG"));
  EXPECT_FALSE(Active("btnSteerLeft"));
  in->SwitchController(InputSystem::Arrows);
  EXPECT_TRUE(in->arrowInput);
  EXPECT_FALSE(in->accelInput);
  EXPECT_TRUE(Active("btnSteerLeft"));
  EXPECT_TRUE(Active("btnBrakeA1"));
  EXPECT_FALSE(Active("btnBrakeG"));
  // Any other value: neither steers, the buttons stay as they were.
  in->SwitchController(2);
  EXPECT_EQ(in->scheme(), -1);
  EXPECT_TRUE(Active("btnSteerLeft"));
  car->steerInput = 0.3f;
  in->left = true;
  Drive(0.5f);
  EXPECT_FLOAT_EQ(car->steerInput, 0.3f) << "without a scheme the buttons do not steer";

  // The race's scheme button (no run state here: it flips the driving input itself).
  in->SwitchController(InputSystem::Arrows);
  auto* view = game::GameView::Instance.get();
  ASSERT_NE(view, nullptr);
  view->OnControll();
  EXPECT_EQ(in->scheme(), InputSystem::Tilt);
  view->OnControll();
  EXPECT_EQ(in->scheme(), InputSystem::Arrows);
  view->SwitchControlScheme(0);
  EXPECT_EQ(in->scheme(), InputSystem::Tilt);
}

TEST_F(Driving, ArrowsRampTiltFollowsTheDeviceAndKeysWinWhilePushed) {
  ASSERT_NE(in, nullptr);
  in->SwitchController(InputSystem::Arrows);
  Press("btnSteerLeft", true);
  Drive(0.25f);
  EXPECT_NEAR(car->steerInput, -0.5f, 1e-3f) << "2 a second to the left";
  Drive(1.f);
  EXPECT_FLOAT_EQ(car->steerInput, -1.f);
  Press("btnSteerRight", true);
  Drive(0.5f);
  EXPECT_GE(car->steerInput, 0.f) << "both held: between 0 and 2 dt to the right";
  EXPECT_LE(car->steerInput, 2.f * kDt + 1e-5f);
  Press("btnSteerLeft", false);
  Press("btnSteerRight", false);
  car->steerInput = 0.8f;
  Drive(1.f);
  EXPECT_LT(car->steerInput, 0.01f) << "let go, the wheel comes back";

  in->SwitchController(InputSystem::Tilt);
  keys.SetTiltOverride(0.4f);
  Drive(kDt);
  EXPECT_NEAR(car->steerInput, 0.4f, 1e-4f);
  keys.SetTiltOverride(-3.f);
  Drive(kDt);
  EXPECT_FLOAT_EQ(car->steerInput, -1.f);
  keys.SetTiltOverride(0.f);
  // The keyboard's arrows steer over the tilt while held.
  keys.SetKey("right", true);
  Drive(0.5f);
  EXPECT_GT(car->steerInput, 0.9f);
  keys.SetKey("right", false);
  Drive(1.f);
  EXPECT_NEAR(car->steerInput, 0.f, 1e-4f);
}

TEST_F(Driving, BrakeStopsSlowCarsDriftsFastSteeredOnesAndReversesAtAStandstill) {
  ASSERT_NE(in, nullptr);
  in->SwitchController(InputSystem::Arrows);
  struct Case {
    float speed, steer;
    bool drift, gasCut;
  } cases[] = {
      {20.f, 0.f, false, true},   // slow: brake and no gas
      {60.f, 0.f, false, false},  // fast and straight: brake and gas both applied
      {20.f, 0.5f, false, true},  // steered but slow: a plain brake
      {60.f, 0.5f, true, false},  // steered and fast: a drift
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " km/h, steer " << c.steer);
    car->CurrentSpeed = c.speed;
    car->steerInput = c.steer;
    car->gasInput = 1.f;
    in->gas = true;
    Press("btnBrakeA1", true);
    EXPECT_EQ(in->inputDownBrake, c.drift);
    if (c.drift) {
      EXPECT_EQ(car->behaviorType, vehicle::BehaviorType::Drift);
      EXPECT_FLOAT_EQ(car->highspeedsteerAngle, 60.f);
      EXPECT_FLOAT_EQ(car->brakeTorque, 1000.f);
    } else {
      EXPECT_FLOAT_EQ(car->brakeInput, 1.f) << "the brake bites at once";
    }
    in->left = in->right = false;
    in->Drive(nullptr, kDt);
    EXPECT_EQ(car->gasInput == 0.f, c.gasCut);
    Press("btnBrakeA1", false);
    EXPECT_FALSE(in->inputDownBrake);
    EXPECT_FALSE(in->brake);
    EXPECT_TRUE(in->gas);
    EXPECT_FLOAT_EQ(car->brakeInput, 0.f);
    EXPECT_FLOAT_EQ(car->brakeTorque, 3500.f);
    EXPECT_NE(car->behaviorType, vehicle::BehaviorType::Drift);
  }

  // Button and key brakes are held apart: letting go of one keeps the other braking.
  car->CurrentSpeed = 10.f;
  car->steerInput = 0.f;
  Press("btnBrakeA2", true);
  keys.SetKey("space", true);
  Drive(kDt);
  Press("btnBrakeA2", false);
  Drive(kDt);
  EXPECT_TRUE(in->brake);
  keys.SetKey("space", false);
  Drive(kDt);
  EXPECT_FALSE(in->brake);
  EXPECT_TRUE(in->gas);

  // Held at a standstill, the brake backs the car up; let go, it drives on.
  car->CurrentSpeed = 0.f;
  keys.SetKey("down", true);
  Drive(0.2f);
  EXPECT_EQ(car->direction, 1);
  Drive(0.3f);
  EXPECT_EQ(car->direction, -1);
  EXPECT_GT(car->gasInput, 0.f);
  EXPECT_FLOAT_EQ(car->brakeInput, 0.f);
  keys.SetKey("down", false);
  Drive(kDt);
  EXPECT_EQ(car->direction, 1);

  // Hiding the buttons (a pause) lets go of a held turn and brake.
  Press("btnSteerLeft", true);
  Press("btnBrakeA1", true);
  in->ReleaseAll();
  EXPECT_FALSE(in->left);
  EXPECT_FALSE(in->brake);
}

}  // namespace
