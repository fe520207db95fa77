/*
 * Runs one race from the grid to the results, as the common part of the game modes. GameStart
 * builds the field, InitPlayer sets the player's stats and tank, LoadMaps fills the HUD and camera
 * from both, and GameRacing releases the cars, so they depend on that order. While racing,
 * separate ticks drive the clock, the ranking and the nitro. A lap change found by the ranking
 * leads to GameOver, which settles the result into result_ and shows it. The list cars holds the
 * rivals first and the player last.
 */
#include "game/race/GameControll.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ServiceOr.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "game/data/AiCar.h"
#include "game/data/Car.h"
#include "game/data/CarManager.h"
#include "game/data/Episode.h"
#include "game/data/Map.h"
#include "game/data/MapManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/SetManager.h"
#include "game/race/GamePlay.h"
#include "game/race/NullRaceGuide.h"
#include "game/race/NullRaceHud.h"
#include "game/race/NullRaceResults.h"
#include "game/race/PlayShare.h"
#include "game/race/ai/VPC_AICarController.h"
#include "game/race/modes/GC_Classics.h"
#include "game/race/modes/GC_Exam.h"
#include "game/race/modes/GC_Guide.h"
#include "game/race/modes/GC_LimitTime.h"
#include "game/race/modes/GC_WeedOut.h"
#include "game/race/track/AIWaypointsContainer.h"
#include "game/race/track/Level.h"
#include "game/race/track/RankWaypointsContainer.h"
#include "game/race/traffic/EasyAISpawn.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameMgr.h"
#include "game/shell/PoolManager.h"
#include "game/text_audio/SoundManager.h"
#include "game/text_audio/TextLuangerManager.h"
#include "vehicle/camera/VPC_Camera.h"
#include "vehicle/car/CarStats.h"
#include "vehicle/car/VPC_CarControllerV3.h"
#include "vehicle/car/VPC_WheelCollider.h"

