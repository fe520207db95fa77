#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class SceneObject;
class Transform;
class World;
}  // namespace engine

namespace game {

class AI_Traffic;
class Level;
class TrafficWaysCotainer;
class VPC_AICarController;

// The street traffic and the police of one race: a pool of traffic cars put on the lanes
// where the camera does not see them, and a police car sent after a player who drives too
// fast, who closes in and holds the tail (PolicePursuit). Inactive until Launch. Its object
// holds "Siren" (an audio source), louder the closer the police.
// Authored settings: "AICars" (traffic car templates), "PoliceCar" (a racer's template),
// "maxBusNum", "maxPoliceCar".
class EasyAISpawn : public engine::Component {
 public:
  static constexpr int kMaxBus = 6;
  static constexpr float kSpawnEvery = 6.f;      // seconds between traffic spawns
  static constexpr int kMaxPerSpawn = 5;         // traffic cars placed by one spawn at most
  static constexpr float kPoliceLostAt = 250.f;  // metres behind its target ...
  static constexpr float kPoliceLostFor = 5.f;   // ... for this long: the police car gives up
  static constexpr float kPoliceAhead = 3.f;     // metres ahead of its start point
  static constexpr float kLeftBehind = 150.f;    // metres behind the player: a traffic car
                                                 // out of view there goes back to the pool

  static engine::Ref<EasyAISpawn> Instacne;

  std::vector<std::string> AICars;
  std::string PoliceCar = "PoliceCar";
  engine::Ref<engine::AudioSource> policeAudio;
  engine::Ref<engine::SceneObject> daoju;
  int maxBusNum = 2;
  int maxPoliceCar = 2;
  std::vector<engine::Ref<TrafficWaysCotainer>> Z_twc, F_twc;
  int currentActiveBusNum = 0, currentActivePoliceNum = 0;
  std::vector<engine::Ref<AI_Traffic>> easyAis_noActive, easyAis_Active;
  engine::Ref<VPC_AICarController> playerAICarControll;
  unsigned lm = 0;
  float timer = 0.f;
  std::vector<engine::Ref<engine::Transform>> temp;
  std::vector<engine::Ref<VPC_AICarController>> polices;
  float hideDaojuTime = 5.f;

  // The layer of every car (racers, traffic, police); named "Car" in the world's table.
  static int CarLayer(engine::World& world);
  // Puts a car's object and its subtree on the car layer.
  static void MarkCar(engine::SceneObject& car);
  // A spawner for `level` from the "EasyAISpawn" template: the lanes of its "TrafficWays/Z"
  // (driven in order) and "TrafficWays/F" (in reverse), its "Obstacles" as the street props.
  // Null when the template is missing.
  static EasyAISpawn* Create(engine::World& world, Level& level);

  void Launch(VPC_AICarController* player, int maxBusNum, int maxPoliceNum);
  bool launched() const { return launched_; }
  void SpawnEasyCar(const engine::Transform& camera, int playCurrentPoint);
  // Places a pooled car (the pool grows by one car when empty, up to kMaxBus cars in all).
  AI_Traffic* GetCar(engine::Transform& point);
  // Back into the pool; a car that is not out is left alone.
  void HideCar(AI_Traffic& car);
  // Traffic cars (not crashed) the player has left more than kLeftBehind behind, out of the
  // camera's view, go back to the pool, so the next spawns meet the player again.
  void RecycleLeftBehind(const engine::Transform& camera, const VPC_AICarController& player);
  VPC_AICarController* SpawnPoliceCar(VPC_AICarController& target);
  // A police car after the player now, as when the player drives too fast: none while as many
  // as allowed are out, or when no point behind the player is free.
  VPC_AICarController* SendPolice();
  void HideCar(VPC_AICarController& police);
  void HideDaoJu(engine::SceneObject& dj);
  void GameOver();
  // Every traffic car made so far (in the pool or out).
  int carsMade() const { return int(made_.size()); }

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  AI_Traffic* MakeCar(const std::string& templateName);
  void Police(float dt);
  const engine::Transform* CameraTransform() const;

  bool launched_ = false;
  std::vector<engine::Ref<AI_Traffic>> made_;
  std::vector<float> lostFor_;  // per entry of polices
  float sirenVolume_ = 1.f;     // as authored, at its loudest
  float topSpeed_ = 0.f;        // the player's, km/h, for the race's last log line
  int policeSent_ = 0;
};

}  // namespace game
