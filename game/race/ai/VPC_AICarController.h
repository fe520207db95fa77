#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/CarLevel.h"

namespace engine {
class NavMeshAgent;
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace engine
namespace vehicle {
class VPC_CarControllerV3;
}

namespace game {

class AIWaypointsContainer;
class RankWaypointsContainer;

// The racer on every race car, the player's included. On AI cars it drives: it follows an AI
// path through a navigation agent held at the front-left wheel, steers round the street's
// traffic and police seen by seven rays and round the other racers close ahead, slows in brake
// zones, reverses when stuck and fires its own nitro. On every car it holds the ranking state
// (laps, the ranking waypoint headed for, the signed distance to it, rank and race time) that
// the race controller ranks.
// Authored settings: "isRaycast", "wideRayLength", "tightRayLength", "sideRayLength",
// "maximumSpeed", "limitSpeed", "smoothedSteer".
class VPC_AICarController : public engine::Component {
 public:
  enum class AIType { FollowWaypoints = 0, ChaseTarget = 1 };

  engine::Ref<vehicle::VPC_CarControllerV3> carController;
  engine::Ref<engine::Rigidbody> rigid;
  engine::Ref<AIWaypointsContainer> waypointsContainer;
  engine::Ref<engine::Transform> target;
  AIType aiType = AIType::FollowWaypoints;
  int nextWaypoint = 0;
  int nextWaypointPassRadius = 100;  // squared metres

  bool isRaycast = true;
  unsigned obstacleLayers = 0xffffffffu;
  int wideRayLength = 20, tightRayLength = 20, sideRayLength = 3;
  float rayInput = 0.f;
  bool raycasting = false, ignoreWaypointNow = false;
  float steerInput = 0.f, gasInput = 0.f, brakeInput = 0.f;
  bool limitSpeed = true;
  float maximumSpeed = 100.f;
  bool smoothedSteer = true;
  bool inBrakeZone = false;
  float maximumSpeedInBrakeZone = 0.f;
  float resetTime = 0.f;
  glm::vec3 v{0.f, 0.f, 1.f};
  engine::Ref<engine::NavMeshAgent> navigator;
  engine::Ref<engine::SceneObject> navigatorObject;

  // ---- ranking state
  engine::Ref<RankWaypointsContainer> rankWaypointsContainer;
  bool isForward = true;
  int startRank = 0;
  int nextRankWaypoint = 1;
  int currentRankWaypoint = 0;
  engine::Ref<engine::Transform> nextRankWayTrans;
  glm::vec3 currentDir{0.f, 0.f, 1.f};
  float distance = 0.f;
  int pointNum = 0;
  int lap = 0, lapTemp = 0;
  bool isfrist = true;
  int rank = 1;
  bool starttime = false;
  float alltime = 0.f;
  int lapCount = 1;  // laps of the race (the map's lap count)
  std::string racername, carname;
  CarLevel cl = CarLevel::C;
  engine::Ref<engine::Transform> info;
  bool isPlayer = false;
  float triggerPoliceSpeed = 0.f;
  bool isPolice = false;
  bool usefulling = false;
  float usedFullTimer = 4.f;

  // The other racers, steered round when close ahead (set by the race controller).
  std::vector<engine::Ref<VPC_AICarController>> rivals;
  // Crashes into walls or cars above 20 km/h, at most one a second.
  int crashes = 0;
  // Longest time spent stuck at 5 km/h or less while racing, and how often a racer stuck for
  // 8 s, or 15 s without reaching a ranking waypoint, was put back on the ranking line (the
  // race runner reports both).
  float longestStuck = 0.f;
  int recoveries = 0;
  // Off the road: no wheel on the road surface (a collider whose object is a NavMeshSurface)
  // while another surface carries the car; a scene that marks no road surface is all road.
  // The metres driven so and the longest unbroken time so while racing; an AI racer off the
  // road for 4 s is put back on the ranking line (counted in `recoveries`).
  float offRoadMetres = 0.f;
  float longestOffRoad = 0.f;
  bool offRoad = false;  // as of the last step

  void SetRankWayPoint(RankWaypointsContainer& rankway, bool forward, int startLap, int start,
                       int aiwaypoint, int current);
  void SetAiInfo(const std::string& name, const std::string& car, CarLevel level, float maxspeed,
                 float acc);
  void CalculateForwardDis();
  void CalculateBackDis();
  // Rank among `cars`: 1 + the racers ahead; ties fall to the order of `cars`, so ranks are
  // always distinct 1..N.
  void CalculateRankForward(const std::vector<engine::Ref<VPC_AICarController>>& cars);
  void CalculateRankBack(const std::vector<engine::Ref<VPC_AICarController>>& cars);
  // X is ahead of R on this track direction (ties by list position: ahead when it comes
  // earlier).
  // Past the last lap: its clock has stopped.
  bool Finished() const { return !starttime && lap >= lapCount; }
  static bool Ahead(const VPC_AICarController& x, const VPC_AICarController& r, bool forward,
                    bool xEarlier);
  void RestPos();
  void UseFull();
  // A ranking waypoint 0..3 places behind the current one (in the race's direction) with no
  // collider of `layerMask` within 5 m; null when all four are taken.
  engine::Transform* GetBackPoint(unsigned layerMask);
  void UpdateNextWaypoint();
  // The waypoint of the AI line nearest the car and ahead of it.
  int NearestWaypointAhead() const;
  // Steering, gas and brake for one step of `dt` (the driver's rules; public for tests).
  void Drive(float dt);

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(engine::Collision& collision) override;

 private:
  void CalculateRank(const std::vector<engine::Ref<VPC_AICarController>>& cars, bool forward);
  void RenewRankTarget();
  float ProjectedDistance() const;
  void AdvanceRaceTime();
  glm::vec3 Destination() const;
  float Rays();
  float Separation();
  void Unstick(float dt, float speed);
  void MeasureRoad(float dt, float speed);
  // Sideways acceleration, m/s^2, the arc to `aim` asks of the car at this speed.
  float BendDemand(float speedKmh, const glm::vec3& aim) const;
  // Gas and brake in a brake zone: on the gas until the car must brake to be down to the
  // zone's speed at its far end, then as hard as that needs.
  void ZoneInputs(float speedKmh);

  double lastRankTime_ = -1.0;
  double lastCrashTime_ = -10.0;
  float stuckFor_ = 0.f;
  float offRoadFor_ = 0.f;
  float noProgressFor_ = 0.f;
  int lastPointNum_ = 0;
  float crawlFor_ = 0.f;    // seconds since crawlFrom_ was taken
  int crawlFrom_ = 0;       // pointNum then
  bool roadMarked_ = true;  // the scene marks its road surface
  glm::vec3 zoneEnd_{0.f}, zoneAxis_{0.f, 0.f, 1.f};
  bool zoneBraking_ = false;
  float followGas_ = 1.f;  // gas share left when closing on a racer straight ahead
};

}  // namespace game
