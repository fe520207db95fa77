/*
 * Runs a race whose only entry in cars and activeCars is the player, so the rank is fixed at 1 and
 * the stars at 3. GameStart places and registers the car, LoadMaps attaches the camera and fills
 * the HUD, GameRacing replaces the race HUD with the choice of controls, and GameOver settles the
 * result and loads the garage. LoadMaps shows cars.size(), so GameStart has to run before it.
 */
#include "game/race/modes/GC_Guide.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/PlayerManager.h"
#include "game/race/GamePlay.h"
#include "game/race/RaceGuide.h"
#include "game/race/RaceHud.h"
#include "game/race/ai/VPC_AICarController.h"
#include "game/race/track/AIWaypointsContainer.h"
#include "game/race/track/Level.h"
#include "game/race/track/RankWaypointsContainer.h"
#include "game/shell/GameMgr.h"
#include "game/shell/PoolManager.h"
#include "vehicle/camera/VPC_Camera.h"
#include "vehicle/car/VPC_CarControllerV3.h"

namespace game {

GC_Guide::GC_Guide(engine::World& world, Map& map, Level& level) : GameControll(world, map, level) {
  Hud().ShowLapText();
  Hud().DestroySomeThing();
}

void GC_Guide::GameStart(const std::vector<engine::Ref<AIWaypointsContainer>>& points,
                         const std::array<engine::Ref<engine::Transform>, 8>&) {
  PlayerAiWay = points.empty() ? engine::Ref<AIWaypointsContainer>() : points[0];
  cars.clear();
  activeCars.clear();
  engine::Transform* at = level_.playerSpawnPoint.get();
  // The fallback is slot 7 of the level, the same slot Level::FindParts gives the player. The
  // spawn array passed in is not used.
  if (!at) at = level_.aiSpawnPoint[7].get();
  SetUpPlayer(at);
  VPC_AICarController* racer = playerAICarControll.get();
  // Without a racer the method stops here, with both car lists already emptied and rankTemp left
  // as it was.
  if (!racer) return;
  racer->waypointsContainer = PlayerAiWay;
  racer->currentRankWaypoint = level_.currentRankWayPoint;
  racer->lapCount = lapCount();
  if (GamePlay* play = Play(); play && play->rankWay)
    racer->SetRankWayPoint(*play->rankWay, level_.isForward, level_.startLap, level_.startRank,
                           level_.startRank, level_.currentRankWayPoint);
  cars.emplace_back(racer);
  activeCars.emplace_back(racer);
  if (auto* car = playerCarControll.get()) {
    // The controller is off while the body is non-kinematic, so gravity and contacts act on the
    // car before the controller drives it.
    car->SetEnabled(false);
    if (car->rigid) car->rigid->SetKinematic(false);
  }
  rankTemp = 1;
}

void GC_Guide::LoadMaps() {
  PoolManager::Instance(world_).InitAllPool();
  if (auto* cam = vehicle::VPC_Camera::Instance.get()) {
    cam->playerCar = playerCarControll;
    cam->GetPlayerCar();
  }
  fullTime = 0.f;
  Hud().ShowInfo(1, int(cars.size()), lapCount());
  Hud().SetFuelFill(0.f);
  Hud().InitInGuideScene();
}

void GC_Guide::GameRacing() {
  GameControll::GameRacing();
  Hud().HideRace();
  Guide().ShowSelectControll();
}

void GC_Guide::GameOver() {
  start = false;
  // millisecond is added unscaled, so it counts as a fraction of a second: 1 min, 12 s and 0.5
  // give 72.5.
  alltime = float(minute) * 60.f + float(second) + millisecond;
  CalcuCarsDisAndRank();
  CalculateStar(1);
  Settlement();
  HandToAI();
  Hud().HideRace();
  if (PlayerManager::Instance) PlayerManager::Instance->SetGuideEd(true);
  over = true;
  // The tutorial ends in the garage, not on the main menu.
  GameMgr::bp = BackPanel::Cars;
  world_.LoadScene("Garage");
}

void GC_Guide::CalculateStar(int) {
  star = 3;
}

}  // namespace game
