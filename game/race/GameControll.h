#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "game/data/GameMode.h"
#include "game/race/LapdateArgs.h"
#include "game/race/OverArgs.h"
#include "game/shell/RaceControl.h"

namespace engine {
class SceneObject;
class Transform;
class World;
}  // namespace engine
namespace vehicle {
class VPC_CarControllerV3;
}

namespace game {

struct AiCar;
class AIWaypointsContainer;
class EasyAISpawn;
class GamePlay;
class Level;
class Map;
class RaceGuide;
class RaceHud;
class RaceResults;
class VPC_AICarController;

// Runs one race from the loaded scene to the results: places the racers, starts them, keeps
// the race clock, ranks every racer, counts the player's laps, catches wrong-way driving, ends
// the race and settles it into an OverArgs. The modes derive from it; the nitro boosts are its
// operations too. A plain object, created by CreateControl and held by the run state.
class GameControll : public RaceControl {
 public:
  // The race's map and the scene's current layout; both must outlive the controller's use.
  GameControll(engine::World& world, Map& map, Level& level);
  ~GameControll() override;

  // The controller for the map's mode (the tutorial's in the tutorial scene); null for a mode
  // outside GameMode.
  static std::shared_ptr<GameControll> CreateControl(engine::World& world, bool guideScene,
                                                     GameMode gm, Map& map, Level& level);
  // The race controller of the run state, or null.
  static GameControll* Current();
  // `object` is the player's car of the current race.
  static bool IsPlayerCar(const engine::SceneObject& object);

  // ---- set-up, in this order, before the countdown
  virtual void GameStart(const std::vector<engine::Ref<AIWaypointsContainer>>& points,
                         const std::array<engine::Ref<engine::Transform>, 8>& aiSpawnPoint);
  void InitPlayer();
  virtual void LoadMaps();
  // ---- the race
  void GameRacing() override;
  virtual void GameOver();
  // Every second frame: the ranking pass, then the wrong-way check.
  virtual void RaceTick();
  // Settles the race into its result record (result()) and returns it.
  virtual OverArgs& Settlement();
  virtual void CalculateStar(int rank);
  void CalculateAndUpdateTime() override;
  // The same for a step of `dt` seconds (the per-step operations take the step's length).
  void CalculateAndUpdateTime(float dt);
  // Each whole second of the race clock, before the minute rolls over.
  virtual void OnSecond() {}

  void CalcuCarsDisAndRank();
  void UpdateRankAndLapView();
  void CheckDir();
  void CheckDir(float dt);
  void PassCurrentMap();
  void ShowOverPanel(const OverArgs& oa);

  // ---- nitro
  void UseFullInGame();                 // the tank boost
  void UseFullInGame(bool showGetNos);  // a bottle
  void UseFullInGuide() {}
  void AddFull(int ft);
  void PlayerUseFull() override;
  void PlayerUseFull(float dt);
  void AiNos() override;
  void AiNos(float dt);

  enum class Banner { Lap2, Lap3, Finish };

  // A crash of the player's car in the lap being driven.
  void OnPlayerCrash() { ++collisionNum; }
  const OverArgs& result() const { return result_; }
  bool settled() const { return over; }
  Map& map() const { return map_; }
  Level& level() const { return level_; }
  engine::World& world() const { return world_; }
  int lapCount() const;

  // ---- state
  bool over = false;
  int star = 0;
  int minute = 0, second = 0;
  float millisecond = 0.f;
  float alltime = 0.f;
  float txtUpdateTimer = 0.f;
  bool isForward = true;
  int currentMapid = 0;
  int rankTemp = 0;
  int lapTemp = 0;
  std::vector<LapdateArgs> lapdates;
  int useNosNum = 0;
  int collisionNum = 0;
  engine::Ref<vehicle::VPC_CarControllerV3> playerCarControll;
  engine::Ref<VPC_AICarController> playerAICarControll;
  engine::Ref<AIWaypointsContainer> PlayerAiWay;
  // The street traffic and police, launched at GameRacing on a map that has them.
  engine::Ref<EasyAISpawn> spawner;
  std::vector<engine::Ref<VPC_AICarController>> cars;
  std::vector<engine::Ref<VPC_AICarController>> activeCars;
  bool fireactive = false, cratelap2 = false, cratelap3 = false, cratefinsih = false;
  float checkDirTime = 0.f, nixingTimer = 0.f;
  bool nixing = false;
  std::array<const char*, 2> rank_UpMusicName{"voice/voice_yeah", "voice/voice_wow"};
  std::array<const char*, 3> rank_DownMusicName{"voice/voice_hey", "voice/voice_ola",
                                                "voice/voice_uoh"};
  float lastPlyaAuidoTime = -1000.f;
  std::string m = ":", mm = "00", mmm = "000";
  // ---- nitro state
  bool useFull = false;
  float useFullTime = 0.f;
  bool usefulltime = false, usenostime = false;
  float fullTime = 0.f;
  float nosTime = 0.f;
  int decliningrate = 0;
  float cameraMaxFov = 60.f;
  float probability0 = 35.f, probability1 = 35.f, probability2 = 35.f;
  std::array<const char*, 2> small_NosMusicName{"voice/voice_yaho", "voice/perfect"};
  std::array<const char*, 3> big_NosMusicName{"voice/voice_yaho", "voice/voice_yahaho",
                                              "voice/gogogo"};
  glm::vec3 temp2{0.f};
  float t = 0.f;
  bool imgfullGLactive = true;
  float tempFulltime = 0.f;

 protected:
  RaceHud& Hud() const;
  RaceResults& Results() const;
  RaceGuide& Guide() const;
  GamePlay* Play() const;
  // A racer's car from a template (a car without its own driving parts gets the standard
  // chassis), with its racer component; null when the template is missing.
  engine::SceneObject* SpawnCar(const std::string& templateName, const std::string& carname,
                                engine::Transform* at, const char* tag);
  void SetUpPlayer(engine::Transform* at);
  void RivalBrakes(VPC_AICarController& racer, const AiCar& record);
  void PreloadSounds();
  // The banner under the start line (GamePlay's template of that kind).
  virtual void PlaceBanner(Banner banner);
  void HandToAI();
  // The result record with one blank line per racer and every field but the lines settled.
  OverArgs& SettlementHead();
  // After the results banner: the camera's finish view, then the results' Next.
  engine::Sequence OverPanelLater();
  void EndBoost();
  void Shake(float dt);

  engine::World& world_;
  Map& map_;
  Level& level_;
  OverArgs result_;
  engine::Sequence overPanel_;  // made at set-up, started at the finish
  bool ending_ = false;  // GameOver is under way (its own ranking pass must not end it again)
  double lastCheckDirAt_ = -1.0;  // game time of the last wrong-way check
};

}  // namespace game
