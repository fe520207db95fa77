#include "game/race/ai/VPC_AICarController.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/race/GameControll.h"
#include "game/race/track/AIWaypointsContainer.h"
#include "game/race/track/RankWaypointsContainer.h"
#include "game/race/triggers/TriggerNos.h"
#include "game/shell/PoolManager.h"
#include "game/text_audio/SoundManager.h"
#include "vehicle/camera/VPC_Camera.h"
#include "vehicle/car/VPC_AIBrakeZone.h"
#include "vehicle/car/VPC_CarControllerV3.h"
#include "vehicle/car/VPC_WheelCollider.h"

namespace game {

namespace {

float Lerp01(float a, float b, float t) {
  return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

constexpr float kCrashSpeedKmh = 20.f;
// Braking in a zone: the deceleration the driver plans with (a car on full brake makes about
// 10 m/s^2, so a racer that brakes by plan arrives a little early rather than late), and the
// planned deceleration at which it starts braking.
constexpr float kZoneDecel = 8.f;
constexpr float kZoneBrakeFrom = 6.f;
// Sideways grip a racer counts on in a bend, m/s^2: it brakes only when the arc to the point it
// steers for asks for more.
constexpr float kBendGrip = 8.f;
constexpr float kRecoverAfter = 8.f;    // seconds stuck before an AI racer is put back
constexpr float kOffRoadRecover = 4.f;  // seconds off the road before an AI racer is put back
// Seconds without reaching the next ranking waypoint (some 20 m on) before an AI racer is put
// back: a car caught going to and fro against a road block is never still for long.
constexpr float kNoProgressRecover = 15.f;
// Ranking waypoints (some 80 m of the line) an AI racer must pass in that many seconds: fewer
// is a car caught on another after a heavy crash and creeping along with it (about 20 km/h),
// which reaches its waypoints but would lose minutes.
constexpr int kCrawlWaypoints = 4;
constexpr float kPutBackClear = 6.f;     // metres from any other racer a car is put back at
constexpr float kOvershotRadius = 30.f;  // metres within which a waypoint behind counts as passed

// A car of the street traffic, or a police car: not a racer.
bool StreetCar(const engine::SceneObject& o) {
  if (o.CompareTag("Traffic")) return true;
  const auto* racer = o.GetComponent<VPC_AICarController>();
  return racer && racer->isPolice;
}

}  // namespace

void VPC_AICarController::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "isRaycast", isRaycast);
  ctx.Read(settings, "wideRayLength", wideRayLength);
  ctx.Read(settings, "tightRayLength", tightRayLength);
  ctx.Read(settings, "sideRayLength", sideRayLength);
  ctx.Read(settings, "maximumSpeed", maximumSpeed);
  ctx.Read(settings, "limitSpeed", limitSpeed);
  ctx.Read(settings, "smoothedSteer", smoothedSteer);
}

void VPC_AICarController::Awake() {
  nextWaypointPassRadius = 100;
  rigid = GetComponent<engine::Rigidbody>();
  carController = GetComponent<vehicle::VPC_CarControllerV3>();
  if (auto* car = carController.get()) car->aiCarController = this;
  if (sceneObject().CompareTag("Player")) {
    if (auto* car = carController.get()) car->AIController = false;
    isPlayer = true;
    racername = "You";
    if (engine::SceneObject* tag = sceneObject().FindChild("Info")) world().Destroy(*tag);
  } else if (engine::SceneObject* tag = sceneObject().FindChild("Info")) {
    info = tag->transform();
  }
}

void VPC_AICarController::Start() {
  if (world().activeSceneName() == "Garage") {
    SetEnabled(false);
    return;
  }
  alltime = 0.f;
  roadMarked_ = world().FindObjectOfType<engine::NavMeshSurface>() != nullptr;
  engine::SceneObject& nav = world().CreateObject("Navigator", &sceneObject());
  auto& agent = nav.AddComponent<engine::NavMeshAgent>();
  agent.radius = 1.f;
  agent.speed = 1.f;
  agent.angularSpeed = 1000.f;
  agent.height = 1.f;
  agent.avoidancePriority = 50;
  navigatorObject = nav;
  navigator = agent;
  if (auto* car = carController.get()) car->AIController = true;
  if (auto* tag = info.get())
    if (auto* cam = vehicle::VPC_Camera::Instance.get()) cam->RegisterLookAtMeTran(*tag);
}

