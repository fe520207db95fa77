#include "game/screens/RaceDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/race/GameControll.h"
#include "game/race/ai/VPC_AICarController.h"
#include "game/race/track/AIWaypointsContainer.h"
#include "vehicle/car/VPC_CarControllerV3.h"

namespace game {

namespace {

constexpr float kDeg = 57.29578f;

glm::vec2 Flat(glm::vec3 v) {
  return {v.x, v.z};
}

// The signed angle in degrees from the car's heading to `d`, positive to the right.
float AngleTo(const engine::Transform& car, glm::vec3 d) {
  return std::atan2(glm::dot(d, car.right()), glm::dot(d, car.forward())) * kDeg;
}

}  // namespace

bool RaceDriver::MousePoint(engine::World& world, const std::string& path, glm::vec2& pixels) {
  engine::SceneObject* o = world.Find(path);
  if (!o || !o->activeInHierarchy()) return false;
  auto* rt = dynamic_cast<engine::RectTransform*>(&o->transform());
  auto* input = world.Service<engine::Input>();
  if (!rt || !input) return false;
  if (auto* ui = world.GetSystem<engine::UiSystem>()) ui->LayoutAll();
  const glm::vec2 up = rt->screenCenter();
  pixels = {up.x, float(input->screenSize().y) - up.y};
  return true;
}

RaceDriver::Intent RaceDriver::Look(GameControll& race, float dt) {
  Intent want;
  vehicle::VPC_CarControllerV3* car = race.playerCarControll.get();
  VPC_AICarController* line = race.playerAICarControll.get();
  AIWaypointsContainer* road = line ? line->waypointsContainer.get() : nullptr;
  if (!car || !road || road->waypoints.empty()) return want;
  const auto& points = road->waypoints;
  const int n = int(points.size());
  const engine::Transform& body = car->transform();
  const glm::vec3 at = body.position();
  auto point = [&](int i) -> const engine::Transform* { return points[std::size_t(i % n)].get(); };
  // The nearest waypoint, searched a little way ahead of the last (all of them at first).
  const int from = next_ < 0 ? 0 : next_, span = next_ < 0 ? n : 12;
  float best = 1e30f;
  for (int k = 0; k < span; ++k)
    if (const engine::Transform* p = point(from + k)) {
      const float d = glm::length(Flat(p->position() - at));
      if (d < best) best = d, next_ = (from + k) % n;
    }
  // Aim at the line some way ahead, farther the faster the car runs.
  const float speed = car->CurrentSpeed;  // km/h
  auto ahead = [&](float metres) {
    glm::vec3 last = at, aim = at;
    float run = 0.f;
    for (int k = 1; k < n && run < metres; ++k)
      if (const engine::Transform* p = point(next_ + k)) {
        run += glm::length(Flat(p->position() - last));
        last = aim = p->position();
      }
    return aim - at;
  };
  const float near = AngleTo(body, ahead(7.f + speed * 0.12f));
  // Far enough ahead to brake for what is there: about the stopping distance.
  const float ms = speed / 3.6f;
  const float far = AngleTo(body, ahead(15.f + ms * ms / 14.f));
  // Turn towards the line, less while the car already swings that way (where the aim will
  // be a moment from now).
  const glm::vec3 heading = body.forward();
  const float yaw =
      haveHeading_ && dt > 0.f
          ? std::atan2(glm::dot(heading, lastRight_), glm::dot(heading, lastHeading_)) * kDeg / dt
          : 0.f;
  lastHeading_ = heading;
  lastRight_ = body.right();
  haveHeading_ = true;
  want.steer = std::clamp((near - 0.25f * yaw) / 22.f, -1.f, 1.f);
  want.current = car->steerInput;
  // A sharp bend coming up at speed: brake for it (into it, with the turn, a drift).
  want.brake = std::abs(far) > 28.f && speed > 65.f;
  // Stuck against a wall: back up, turned so the nose swings towards the line, until it
  // points roughly along the line again, then drive on.
  slow_ = speed < 5.f ? slow_ + dt : 0.f;
  if (backing_ <= 0.f && slow_ > 1.2f) {
    backing_ = 3.5f;
    backSteer_ = near > 0.f ? -1.f : 1.f;
    slow_ = 0.f;
    engine::Log::Info("race driver: stuck at waypoint {}, backing up", next_);
  }
  if (backing_ > 0.f) {
    backing_ -= dt;
    if (backing_ < 2.7f && std::abs(near) < 50.f) backing_ = 0.f;
    want.steer = backSteer_;
    want.brake = backing_ > 0.f;
    return want;
  }
  // Nitro on a straight.
  nitroWait_ -= dt;
  if (nitroWait_ <= 0.f && std::abs(far) < 8.f && speed > 60.f) {
    want.nitro = true;
    nitroWait_ = 8.f;
  }
  return want;
}

bool RaceDriver::Step(engine::World& world) {
  GameControll* race = GameControll::Current();
  auto* input = world.Service<engine::Input>();
  if (!race || !input || !race->playerCarControll) return false;
  if (!race->start || race->over) return true;
  const Intent want = Look(*race, world.time().deltaTime());
  switch (device_) {
    case Device::Keys:
      SendKeys(*input, want);
      break;
    case Device::Mouse:
      SendMouse(world, *input, want);
      break;
    case Device::Pad:
      SendPad(*input, want);
      break;
  }
  return true;
}

void RaceDriver::SendKeys(engine::Input& input, const Intent& want) {
  static const int kLeft = engine::Input::KeyCode("left"), kRight = engine::Input::KeyCode("right"),
                   kBrake = engine::Input::KeyCode("down"), kNitro = engine::Input::KeyCode("n");
  // Keys are all or nothing: the turn is held while the steering lags the wanted one and let
  // go once it is there (the steering then eases back by itself).
  const bool l = want.current > want.steer + 0.08f, r = want.current < want.steer - 0.08f;
  if (l != left_) input.SetKey(kLeft, left_ = l);
  if (r != right_) input.SetKey(kRight, right_ = r);
  if (want.brake != braking_) input.SetKey(kBrake, braking_ = want.brake);
  // A tap: down now, up on the next frame's state.
  input.SetKey(kNitro, want.nitro);
}

void RaceDriver::SendMouse(engine::World& world, engine::Input& input, const Intent& want) {
  // One mouse, one button at a time: the brake before a bend, an arrow while the steering
  // lags the wanted one (as with the keys), the nitro only when straight.
  std::string button = want.brake                         ? "GameView//btnBrakeA1"
                       : want.current > want.steer + 0.1f ? "GameView//btnSteerLeft"
                       : want.current < want.steer - 0.1f ? "GameView//btnSteerRight"
                       : want.nitro                       ? "GameView//btnFullA1"
                                                          : "";
  glm::vec2 p;
  // The tilt scheme has no arrows: the scheme button switches to them first.
  if (!button.empty() && !MousePoint(world, button, p))
    button = MousePoint(world, "GameView//btnControll", p) ? "GameView//btnControll" : "";
  const bool tap = held_ == "GameView//btnFullA1" || held_ == "GameView//btnControll";
  if (held_ == button && !tap) return;
  if (!held_.empty()) {
    // The release lands this frame (a tap's click with it); the next press on the next.
    input.SetMouseButton(0, false);
    held_.clear();
    return;
  }
  if (button.empty()) return;
  input.SetMousePosition(p);
  input.SetMouseButton(0, true);
  held_ = button;
}

void RaceDriver::SendPad(engine::Input& input, const Intent& want) {
  if (input.controllerCount() == 0) input.SetControllerCount(1);
  input.SetPadAxis(engine::PadAxis::LeftX, want.steer);
  input.SetPadAxis(engine::PadAxis::TriggerLeft, want.brake ? 1.f : 0.f);
  input.SetPadButton(engine::PadButton::Y, want.nitro);
}

void RaceDriver::Release(engine::World& world) {
  auto* input = world.Service<engine::Input>();
  if (!input) return;
  for (const char* k : {"left", "right", "down", "n"}) input->SetKey(k, false);
  left_ = right_ = braking_ = false;
  if (!held_.empty()) input->SetMouseButton(0, false);
  held_.clear();
  if (device_ == Device::Pad) {
    input->SetPadAxis(engine::PadAxis::LeftX, 0.f);
    input->SetPadAxis(engine::PadAxis::TriggerLeft, 0.f);
    input->SetPadButton(engine::PadButton::Y, false);
  }
}

}  // namespace game