namespace game {

namespace {

// The chassis a car template without its own driving parts races on.
constexpr const char* kStandardChassis = "ProvingCar";

void PlayClip(const char* clip) {
  if (auto* sound = SoundManager::Instance.get()) sound->PlayAudio(clip);
}
void PlayUninterrupted(const char* clip) {
  if (auto* sound = SoundManager::Instance.get()) sound->PlayAudioUninterrupted(clip);
}

// The chassis wears the sheet car's factory paint.
void Paint(engine::SceneObject& car, const std::string& carname) {
  auto* assets = car.world().Service<engine::RenderAssets>();
  engine::SceneObject* body = car.FindChild("Body");
  auto* renderer = body ? body->GetComponent<engine::MeshRenderer>() : nullptr;
  if (!assets || !renderer || carname.empty()) return;
  // The colour comes from the material named after the car, with "_Body" added. If that material
  // or its emission colour is absent, the chassis keeps its own colour.
  auto paint = assets->LoadMaterial(carname + "_Body");
  if (!paint || !paint->HasProperty("_EmissionColor")) return;
  if (engine::Material* own = renderer->material())
    own->SetColor("_DiffuseColor", paint->GetColor("_EmissionColor"));
}

// 1.2 s after the result: the camera tours the car, the results offer Next.
void Place(engine::SceneObject& car, engine::Transform* at) {
  if (!at) return;
  car.transform().SetPositionAndRotation(at->position(), at->rotation());
}

}  // namespace

GameControll::GameControll(engine::World& world, Map& map, Level& level)
    : world_(world), map_(map), level_(level) {
  currentMapid = map.Id();
  isForward = level.isForward;
  imgfullGLactive = true;
  // Percent chances used by AiNos: an exam map makes rivals boost twice as readily, 70 against 35.
  float p = map.isexam ? 70.f : 35.f;
  probability0 = probability1 = probability2 = p;
}

GameControll::~GameControll() = default;

// A guide scene takes precedence over gm. For the other modes the guide is switched off before the
// control is made. A value outside the four cases gives null, so the caller has to check the
// result.
std::shared_ptr<GameControll> GameControll::CreateControl(engine::World& world, bool guideScene,
                                                          GameMode gm, Map& map, Level& level) {
  if (guideScene) return std::make_shared<GC_Guide>(world, map, level);
  engine::ServiceOr<RaceGuide, NullRaceGuide>(world).Disable();
  switch (gm) {
    case GameMode::Classics:
      return std::make_shared<GC_Classics>(world, map, level);
    case GameMode::LimitTime:
      return std::make_shared<GC_LimitTime>(world, map, level);
    case GameMode::WeedOut:
      return std::make_shared<GC_WeedOut>(world, map, level);
    case GameMode::Exam:
      return std::make_shared<GC_Exam>(world, map, level);
  }
  return nullptr;
}

// Null without a GameMgr, before a control is set, or when the control held there is not a
// GameControll.
GameControll* GameControll::Current() {
  if (!GameMgr::Instance) return nullptr;
  return dynamic_cast<GameControll*>(GameMgr::Instance->gameControll.get());
}

// Compares by address and then by parentage, so a child object of the car, such as a part that was
// hit, counts as the player. The answer is false until SetUpPlayer has stored the car.
bool GameControll::IsPlayerCar(const engine::SceneObject& object) {
  GameControll* gc = Current();
  auto* car = gc ? gc->playerCarControll.get() : nullptr;
  return car && (&object == &car->sceneObject() || object.IsChildOf(car->sceneObject()));
}

// Looked up on each call and falling back to the null object, so callers use the reference without
// a check even in a scene that has no HUD.
RaceHud& GameControll::Hud() const {
  return engine::ServiceOr<RaceHud, NullRaceHud>(world_);
}
RaceResults& GameControll::Results() const {
  return engine::ServiceOr<RaceResults, NullRaceResults>(world_);
}
RaceGuide& GameControll::Guide() const {
  return engine::ServiceOr<RaceGuide, NullRaceGuide>(world_);
}
GamePlay* GameControll::Play() const {
  return GamePlay::Instance.get();
}

// A map with lap 0 or less still races one lap. The banner choice in UpdateRankAndLapView reads
// map_.lap directly instead.
int GameControll::lapCount() const {
  return std::max(1, map_.lap);
}

engine::SceneObject* GameControll::SpawnCar(const std::string& templateName,
                                            const std::string& carname, engine::Transform* at,
                                            const char* tag) {
  engine::SceneObject* car = world_.Instantiate(templateName);
  // A template without a car controller is only a shell that cannot drive. It is removed at once
  // and the standard chassis takes its place, painted to resemble the intended car.
  if (car && !car->GetComponent<vehicle::VPC_CarControllerV3>()) {
    world_.DestroyImmediate(*car);
    car = world_.Instantiate(kStandardChassis);
    if (car) Paint(*car, carname);
  }
  if (!car) {
    engine::Log::Error("race: cannot build the car \"{}\" (template \"{}\")", carname,
                       templateName);
    return nullptr;
  }
  car->SetName(carname.empty() ? templateName : carname);
  car->SetTag(tag);
  Place(*car, at);
  // Every car leaves here with a VPC_AICarController, the player's included; GameStart and
  // SetUpPlayer rely on this and use the component without a null check.
  if (!car->GetComponent<VPC_AICarController>()) car->AddComponent<VPC_AICarController>();
  return car;
}

// ---- set-up

void GameControll::GameStart(const std::vector<engine::Ref<AIWaypointsContainer>>& points,
                             const std::array<engine::Ref<engine::Transform>, 8>& aiSpawnPoint) {
  // 1.
  PoolManager::Instance(world_).InitAllPool();
  PoolManager::Instance(world_).PrewarmAllPool();
  PreloadSounds();
  // One more than the laps to be driven: a 3-lap race reserves 4 records. The same figure goes to
  // result_.MakeRoom further down.
  const std::size_t laps = std::size_t(lapCount()) + 1;
  lapdates.reserve(laps);  // a lap's record grows nothing
  if (auto* player = PlayerManager::Instance) player->SetPlayNum(player->PlayNum() + 1);
  // 2.
  PlayerAiWay = points.empty() ? engine::Ref<AIWaypointsContainer>() : points[0];
  cars.clear();
  activeCars.clear();
  // 3. One name per rival, dropped at random from the name list.
  std::vector<std::string> names = TextLuangerManager::aiRacerName;
  // At most 7 rivals, because the grid has 8 slots and the last one, index 7, is the player's.
  std::size_t rivals = std::min<std::size_t>(map_.aiCars.size(), 7);
  // Works on a copy, so the shared name list stays whole. With 20 names and 5 rivals, 15 are
  // erased and the survivors keep their order; a list that is too short is left alone and the loop
  // below makes up names such as "Racer 6".
  while (names.size() > rivals)
    names.erase(names.begin() + world_.random().Int(0, int(names.size()) - 1));
  // 4. The rivals on the grid.
  for (std::size_t i = 0; i < rivals; ++i) {
    const AiCar& record = map_.aiCars[i];
    std::string templateName = record.carname;
    // The context may map the sheet's car name to a template; without a mapping the car name
    // itself serves as the template name.
    if (auto* context = GameContext::gameContext.get())
      if (auto name = context->GetAICarByName(record.carname)) templateName = *name;
    engine::SceneObject* car = SpawnCar(templateName, record.carname, aiSpawnPoint[i].get(), "AI");
    // A rival that cannot be built leaves its grid slot empty, and the race goes on with a smaller
    // field.
    if (!car) continue;
    auto* racer = car->GetComponent<VPC_AICarController>();
    if (!points.empty())
      racer->waypointsContainer =
          points[std::size_t(world_.random().Int(0, int(points.size()) - 1))];
    racer->isRaycast = world_.random().Int(0, 9) > 2;
    std::string name = i < names.size() ? names[i] : "Racer " + std::to_string(i + 1);
    racer->SetAiInfo(name, record.carname, record.cl, record.maxspeed, record.acc);
    RivalBrakes(*racer, record);
    cars.emplace_back(racer);
  }
  // 5. The player's car on the last slot.
  level_.playerSpawnPoint = aiSpawnPoint[7];
  SetUpPlayer(aiSpawnPoint[7].get());
  if (auto* racer = playerAICarControll.get()) {
    // The player's racer gets a driving line too, since HandToAI lets it drive the car after the
    // finish.
    racer->waypointsContainer = PlayerAiWay;
    racer->currentRankWaypoint = level_.currentRankWayPoint;
  }
  for (const auto& p : points)
    if (auto* path = p.get())
      path->target = playerCarControll ? &playerCarControll->transform() : nullptr;
  // 6. Everyone held on the grid.
  for (const auto& ref : cars)
    if (auto* car = ref->carController.get()) {
      car->Run(false);
      car->SetEnabled(false);
    }
  // The player joins only now, so the loop above touched rivals alone. From here cars.size() is
  // the whole field, for example 7 rivals and the player make 8, and the result's room, the ranks
  // and the HUD count on that.
  if (auto* racer = playerAICarControll.get()) {
    cars.emplace_back(racer);
    if (auto* car = playerCarControll.get()) {
      car->Run(false);
      car->SetEnabled(false);
      if (car->rigid) car->rigid->SetKinematic(false);
    }
  }
  result_.MakeRoom(cars.size(), laps);
  overPanel_ = OverPanelLater();  // its frame made now, not on the finish frame
  // 7. The ranking state of every racer.
  GamePlay* play = Play();
  RankWaypointsContainer* line = play ? play->rankWay.get() : nullptr;
  for (const auto& ref : cars) {
    VPC_AICarController* racer = ref.get();
    activeCars.push_back(ref);
    racer->lapCount = lapCount();
    // Assigned after the list is complete, so each racer is given the entire field, itself
    // included.
    racer->rivals = cars;
    if (line)
      racer->SetRankWayPoint(*line, level_.isForward, level_.startLap, level_.startRank,
                             level_.startRank, level_.currentRankWayPoint);
    else
      racer->SetEnabled(false);
    // An AI line shorter than the ranking line starts at its waypoint nearest ahead.
    auto* path = racer->waypointsContainer.get();
    if (path && racer->nextWaypoint >= int(path->waypoints.size()))
      racer->nextWaypoint = racer->NearestWaypointAhead();
  }
  // 8.
  rankTemp = int(activeCars.size());
  // rankTemp was just set to last place, so this first ranking reports a rank change only if the
  // player is ranked elsewhere.
  CalcuCarsDisAndRank();
}

// Every clip the race may play, loaded with the scene: a clip's first play would otherwise
// read and decode it in the middle of the race.
void GameControll::PreloadSounds() {
  SoundManager* sound = SoundManager::Instance.get();
  if (!sound) return;
  for (const char* clip : rank_UpMusicName) sound->Preload(clip);
  for (const char* clip : rank_DownMusicName) sound->Preload(clip);
  for (const char* clip : small_NosMusicName) sound->Preload(clip);
  for (const char* clip : big_NosMusicName) sound->Preload(clip);
  for (const char* clip : {"smallnos", "bignos", "eat", "racerout", "timeout", "wrong"})
    sound->Preload(clip);
}

// The rival sheet gives a rival's top speed and pull, not its brakes: a fast rival on the
// template's brake overshoots every bend. It brakes like its car model fully upgraded, in
// proportion to its top speed.
void GameControll::RivalBrakes(VPC_AICarController& racer, const AiCar& record) {
  auto* car = racer.carController.get();
  CarManager* garage = CarManager::Instance;
  if (!car || !garage) return;
  for (const auto& model : garage->cars) {
    // The first model with the rival's name decides. A model without a positive top speed is
    // passed over, which also keeps the division below from dividing by zero.
    if (!model || model->carname != record.carname || model->MaxSpeed() <= 0.f) continue;
    // With a model brake of 3000 and top speed of 200, a rival limited to 150 gets 3000 * 0.75 =
    // 2250. One faster than the model is held at the full 3000.
    float brake = model->MaxBrake() * std::min(1.f, record.maxspeed / model->MaxSpeed());
    // The initial value is written along with the current one so the two agree; a zero result
    // leaves the template's brake in place.
    if (brake > 0.f) car->brakeTorque = car->initialBrakeTorque = brake;
    return;
  }
}

void GameControll::SetUpPlayer(engine::Transform* at) {
  CarManager* garage = CarManager::Instance;
  Car* car = garage ? garage->currentCar : nullptr;
  // Stays the choice when there is no current car or its ID lies outside the template list.
  std::string templateName = kStandardChassis;
  if (car) {
    auto* context = GameContext::gameContext.get();
    if (context && car->ID() >= 0 && car->ID() < int(context->carTemplates.size()))
      templateName = context->carTemplates[std::size_t(car->ID())];
  }
  engine::SceneObject* obj = SpawnCar(templateName, car ? car->carname : "", at, "Player");
  if (!obj) return;
  playerCarControll = obj->GetComponent<vehicle::VPC_CarControllerV3>();
  auto* racer = obj->GetComponent<VPC_AICarController>();
  playerAICarControll = racer;
  racer->isPlayer = true;
  // The racer and lapTemp start from the same lap, so the first ranking does not mistake the
  // starting value for a completed lap.
  racer->lap = level_.startLap;
  lapTemp = level_.startLap;
  if (car)
    racer->SetAiInfo("You", car->carname, car->carRate, car->CurrentMaxSpeed(), car->CurrentAcc());
  else
    racer->SetAiInfo("You", obj->name(), CarLevel::C, playerCarControll->maxspeed,
                     playerCarControll->engineTorque);
  if (auto* share = obj->GetComponent<PlayShare>())
    if (GamePlay* play = Play(); play && !play->cm.empty())
      if (auto* assets = world_.Service<engine::RenderAssets>())
        share->SetCubeMap(assets->LoadCubeMap(play->cm));
}

void GameControll::InitPlayer() {
  start = false;
  useFull = false;
  decliningrate = 0;
  auto* car = playerCarControll.get();
  if (!car) return;
  CarManager* garage = CarManager::Instance;
  Car* sheet = garage ? garage->currentCar : nullptr;
  // The car's stats (current upgrade levels, or all at the top with the booster), and the
  // tank doubled by the double-nitro booster.
  const GameConfig* config =
      GameContext::gameContext ? &GameContext::gameContext->gameConfig : nullptr;
  // The factor applies to the tank only: a tank of 10 becomes 20, while the other stats are
  // untouched.
  float factor = config && config->doubleNosTime ? 2.f : 1.f;
  if (sheet) {
    bool top = config && config->carPropertyToMax;
    vehicle::CarStats stats;
    stats.brakeTorque = top ? sheet->MaxBrake() : sheet->CurrentBrake();
    stats.nitroTank = factor * (top ? sheet->MaxFuel() : sheet->CurrentFuel());
    stats.engineTorque = top ? sheet->MaxAcc() : sheet->CurrentAcc();
    stats.maxSpeed = top ? sheet->MaxSpeed() : sheet->CurrentMaxSpeed();
    car->ApplyStats(stats);
  } else if (factor > 1.f) {
    // With no sheet car the chassis's own tank is scaled in place, so each further call would
    // double it again.
    car->initialFuel *= factor;
  }
  // EndBoost goes back to this value, so it must be taken after the stats are applied and while no
  // boost is adding to the engine's limit.
  car->initialMaxEngingeRPM = car->maxEngineRPM;
  car->gasInput = 1.f;
  imgfullGLactive = true;
  // The tank starts full. Its unit is seconds of the small boost, which drains one unit a second.
  fullTime = car->initialFuel;
  Hud().ShowColorAAni(true);
}

void GameControll::LoadMaps() {
  RaceHud& hud = Hud();
  int nos = PlayerManager::Instance ? PlayerManager::Instance->Nos() : 0;
  hud.SetNosText("X" + std::to_string(nos));
  hud.ShowInfo(1, int(cars.size()), map_.lap);
  if (auto* cam = vehicle::VPC_Camera::Instance.get()) {
    cam->playerCar = playerCarControll;
    cam->GetPlayerCar();
    // The camera is set up here but held still until GameRacing enables it.
    cam->SetEnabled(false);
    cam->InitCameraType(SetManager::Instance ? SetManager::Instance->CameraType() : 0);
  }
  auto* car = playerCarControll.get();
  // The fill is a share of the tank from 0 to 1; a missing car or an empty tank size shows 0
  // rather than dividing by zero.
  hud.SetFuelFill(car && car->initialFuel > 0.f ? fullTime / car->initialFuel : 0.f);
  hud.InitInGameScene();
}

void GameControll::GameRacing() {
  auto* cam = vehicle::VPC_Camera::Instance.get();
  if (cam && cam->cam) cam->cam->SetEnabled(true);
  for (const auto& ref : cars) {
    VPC_AICarController* racer = ref.get();
    if (!racer) continue;
    racer->SetEnabled(true);
    racer->starttime = true;
    if (auto* car = racer->carController.get()) {
      car->SetEnabled(true);
      car->Run(true);
    }
  }
  // The loop above enabled every racer, so this has to follow it: the player steers until HandToAI
  // turns the automatic driver back on.
  if (auto* racer = playerAICarControll.get()) racer->SetEnabled(false);
  if (auto* car = playerCarControll.get())
    if (car->rigid) car->rigid->SetKinematic(false);
  Hud().ShowRacePanel();
  if (auto* racer = playerAICarControll.get()) Hud().SetRank(racer->rank);
  if (cam) cam->SetEnabled(true);
  // An existing spawner is kept, so a second call does not add more traffic. The racing cars are
  // marked before the traffic is launched.
  if (!spawner && (map_.busNum > 0 || map_.copNum > 0))
    if (EasyAISpawn* traffic = EasyAISpawn::Create(world_, level_)) {
      for (const auto& ref : cars)
        if (auto* racer = ref.get()) EasyAISpawn::MarkCar(racer->sceneObject());
      traffic->Launch(playerAICarControll.get(), map_.busNum, map_.copNum);
      spawner = traffic;
    }
}

// ---- clock, ranking, laps

void GameControll::CalculateAndUpdateTime() {
  CalculateAndUpdateTime(world_.time().deltaTime());
}

void GameControll::CalculateAndUpdateTime(float dt) {
  // Despite its name, millisecond is the fraction of the current second. At 0.75, a step of 0.5
  // gives 1.25, which carries one second and leaves 0.25.
  millisecond += dt;
  if (millisecond >= 1.f) {
    millisecond -= 1.f;
    ++second;
    // Called before the carry into minutes, so at the turn of a minute OnSecond sees second at 60
    // and the old minute.
    OnSecond();
    if (second >= 60) {
      ++minute;
      second = 0;
    }
  }
  txtUpdateTimer += dt;
  // The clock text is refreshed about ten times a second instead of on each call. The fraction is
  // passed as hundredths, so 0.25 becomes 25, and the speed is scaled by 1.5 for display.
  if (txtUpdateTimer > 0.1f) {
    txtUpdateTimer = 0.f;
    float speed = playerCarControll ? playerCarControll->CurrentSpeed * 1.5f : 0.f;
    Hud().SetClock(minute, second, int(millisecond * 100.f), int(speed));
  }
}

void GameControll::RaceTick() {
  // Once the result is settled, ranks and laps stay as they were at the finish.
  if (over) return;
  CalcuCarsDisAndRank();
  CheckDir();
}

void GameControll::CalcuCarsDisAndRank() {
  // Two passes in either direction: the distances of the whole field are brought up to date before
  // the first rank is worked out, so a rank is not judged from a mix of new and old distances.
  if (isForward) {
    for (const auto& r : activeCars)
      if (auto* racer = r.get()) racer->CalculateForwardDis();
    for (const auto& r : activeCars)
      if (auto* racer = r.get()) racer->CalculateRankForward(activeCars);
  } else {
    for (const auto& r : activeCars)
      if (auto* racer = r.get()) racer->CalculateBackDis();
    for (const auto& r : activeCars)
      if (auto* racer = r.get()) racer->CalculateRankBack(activeCars);
  }
  UpdateRankAndLapView();
}

void GameControll::UpdateRankAndLapView() {
  VPC_AICarController* player = playerAICarControll.get();
  if (!player) return;
  RaceHud& hud = Hud();
  // 1. Rank change, with a voice now and then.
  if (player->rank != rankTemp) {
    float now = float(world_.time().time());
    if (now - lastPlyaAuidoTime > 3.f) {
      // The time is taken even if the draw below stays silent, so a run of quick overtakes gets
      // one chance of a voice in 3 s. A smaller rank is better: going from 3 to 2 plays an "up"
      // clip.
      lastPlyaAuidoTime = now;
      if (world_.random().Int(0, 9) >= 3) {
        if (player->rank < rankTemp)
          PlayUninterrupted(rank_UpMusicName[std::size_t(world_.random().Int(0, 1))]);
        else
          PlayUninterrupted(rank_DownMusicName[std::size_t(world_.random().Int(0, 2))]);
      }
    }
    engine::Log::Info("race: rank {} -> {}", rankTemp, player->rank);
    rankTemp = player->rank;
    hud.SetRank(rankTemp);
    hud.ShowRankChange(rankTemp);
  }
  // 2. Lap change.
  if (player->lap != lapTemp) {
    // Describes the lap just ended. Laps count from 0, so leaving lap 0 for lap 1 stores record 1,
    // and the HUD then shows lap 2.
    LapdateArgs record{lapTemp + 1, time, useNosNum, collisionNum};
    // Moved on before GameOver is reached, because GameOver ranks the field again and comes back
    // into this method; with the old value the same lap would be recorded twice.
    lapTemp = player->lap;
    // Arriving at lap 0 completes nothing, so the record is dropped and the lap's counters run on.
    if (lapTemp == 0) return;
    useNosNum = 0;
    collisionNum = 0;
    time = 0.f;
    lapdates.push_back(record);
    engine::Log::Info("race: lap {} in {:.2f} s", record.lap, record.time);
    hud.SetLap(lapTemp + 1);
    if (lapTemp >= lapCount()) {
      GameOver();
      return;
    }
  }
  // 3. The banners at showEndPos: the next lap's, or the finish.
  int laps = map_.lap;
  int k = player->lap;
  if (laps == 1 && !fireactive && player->nextRankWaypoint == level_.showEndPos) {
    fireactive = true;
    if (auto* fire = level_.fireStartPos.get()) fire->SetActive(true);
  }
  if (player->nextRankWaypoint != level_.showEndPos) return;
  bool* flag = nullptr;
  Banner banner = Banner::Finish;
  // Each banner announces what comes at the end of the current lap. A 3-lap race places Lap2 on
  // lap 0, Lap3 on lap 1 and Finish on lap 2; a 2-lap race places Lap2 and then Finish; a single
  // lap has Finish only. Beyond three laps no banner is chosen.
  if ((laps == 2 || laps == 3) && k == 0) {
    flag = &cratelap2;
    banner = Banner::Lap2;
  } else if (laps == 3 && k == 1) {
    flag = &cratelap3;
    banner = Banner::Lap3;
  } else if (k == laps - 1 && laps >= 1 && laps <= 3) {
    flag = &cratefinsih;
  }
  // The player stays at this waypoint for many ticks, so the flag lets each banner be placed once.
  if (!flag || *flag) return;
  *flag = true;
  PlaceBanner(banner);
}

void GameControll::PlaceBanner(Banner banner) {
  GamePlay* play = Play();
  if (!play) return;
  play->CrateobjInGO(banner == Banner::Lap2   ? play->templatesLAP2
                     : banner == Banner::Lap3 ? play->templatesLAP3
                                              : play->templatesFINISH);
}

void GameControll::CheckDir() {
  // The check runs on every second frame, so its timers take the game time since the last
  // check, not one frame's time (which would make the two seconds four).
  double now = world_.time().time();
  // A negative lastCheckDirAt_ means there is no earlier check to measure from, so one frame's
  // time stands in.
  float dt = lastCheckDirAt_ >= 0.0 ? float(now - lastCheckDirAt_) : world_.time().deltaTime();
  lastCheckDirAt_ = now;
  CheckDir(dt);
}

void GameControll::CheckDir(float dt) {
  VPC_AICarController* player = playerAICarControll.get();
  auto* car = playerCarControll.get();
  if (!player || !car) return;
  glm::vec3 dir = player->currentDir;
  glm::vec3 fwd = car->transform().forward();
  // Without a usable track direction the angle stays 0, which counts as driving the right way.
  float angle = 0.f;
  if (glm::length(dir) > 1e-4f)
    angle = glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(dir), fwd), -1.f, 1.f)));
  // Sideways or spinning up to 130 degrees is tolerated. A single check within the limit clears
  // both timers and the warning, so the wrong way must be held without a break.
  if (angle <= 130.f) {
    checkDirTime = nixingTimer = 0.f;
    if (nixing) Hud().ShowNiXing(false);
    nixing = false;
    return;
  }
  // Two stages of about two seconds each. With checks 0.5 s apart, checkDirTime reaches 2.0 on the
  // fourth and the warning appears; nixingTimer starts in that same check and passes 2.0 four
  // checks later, when the car is put back.
  checkDirTime += dt;
  if (!nixing) {
    if (checkDirTime < 2.f) return;
    nixing = true;
    Hud().ShowNiXing(true);
    engine::Log::Info("race: wrong way");
    checkDirTime = 0.f;
  }
  nixingTimer += dt;
  if (nixingTimer > 2.f) {
    player->RestPos();
    engine::Log::Info("race: put back on the road the race's way");
    nixing = false;
    checkDirTime = nixingTimer = 0.f;
    Hud().ShowNiXing(false);
  }
}