void VPC_AICarController::Update() {
  auto* car = carController.get();
  auto* nav = navigatorObject.get();
  if (!car || !nav || !car->FrontLeftWheelCollider()) return;
  const glm::vec3& wheel = car->FrontLeftWheelCollider()->transform().localPosition();
  nav->transform().SetLocalPosition({0.f, wheel.y, wheel.z});
}

glm::vec3 VPC_AICarController::Destination() const {
  if (aiType == AIType::ChaseTarget) return target ? target->position() : transform().position();
  auto* path = waypointsContainer.get();
  if (!path || path->waypoints.empty()) return transform().position() + transform().forward();
  int n = int(path->waypoints.size());
  auto* wp = path->waypoints[std::size_t(std::clamp(nextWaypoint, 0, n - 1))].get();
  return wp ? wp->position() : transform().position();
}

// Each layout carries its own AI lines, authored in its driving order, so the next waypoint is
// the next index whichever way the layout runs along the ranking line.
void VPC_AICarController::UpdateNextWaypoint() {
  auto* path = waypointsContainer.get();
  int n = path ? int(path->waypoints.size()) : 0;
  if (n == 0) return;
  nextWaypoint = nextWaypoint + 1 >= n ? 0 : nextWaypoint + 1;
}

int VPC_AICarController::NearestWaypointAhead() const {
  auto* path = waypointsContainer.get();
  if (!path || path->waypoints.empty()) return 0;
  int best = 0;
  float bestDist = 1e30f;
  for (std::size_t k = 0; k < path->waypoints.size(); ++k) {
    auto* wp = path->waypoints[k].get();
    if (!wp) continue;
    glm::vec3 d = wp->position() - transform().position();
    float dist = glm::dot(d, d);
    if (glm::dot(d, transform().forward()) > 0.f && dist < bestDist) {
      bestDist = dist;
      best = int(k);
    }
  }
  return best;
}

float VPC_AICarController::Rays() {
  auto* physics = engine::Physics::Of(world());
  auto* car = carController.get();
  if (!physics || !car) return 0.f;
  glm::vec3 origin = transform().position();
  if (car->FrontLeftWheelCollider())
    origin.y = car->FrontLeftWheelCollider()->transform().position().y;
  glm::quat rot = transform().rotation();
  struct Ray {
    float angle;
    int length;
    float weight;
  };
  // The middle ray: a street car dead ahead slips between the tight rays until a few metres
  // off.
  const Ray rays[7] = {{25.f, wideRayLength, -0.5f}, {-25.f, wideRayLength, 0.5f},
                       {7.f, tightRayLength, -1.f},  {-7.f, tightRayLength, 1.f},
                       {90.f, sideRayLength, -1.f},  {-90.f, sideRayLength, 1.f},
                       {0.f, tightRayLength, 1.5f}};
  float sum = 0.f;
  raycasting = false;
  for (const Ray& r : rays) {
    if (r.length <= 0) continue;
    glm::vec3 dir = rot * (glm::angleAxis(glm::radians(r.angle), glm::vec3(0, 1, 0)) * v);
    engine::RaycastHit hit;
    if (!physics->Raycast(origin, dir, hit, float(r.length), obstacleLayers,
                          engine::TriggerQuery::Ignore, rigid.get()))
      continue;
    // The road itself is no obstacle (a ray meeting a rise ahead).
    if (hit.normal.y > 0.7f) continue;
    const engine::Rigidbody* body = hit.rigidbody.get();
    const bool streetCar = body && StreetCar(body->sceneObject());
    // The rays look out for the street's traffic and police only: the AI line already keeps
    // off the walls and road blocks (rays meeting the outer wall of every bend, or the wall
    // beside a line near the kerb, steered racers off their lines and cost them a tenth of
    // their race).
    if (!streetCar) continue;
    raycasting = true;
    float weight = r.weight;
    // A traffic or police car ahead is passed on the side its middle leaves open: the rays
    // either side of it would otherwise cancel out and steer the racer into it.
    if (streetCar && std::fabs(r.angle) < 90.f) {
      const glm::vec3 toCar = body->transform().position() - origin;
      weight =
          glm::dot(toCar, transform().right()) >= 0.f ? -std::fabs(r.weight) : std::fabs(r.weight);
    }
    sum += weight * (1.f - hit.distance / float(r.length));
  }
  if (raycasting) {
    rayInput = sum;
    ignoreWaypointNow = std::fabs(sum) > 0.5f;
  } else {
    rayInput = 0.f;
    ignoreWaypointNow = false;
  }
  return sum;
}

float VPC_AICarController::Separation() {
  // Steer away from racers close ahead, the nearer the harder, so a grid of eight does not
  // drive through itself; how far ahead counts grows with the speed closing on them. A racer
  // closing fast on one straight ahead lifts off rather than run into it.
  glm::vec3 pos = transform().position();
  glm::vec3 fwd = transform().forward();
  glm::vec3 right = transform().right();
  glm::vec3 vel = rigid ? rigid->velocity() : glm::vec3(0.f);
  float push = 0.f;
  followGas_ = 1.f;
  for (const auto& ref : rivals) {
    const VPC_AICarController* other = ref.get();
    if (!other || other == this || !other->sceneObject().activeInHierarchy()) continue;
    glm::vec3 d = other->transform().position() - pos;
    float ahead = glm::dot(d, fwd);
    float side = glm::dot(d, right);
    glm::vec3 otherVel = other->rigid ? other->rigid->velocity() : glm::vec3(0.f);
    float closing = std::max(glm::dot(vel - otherVel, fwd), 0.f);
    float reach = 14.f + closing * 0.8f;
    if (ahead < -1.f || ahead > reach || std::fabs(side) > 3.5f) continue;
    float closeness = (1.f - std::max(ahead, 0.f) / reach) * (1.f - std::fabs(side) / 3.5f);
    push += (side >= 0.f ? -1.f : 1.f) * closeness * 0.8f;
    if (std::fabs(side) < 2.2f && ahead > 0.f && ahead < 6.f + closing * 1.2f)
      followGas_ = std::min(followGas_, 0.3f);
  }
  return std::clamp(push, -0.8f, 0.8f);
}