// ---- the finish

void GameControll::HandToAI() {
  if (auto* car = playerCarControll.get()) car->AIController = true;
  if (auto* racer = playerAICarControll.get()) {
    // Reverses the switch-off made in GameRacing, so the car drives on by itself behind the
    // results.
    racer->SetEnabled(true);
    // The AI line's own waypoint ahead (its indices are not the ranking line's).
    racer->nextWaypoint = racer->NearestWaypointAhead();
  }
}

void GameControll::GameOver() {
  // Two flags are needed: ending_ stops the ranking call below from entering again through the lap
  // check, while over is set only when the result is complete.
  if (over || ending_) return;
  ending_ = true;
  start = false;
  if (auto* traffic = spawner.get()) traffic->GameOver();
  // Read before CalculateStar, so the difference shown is against the earlier best even if a new
  // one gets stored there. A best time of 0 means there is none yet.
  float besttime = map_.BestTime();
  // Must be set before Settlement, which uses it as the player's time: 1 minute, 23 seconds and
  // 0.5 make 83.5.
  alltime = float(minute) * 60.f + float(second) + millisecond;
  CalcuCarsDisAndRank();
  int rank = playerAICarControll ? playerAICarControll->rank : int(cars.size());
  CalculateStar(rank);
  HandToAI();
  Hud().HideRace();
  if (GamePlay* play = Play()) play->SetEnabled(false);
  // A reference to result_, so the award and times filled in below are part of what ShowOverPanel
  // receives.
  OverArgs& oa = Settlement();
  oa.SetInfo(besttime != 0.f, besttime, alltime - besttime, map_.first_price, map_.record);
  if (oa.star > 0) {
    // Stars 1 to 3 pick awards 0 to 2, and a higher count still takes the last. Without a star
    // there is no award and nothing is unlocked.
    oa.passAward = map_.award[std::size_t(std::clamp(oa.star - 1, 0, 2))];
    if (MapManager::Instance) MapManager::Instance->UnLockedNextEpisodeOrNextMap();
  }
  over = true;
  ShowOverPanel(result_);
}

OverArgs& GameControll::Settlement() {
  OverArgs& oa = SettlementHead();
  std::size_t p = 0;
  for (const auto& ref : cars) {
    const VPC_AICarController* racer = ref.get();
    if (!racer) continue;
    float timer = racer->isPlayer ? alltime : racer->alltime;
    // Rank 1 goes to slot 0. The clamp keeps an unset rank of 0 inside the table; if two racers
    // share a rank, the later one in cars overwrites the earlier.
    std::size_t slot = std::size_t(std::clamp(racer->rank, 1, int(cars.size())) - 1);
    oa.carsArgs[slot].Set(racer->rank, racer->racername, racer->cl, racer->carname, timer,
                          racer->isPlayer, racer->lap);
    if (racer->isPlayer) p = slot;
  }
  // Lines behind the player get 0.6 s for each slot index. With the player in slot 1, slot 2 gains
  // 1.2 s and slot 3 gains 1.8 s; those ahead keep their own times.
  for (std::size_t i = p + 1; i < oa.carsArgs.size(); ++i) {
    oa.carsArgs[i].timer += float(i) * 0.6f;
    oa.carsArgs[i].SetTime();
  }
  return oa;
}

OverArgs& GameControll::SettlementHead() {
  OverArgs& oa = result_;
  oa.carsArgs.resize(cars.size());  // the size made at load: no allocation
  // Clears each line first, so a slot that no racer claims shows blanks instead of earlier
  // contents.
  for (auto& line : oa.carsArgs) line.Set(0, {}, CarLevel::C, {}, 0.f, false, 0);
  oa.lapdates = lapdates;
  int episode = MapManager::Instance ? MapManager::Instance->GetCurrentMapInEpisode() : 0;
  oa.examname = 0;
  if (MapManager::Instance && episode >= 0 && episode < int(MapManager::Instance->Episodes.size()))
    oa.examname = MapManager::Instance->Episodes[std::size_t(episode)]->episode_name;
  oa.rewadMultiple = 1;
  if (auto* context = GameContext::gameContext.get())
    oa.rewadMultiple = context->gameConfig.rewadMultiple;
  oa.rank = playerAICarControll ? playerAICarControll->rank : 0;
  oa.star = star;
  oa.winorlose = star != 0;
  oa.currentmapid = map_.Id();
  oa.isExam = map_.isexam;
  // Only cleared here; GameOver fills in the award and the times after the table is built.
  oa.fristPassAward = oa.passAward = oa.record = 0;
  oa.hasBestTime = false;
  oa.besttime = oa.time = 0.f;
  return oa;
}