void VPC_AICarController::Drive(float dt) {
  auto* car = carController.get();
  if (!car) return;
  float speed = car->CurrentSpeed;

  // 1. Navigation.
  glm::vec3 dest = Destination();
  glm::vec3 desired(0.f);
  auto* agent = navigator.get();
  if (agent && agent->isOnNavMesh()) {
    if (glm::distance(agent->destination(), dest) > 0.5f) agent->SetDestination(dest);
    desired = agent->desiredVelocity();
  }
  if (glm::dot(desired, desired) < 1e-6f) {
    glm::vec3 from =
        navigatorObject ? navigatorObject->transform().position() : transform().position();
    glm::vec3 d = dest - from;
    d.y = 0.f;
    if (glm::dot(d, d) > 1e-6f) desired = glm::normalize(d);
  }
  glm::vec3 local = transform().InverseTransformDirection(desired);
  float s = std::clamp(1.5f * local.x + Separation(), -1.f, 1.f);
  if (car->direction == 1)
    steerInput = ignoreWaypointNow ? rayInput : s + rayInput;
  else
    steerInput = -s - rayInput;
  steerInput = std::clamp(steerInput, -1.f, 1.f);

  // Whatever the zone says, the car brakes for what the bend ahead asks beyond the tyres'
  // grip (a zone's speed may be more than its bend allows).
  float over = speed >= 25.f ? BendDemand(speed, dest) / kBendGrip - 1.f : 0.f;
  float bendBrake = Lerp01(0.f, 0.85f, over);
  if (inBrakeZone && maximumSpeedInBrakeZone > 0.f) {
    ZoneInputs(speed);
  } else {
    brakeInput = 0.f;
    if (car->changingGear)
      gasInput = 0.f;
    else if (speed < 10.f)
      gasInput = 1.f;
    else
      gasInput = std::clamp(1.f - (std::fabs(s / 10.f) - std::fabs(rayInput / 10.f)), 0.75f, 1.f);
  }
  brakeInput = std::max(brakeInput, bendBrake);
  gasInput *= 1.f - bendBrake;

  if (aiType == AIType::FollowWaypoints) {
    glm::vec3 d = dest - transform().position();
    float dist2 = glm::dot(d, d);
    // Passed: within the pass radius, or close by and already behind the car (a car pushed
    // wide of its line would otherwise turn round for a waypoint it missed).
    if (dist2 < float(nextWaypointPassRadius) ||
        (dist2 < kOvershotRadius * kOvershotRadius && glm::dot(d, transform().forward()) < 0.f))
      UpdateNextWaypoint();
  }

  // 2. Obstacle rays.
  if (isRaycast) {
    Rays();
  } else {
    rayInput = 0.f;
    raycasting = ignoreWaypointNow = false;
  }

  // 3. Inputs to the car. Reversing drives backwards on the gas (the car's own convention).
  if (car->direction == 1) {
    float gas = gasInput * followGas_;
    if (limitSpeed && maximumSpeed > 0.f)
      gas *= std::clamp(10.f * (1.f - speed / maximumSpeed), 0.f, 1.f);
    car->gasInput = gas;
    car->brakeInput = brakeInput;
  } else {
    car->gasInput = gasInput;
    car->brakeInput = 0.f;
  }
  car->steerInput =
      smoothedSteer ? car->steerInput + (steerInput - car->steerInput) * std::min(1.f, 20.f * dt)
                    : steerInput;

  // 4. Getting unstuck, and back from off the road.
  Unstick(dt, speed);
  MeasureRoad(dt, speed);

  // 5. AI nitro.
  if (usefulling) {
    usedFullTimer -= dt;
    if (usedFullTimer <= 0.f) {
      usefulling = false;
      car->AIUseFullOver();
      maximumSpeed = car->maxspeed;
    }
  }
}

float VPC_AICarController::BendDemand(float speedKmh, const glm::vec3& aim) const {
  // The arc from the car through the point it steers for: 2 sin(angle off the nose) / distance.
  glm::vec3 d = aim - transform().position();
  glm::vec3 fwd = transform().forward();
  d.y = fwd.y = 0.f;
  float dist = glm::length(d), len = glm::length(fwd);
  if (dist < 1e-3f || len < 1e-3f) return 0.f;
  float sinOff = glm::length(glm::cross(fwd / len, d / dist));
  float v = speedKmh / 3.6f;
  return v * v * 2.f * sinOff / std::max(dist, 5.f);
}

void VPC_AICarController::ZoneInputs(float speedKmh) {
  auto* car = carController.get();
  float v = speedKmh / 3.6f, target = maximumSpeedInBrakeZone / 3.6f;
  // The deceleration that brings the car to the zone's speed at its far end (the bend).
  float left = std::max(glm::dot(zoneEnd_ - transform().position(), zoneAxis_), 1.f);
  float need = (v * v - target * target) / (2.f * left);
  if (need >= kZoneBrakeFrom) zoneBraking_ = true;
  if (v > target && zoneBraking_) {
    brakeInput = std::clamp(need / kZoneDecel, 0.f, 1.f);
    gasInput = 0.f;
    return;
  }
  // Below the braking curve: full gas up to the zone's speed once braking, else as on a road.
  brakeInput = 0.f;
  if (car && car->changingGear)
    gasInput = 0.f;
  else if (zoneBraking_)
    gasInput = Lerp01(1.f, 0.f, (v - 0.9f * target) / (0.1f * target));
  else
    gasInput = 1.f;
}