// The base awards nothing: star keeps the value it already has, and GameOver reads it through the
// settlement.
void GameControll::CalculateStar(int) {}

void GameControll::PassCurrentMap() {
  // An ordinary map stores the finishing time, so alltime must be set first. An exam stores no
  // time and unlocks by episode instead, except in the last one: of 5 episodes, ids 0 to 3 unlock
  // and 4 does not.
  if (!map_.isexam) {
    map_.SetBestTime(alltime);
    return;
  }
  MapManager* maps = MapManager::Instance;
  if (maps && map_.episodeid < int(maps->Episodes.size()) - 1)
    maps->UnLockedEpisode(map_.episodeid);
}

void GameControll::ShowOverPanel(const OverArgs& oa) {
  if (auto* car = playerCarControll.get())
    if (car->rigid) car->rigid->SetDrag(0.05f);
  Results().ShowSuccess(oa, oa.winorlose);
  // The sequence prepared in GameStart is moved away on the next line, so a further showing has to
  // make a new one.
  if (!overPanel_.valid()) overPanel_ = OverPanelLater();
  if (GamePlay* play = Play()) play->StartSequence("ShowOverPanel", std::move(overPanel_));
}

engine::Sequence GameControll::OverPanelLater() {
  co_await engine::Wait(1.2);
  // Looked up after the wait, so a camera that has gone in the meantime is simply skipped.
  if (auto* cam = vehicle::VPC_Camera::Instance.get()) cam->AutoChange();
  Results().ShowNext();
}

// ---- nitro

void GameControll::UseFullInGame() {
  auto* car = playerCarControll.get();
  // The small boost needs at least one unit in the tank, the level around which PlayerUseFull
  // lights the glow again.
  if (!car || fullTime < 1.f) return;
  if (imgfullGLactive) {
    imgfullGLactive = false;
    Hud().ShowColorAAni(false);
  }
  // A nonzero decliningrate means a boost is running. Stopping here keeps the increases below from
  // being added twice.
  if (decliningrate != 0) return;
  if (world_.random().Int(0, 9) > 2)
    PlayUninterrupted(small_NosMusicName[std::size_t(world_.random().Int(0, 1))]);
  useFull = usefulltime = true;
  if (auto* nos = car->NOSSound.get()) {
    nos->SetVolume(SetManager::Instance ? SetManager::Instance->SoundVolume() : 1.f);
    nos->Play();
  }
  if (auto* flame = car->Flame1.get()) flame->SetActive(true);
  decliningrate = 1;
  car->maxspeed += 20.f;
  car->maxEngineRPM += 1000.f;
  car->engineTorque += 3000.f;
  cameraMaxFov = 75.f;
  if (auto* cam = vehicle::VPC_Camera::Instance.get()) cam->speedf = 100;
  PlayClip("smallnos");
}