void VPC_AICarController::Unstick(float dt, float speed) {
  auto* car = carController.get();
  float forwardVel = rigid ? glm::dot(rigid->velocity(), transform().forward()) : 0.f;
  if (speed <= 5.f && forwardVel < 1.f) resetTime += dt;
  if (resetTime >= 2.f) car->direction = -1;
  if (resetTime >= 4.f || speed >= 25.f) {
    car->direction = 1;
    resetTime = 0.f;
  }
  // No ranking waypoint reached for long (caught to and fro, or lost): back onto the line.
  if (starttime && pointNum == lastPointNum_) {
    noProgressFor_ += dt;
  } else {
    noProgressFor_ = 0.f;
    lastPointNum_ = pointNum;
  }
  const glm::vec3 at = transform().position();
  bool crawling = false;
  if (!starttime) {
    crawlFor_ = 0.f;
    crawlFrom_ = pointNum;
  } else if ((crawlFor_ += dt) >= kNoProgressRecover) {
    crawling = pointNum - crawlFrom_ < kCrawlWaypoints;
    crawlFor_ = 0.f;
    crawlFrom_ = pointNum;
  }
  if ((noProgressFor_ >= kNoProgressRecover || crawling) && rankWaypointsContainer) {
    ++recoveries;
    if (crawling)
      engine::Log::Info(
          "race: {} passed under {} waypoints in {:.0f} s, at ({:.0f}, {:.1f}, {:.0f}), put back",
          racername, kCrawlWaypoints, kNoProgressRecover, at.x, at.y, at.z);
    else
      engine::Log::Info(
          "race: {} reached no waypoint for {:.0f} s at ({:.0f}, {:.1f}, {:.0f}), put back",
          racername, noProgressFor_, at.x, at.y, at.z);
    RestPos();
    noProgressFor_ = stuckFor_ = resetTime = crawlFor_ = 0.f;
    crawlFrom_ = pointNum;
    car->direction = 1;
    return;
  }
  // Stuck for good (reversing did not free it): back onto the ranking line.
  if (starttime && speed <= 5.f) {
    stuckFor_ += dt;
    longestStuck = std::max(longestStuck, stuckFor_);
    if (stuckFor_ >= kRecoverAfter && rankWaypointsContainer) {
      ++recoveries;
      RestPos();
      stuckFor_ = 0.f;
      resetTime = 0.f;
      car->direction = 1;
    }
  } else {
    stuckFor_ = 0.f;
  }
}

void VPC_AICarController::MeasureRoad(float dt, float speed) {
  auto* car = carController.get();
  int onRoad = 0, elsewhere = 0;
  for (int i = 0; car && i < 4; ++i) {
    const vehicle::VPC_WheelCollider* w = car->Wheel(i);
    engine::WheelHit hit;
    if (!w || !w->wheel() || !w->wheel()->GetGroundHit(hit)) continue;
    const engine::Collider* ground = hit.collider.get();
    if (!ground) continue;
    if (!roadMarked_ || ground->GetComponent<engine::NavMeshSurface>())
      ++onRoad;
    else
      ++elsewhere;
  }
  offRoad = onRoad == 0 && elsewhere > 0;
  if (!starttime || !offRoad) {
    offRoadFor_ = 0.f;
    return;
  }
  offRoadFor_ += dt;
  offRoadMetres += speed / 3.6f * dt;
  longestOffRoad = std::max(longestOffRoad, offRoadFor_);
  if (offRoadFor_ >= kOffRoadRecover && rankWaypointsContainer) {
    ++recoveries;
    const glm::vec3 at = transform().position();
    engine::Log::Info("race: {} off the road for {:.0f} s at ({:.0f}, {:.1f}, {:.0f}), put back",
                      racername, offRoadFor_, at.x, at.y, at.z);
    RestPos();
    offRoadFor_ = 0.f;
    stuckFor_ = 0.f;
    resetTime = 0.f;
    if (car) car->direction = 1;
  }
}

void VPC_AICarController::FixedUpdate() {
  auto* car = carController.get();
  if (!car || !car->canControl) return;
  Drive(world().time().deltaTime());
}

void VPC_AICarController::UseFull() {
  if (usefulling) return;
  usefulling = true;
  usedFullTimer = 4.f;
  if (auto* car = carController.get()) {
    car->AIUseFull();
    maximumSpeed = car->maxspeed;
  }
}