void GameControll::UseFullInGame(bool showGetNos) {
  auto* car = playerCarControll.get();
  PlayerManager* player = PlayerManager::Instance;
  if (!car) return;
  // The large boost spends a bottle from the player's stock rather than the tank. With none left,
  // the offer to get more appears only if the caller asked for it.
  if (!player || player->Nos() <= 0) {
    if (showGetNos) Hud().ShowGetNos();
    return;
  }
  if (useFull) return;
  if (world_.random().Int(0, 9) > 2)
    PlayUninterrupted(big_NosMusicName[std::size_t(world_.random().Int(0, 2))]);
  useFull = usenostime = true;
  if (auto* nos = car->NOSSound.get()) {
    nos->SetVolume(SetManager::Instance ? SetManager::Instance->SoundVolume() : 1.f);
    nos->Play();
  }
  player->GetNos(1);
  ++useNosNum;
  nosTime = 8.f;
  // Here the rate does not drain the tank; it doubles the camera shake compared with the small
  // boost.
  decliningrate = 2;
  if (auto* flame = car->Flame2.get()) flame->SetActive(true);
  Hud().SetNosText("X" + std::to_string(player->Nos()));
  Hud().ShowFullAAni(false);
  car->maxspeed += 40.f;
  car->maxEngineRPM += 2000.f;
  car->engineTorque += 6000.f;
  cameraMaxFov = 90.f;
  if (auto* cam = vehicle::VPC_Camera::Instance.get()) cam->speedf = 100;
  PlayClip("bignos");
}

void GameControll::AddFull(int ft) {
  auto* car = playerCarControll.get();
  float cap = car ? car->initialFuel : 0.f;
  // Filling stops at the tank's size: 9 of 10 plus 3 gives 10 and a full bar. Without a car the
  // cap is 0.
  fullTime = std::min(fullTime + float(ft), cap);
  Hud().SetFuelFill(cap > 0.f ? fullTime / cap : 0.f);
}