void VPC_AICarController::OnTriggerEnter(engine::Collider& other) {
  engine::SceneObject& o = other.sceneObject();
  if (o.CompareTag("NOS1") || o.CompareTag("NOS2")) {
    bool big = o.CompareTag("NOS2");
    int amount = big ? 8 : 4;
    if (auto* pickup = o.GetComponent<TriggerNos>()) {
      if (!pickup->Take()) return;
      amount = pickup->Amount();
    } else {
      o.SetActive(false);
    }
    auto* car = carController.get();
    bool playerDriving = car && !car->AIController;
    if (playerDriving)
      if (GameControll* gc = GameControll::Current()) gc->AddFull(amount);
    if (auto* sound = SoundManager::Instance.get()) sound->PlayAudio("eat");
    if (PoolManager::Instance(world()).HasObject("Fire"))
      if (engine::SceneObject* fx = PoolManager::Instance(world()).GetObject("Fire"))
        fx->transform().SetPosition(o.transform().position());
    if (!playerDriving && !isPlayer && (big || world().random().Int(0, 99) > 20)) UseFull();
    return;
  }
  if (auto* zone = o.GetComponent<vehicle::VPC_AIBrakeZone>()) {
    inBrakeZone = true;
    maximumSpeedInBrakeZone = zone->targetSpeed;
    zoneBraking_ = false;
    // The zone's far end the way the car drives in: along whichever of the box's level axes
    // lies nearest the car's heading.
    const engine::Transform& t = o.transform();
    glm::vec3 size(0.f);
    if (auto* box = o.GetComponent<engine::BoxCollider>()) size = box->size() * t.lossyScale();
    glm::vec3 fwd = transform().forward();
    glm::vec3 axis = t.forward();
    float half = 0.5f * size.z;
    if (std::fabs(glm::dot(t.right(), fwd)) > std::fabs(glm::dot(axis, fwd))) {
      axis = t.right();
      half = 0.5f * size.x;
    }
    if (glm::dot(axis, fwd) < 0.f) axis = -axis;
    zoneAxis_ = axis;
    zoneEnd_ = t.position() + axis * half;
  }
}

void VPC_AICarController::OnTriggerExit(engine::Collider& other) {
  if (other.sceneObject().GetComponent<vehicle::VPC_AIBrakeZone>()) {
    inBrakeZone = false;
    maximumSpeedInBrakeZone = 0.f;
    zoneBraking_ = false;
  }
}

void VPC_AICarController::OnCollisionEnter(engine::Collision& collision) {
  // A crash: a hit into a wall or another car (a contact facing sideways, not the road) at
  // more than 20 km/h into the surface; scraping along a wall is no crash. At most one a
  // second.
  if (std::fabs(collision.normal.y) > 0.7f) return;
  float impact = std::fabs(glm::dot(collision.relativeVelocity, collision.normal));
  if (impact * 3.6f <= kCrashSpeedKmh) return;
  auto* c = collision.collider.get();
  if (c && c->isTrigger()) return;
  double now = world().time().time();
  if (now - lastCrashTime_ < 1.0) return;
  lastCrashTime_ = now;
  ++crashes;
  const glm::vec3 at = transform().position();
  engine::Log::Debug("crash {} into {} at {:.0f} km/h t={:.1f} at ({:.0f}, {:.0f})", racername,
                     c ? c->sceneObject().name() : "?", impact * 3.6f, now, at.x, at.z);
  if (isPlayer)
    if (GameControll* gc = GameControll::Current()) gc->OnPlayerCrash();
}

// ---- ranking

void VPC_AICarController::SetRankWayPoint(RankWaypointsContainer& rankway, bool forward,
                                          int startLap, int start, int aiwaypoint, int current) {
  SetEnabled(false);
  nextRankWaypoint = start;
  currentRankWaypoint = current;
  lap = startLap;
  lapTemp = startLap;
  startRank = start;
  isForward = forward;
  rankWaypointsContainer = rankway;
  nextWaypoint = aiwaypoint;
  RenewRankTarget();
}

void VPC_AICarController::SetAiInfo(const std::string& name, const std::string& car, CarLevel level,
                                    float maxspeed, float acc) {
  racername = name;
  carname = car;
  cl = level;
  if (auto* c = carController.get()) {
    c->engineTorque = acc;
    c->maxspeed = maxspeed;
  }
  maximumSpeed = maxspeed;
  triggerPoliceSpeed = maxspeed - 20.f;
  if (auto* tag = info.get()) tag->sceneObject().SetName("Info");  // the tag shows the name
}

void VPC_AICarController::RenewRankTarget() {
  auto* line = rankWaypointsContainer.get();
  if (!line || line->waypoints.empty()) return;
  int n = int(line->waypoints.size());
  nextRankWaypoint = ((nextRankWaypoint % n) + n) % n;
  currentRankWaypoint = ((currentRankWaypoint % n) + n) % n;
  nextRankWayTrans = line->waypoints[std::size_t(nextRankWaypoint)];
  auto* next = nextRankWayTrans.get();
  auto* cur = line->waypoints[std::size_t(currentRankWaypoint)].get();
  if (next && cur) currentDir = next->position() - cur->position();
}

float VPC_AICarController::ProjectedDistance() const {
  auto* wp = nextRankWayTrans.get();
  if (!wp) return 0.f;
  auto* car = carController.get();
  glm::vec3 head = car && car->carHead ? car->carHead->position() : transform().position();
  return glm::dot(wp->position() - head, wp->forward());
}

void VPC_AICarController::AdvanceRaceTime() {
  double now = world().time().time();
  if (starttime && lastRankTime_ >= 0.0) alltime += float(now - lastRankTime_);
  lastRankTime_ = now;
}

void VPC_AICarController::CalculateForwardDis() {
  AdvanceRaceTime();
  auto* line = rankWaypointsContainer.get();
  if (!line || line->waypoints.empty()) return;
  int n = int(line->waypoints.size());
  distance = ProjectedDistance();
  if (distance > 0.f) return;
  if (nextRankWaypoint == 0) currentRankWaypoint = n - 1;
  if (nextRankWaypoint == startRank) {
    if (!isfrist) ++lap;
    isfrist = false;
  }
  ++pointNum;
  nextRankWaypoint = nextRankWaypoint + 1 >= n ? 0 : nextRankWaypoint + 1;
  currentRankWaypoint = currentRankWaypoint + 1 >= n ? 0 : currentRankWaypoint + 1;
  RenewRankTarget();
  if (lap != lapTemp) {
    lapTemp = lap;
    if (lap >= lapCount) starttime = false;
  }
  distance = ProjectedDistance();
}

void VPC_AICarController::CalculateBackDis() {
  AdvanceRaceTime();
  auto* line = rankWaypointsContainer.get();
  if (!line || line->waypoints.empty()) return;
  int n = int(line->waypoints.size());
  // The same projection: on a layout driven against the waypoints' forward axes it is
  // negative before the waypoint and 0 or positive once passed.
  distance = ProjectedDistance();
  if (distance < 0.f) return;
  if (nextRankWaypoint == n - 1) currentRankWaypoint = 0;
  if (nextRankWaypoint == startRank) ++lap;
  ++pointNum;
  nextRankWaypoint = nextRankWaypoint - 1 < 0 ? n - 1 : nextRankWaypoint - 1;
  currentRankWaypoint = currentRankWaypoint - 1 < 0 ? n - 1 : currentRankWaypoint - 1;
  RenewRankTarget();
  // Timing stops on the same lap count as on a forward track: the player's race ends when
  // its lap count reaches the race's laps, so a racer that ran on one lap more would be
  // timed over a longer race than the player.
  if (lap != lapTemp) {
    lapTemp = lap;
    if (lap >= lapCount) starttime = false;
  }
}