void GameControll::Shake(float dt) {
  auto* car = playerCarControll.get();
  auto* cam = vehicle::VPC_Camera::Instance.get();
  // The shake is limited to the TPS camera, a grounded rear left wheel and a speed above 100, so
  // it stops while that wheel is in the air.
  if (!car || !cam || cam->cameraMode != vehicle::CameraMode::TPS) return;
  if (!car->RearLeftWheelCollider() || !car->RearLeftWheelCollider()->isGround) return;
  if (car->CurrentSpeed <= 100.f || car->maxspeed <= 0.f) return;
  // Grows from 0 to 1 in half a second, so the shake builds up gently; EndBoost sets it back to 0.
  t = std::clamp(t + 2.f * dt, 0.f, 1.f);
  // The large boost draws from -0.6 to 0.6. At speed 120 of a top speed of 200 the tilt is then at
  // most 0.36 degrees either way.
  float r = world_.random().Float(-0.3f * float(decliningrate), 0.3f * float(decliningrate));
  temp2.x = r * t;
  if (auto* c = cam->cam.get())
    c->transform().SetLocalEulerAngles(temp2 * car->CurrentSpeed / car->maxspeed);
}

void GameControll::PlayerUseFull() {
  PlayerUseFull(world_.time().deltaTime());
}

void GameControll::PlayerUseFull(float dt) {
  auto* car = playerCarControll.get();
  if (!car) return;
  auto* cam = vehicle::VPC_Camera::Instance.get();
  auto ease = [&](float target) {
    // Closes part of the gap on each call: at 0.02 s a tenth of it, so from 60 towards 75 the
    // first step is 1.5. The cap of 1 prevents overshooting when a frame lasts longer than 0.2 s.
    if (cam) cam->maximumFOV += (target - cam->maximumFOV) * std::min(1.f, 5.f * dt);
  };
  if (!useFull) {
    ease(60.f);
    // Drifting refills the tank by 2 units a second, but only while no boost is running.
    if (car->driftingNow && fullTime < car->initialFuel) {
      fullTime = std::min(fullTime + 2.f * dt, car->initialFuel);
      Hud().SetFuelFill(car->initialFuel > 0.f ? fullTime / car->initialFuel : 0.f);
      if (!imgfullGLactive && fullTime > 1.f) {
        imgfullGLactive = true;
        Hud().ShowColorAAni(true);
      }
    }
    return;
  }
  if (usefulltime) {
    Shake(dt);
    useFullTime += dt;
    // The small boost has rate 1, so a tank of 5 lasts 5 seconds.
    fullTime -= dt * float(decliningrate);
    ease(cameraMaxFov);
    Hud().SetFuelFill(car->initialFuel > 0.f ? std::max(fullTime, 0.f) / car->initialFuel : 0.f);
    if (fullTime <= 0.f) {
      fullTime = 0.f;
      usefulltime = false;
    }
  } else if (usenostime) {
    Shake(dt);
    useFullTime += dt;
    nosTime -= dt;
    // 0.125 is one eighth, matching the 8 s set when the boost starts: 6 s left fill 0.75 of the
    // bar. Change both together.
    Hud().SetNosTimeFill(std::max(nosTime, 0.f) * 0.125f);
    ease(cameraMaxFov);
    if (nosTime <= 0.f) {
      usenostime = false;
      if (PlayerManager::Instance && PlayerManager::Instance->Nos() > 0) {
        Hud().SetNosTimeFill(1.f);
        Hud().ShowFullAAni(true);
      }
    }
  }
  // Reached only with a boost under way, so the clean-up runs once, in the call where the time or
  // the tank runs out.
  if (!usefulltime && !usenostime) EndBoost();
}

void GameControll::EndBoost() {
  auto* car = playerCarControll.get();
  t = 0.f;
  useFull = false;
  decliningrate = 0;
  if (car) {
    // Goes back to the stored initial values instead of subtracting the increase, so one routine
    // ends either boost without needing to know which it was.
    car->maxspeed = car->initialMaxSpeed;
    car->engineTorque = car->initialEngineTorque;
    car->maxEngineRPM = car->initialMaxEngingeRPM;
    if (auto* f = car->Flame1.get()) f->SetActive(false);
    if (auto* f = car->Flame2.get()) f->SetActive(false);
    if (auto* nos = car->NOSSound.get()) nos->Stop();
  }
  if (auto* cam = vehicle::VPC_Camera::Instance.get()) cam->speedf = 150;
  useFullTime = 0.f;
}

void GameControll::AiNos() {
  AiNos(world_.time().deltaTime());
}

void GameControll::AiNos(float dt) {
  tempFulltime += dt;
  // Rivals are considered together, once every 13 seconds or so, and the count then starts again
  // from zero.
  if (tempFulltime <= 13.f) return;
  tempFulltime = 0.f;
  for (const auto& ref : activeCars) {
    VPC_AICarController* racer = ref.get();
    if (!racer || racer->isPlayer) continue;
    // Only ranks 6, 2 and 1 have a chance; -1 marks the other places, which are skipped without a
    // draw.
    float chance = racer->rank == 6   ? probability0
                   : racer->rank == 2 ? probability1
                   : racer->rank == 1 ? probability2
                                      : -1.f;
    if (chance < 0.f) continue;
    // A chance of 35 wins against a draw of 34 and loses against 35.
    if (chance > float(world_.random().Int(0, 99))) racer->UseFull();
  }
}

}  // namespace game