bool VPC_AICarController::Ahead(const VPC_AICarController& x, const VPC_AICarController& r,
                                bool forward, bool xEarlier) {
  // A racer that has finished is ranked by its finishing time, ahead of everyone still
  // racing: the laps it drives on after the line must not reorder the finish.
  const bool xDone = x.Finished(), rDone = r.Finished();
  if (xDone && rDone) return x.alltime != r.alltime ? x.alltime < r.alltime : xEarlier;
  if (xDone != rDone) return xDone;
  if (x.lap != r.lap) return x.lap > r.lap;
  if (x.pointNum != r.pointNum) return x.pointNum > r.pointNum;
  if (x.currentRankWaypoint == r.currentRankWaypoint && x.distance != r.distance)
    return forward ? x.distance < r.distance : x.distance > r.distance;
  return xEarlier;
}

void VPC_AICarController::CalculateRank(const std::vector<engine::Ref<VPC_AICarController>>& cars,
                                        bool forward) {
  std::size_t self = cars.size();
  for (std::size_t i = 0; i < cars.size(); ++i)
    if (cars[i].get() == this) self = i;
  int ahead = 0;
  for (std::size_t i = 0; i < cars.size(); ++i) {
    const VPC_AICarController* x = cars[i].get();
    if (!x || x == this) continue;
    if (Ahead(*x, *this, forward, i < self)) ++ahead;
  }
  rank = 1 + ahead;
}

void VPC_AICarController::CalculateRankForward(
    const std::vector<engine::Ref<VPC_AICarController>>& cars) {
  CalculateRank(cars, true);
}

void VPC_AICarController::CalculateRankBack(
    const std::vector<engine::Ref<VPC_AICarController>>& cars) {
  CalculateRank(cars, false);
}

void VPC_AICarController::RestPos() {
  if (auto* body = rigid.get()) {
    body->SetVelocity(glm::vec3(0.f));
    body->SetAngularVelocity(glm::vec3(0.f));
  }
  if (isPolice) return;
  auto* line = rankWaypointsContainer.get();
  if (!line || line->waypoints.empty()) return;
  int n = int(line->waypoints.size());
  // The waypoint it heads for, or the nearest one behind it that no other racer stands on: a
  // car set down inside another is thrown out of it.
  auto occupied = [this](const glm::vec3& p) {
    for (const auto& ref : rivals) {
      const VPC_AICarController* other = ref.get();
      if (!other || other == this || !other->sceneObject().activeInHierarchy()) continue;
      if (glm::distance(other->transform().position(), p) < kPutBackClear) return true;
    }
    return false;
  };
  engine::Transform* wp = nullptr;
  for (int k = 0; k < 4 && k < n; ++k) {
    int i = (((currentRankWaypoint + (isForward ? -k : k)) % n) + n) % n;
    engine::Transform* candidate = line->waypoints[std::size_t(i)].get();
    if (!candidate) continue;
    if (!wp) wp = candidate;  // all taken: the first, as before
    if (!occupied(candidate->position())) {
      wp = candidate;
      break;
    }
  }
  if (!wp) return;
  glm::quat rot = wp->rotation();
  if (!isForward) rot = glm::angleAxis(glm::radians(180.f), glm::vec3(0, 1, 0)) * rot;
  transform().SetPositionAndRotation(wp->position() + glm::vec3(0.f, 0.3f, 0.f), rot);
  if (auto* cam = vehicle::VPC_Camera::Instance.get())
    if (cam->playerCar.get() == carController.get()) cam->SetStartCameraPos();
}

engine::Transform* VPC_AICarController::GetBackPoint(unsigned layerMask) {
  auto* line = rankWaypointsContainer.get();
  auto* physics = engine::Physics::Of(world());
  if (!line || line->waypoints.empty() || !physics) return nullptr;
  int n = int(line->waypoints.size());
  // Behind: lower indices on a forward track, higher ones on a track raced backwards.
  for (int k = 0; k < 4; ++k) {
    int i = (((currentRankWaypoint + (isForward ? -k : k)) % n) + n) % n;
    auto* wp = line->waypoints[std::size_t(i)].get();
    if (wp && !physics->CheckSphere(wp->position(), 5.f, layerMask)) return wp;
  }
  return nullptr;
}

}  // namespace game
