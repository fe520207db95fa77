/*
 * Runs the street traffic from a pool and sends police after a speeding player. Awake builds two
 * cars per template and switches the component off; nothing moves until Launch sets the limits and
 * switches it on. Update then handles the police every frame and, each time the spawn timer runs
 * out, recycles cars left behind before placing new ones on lane points. A placed car moves from
 * easyAis_noActive to easyAis_Active and back through HideCar, with currentActiveBusNum kept in
 * step. Police cars stay in polices for reuse and count as out while their object is active.
 */
#include "game/race/traffic/EasyAISpawn.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/LayerTable.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/PartBatch.h"
#include "game/race/ai/VPC_AICarController.h"
#include "game/race/track/Level.h"
#include "game/race/track/TrafficWaysCotainer.h"
#include "game/race/traffic/AI_Traffic.h"
#include "game/race/traffic/PolicePursuit.h"
#include "game/text_audio/SoundManager.h"
#include "vehicle/camera/VPC_Camera.h"
#include "vehicle/car/VPC_CarControllerV3.h"

namespace game {

engine::Ref<EasyAISpawn> EasyAISpawn::Instacne;

namespace {

constexpr int kDefaultCarLayer = 8;

// The object is looked up again after the wait, so one that is gone by then is skipped.
engine::Sequence HideLater(engine::Ref<engine::SceneObject> dj, float seconds) {
  co_await engine::Wait(seconds);
  if (auto* o = dj.get()) o->SetActive(false);
}

// A reused car would otherwise carry the motion of its last outing into its new place.
void Still(engine::SceneObject& car) {
  if (auto* rb = car.GetComponent<engine::Rigidbody>()) {
    rb->SetVelocity(glm::vec3(0.f));
    rb->SetAngularVelocity(glm::vec3(0.f));
  }
}

// Compares identity, not position: GetCar uses the result both to tell which lane owns a point and
// where on it the car starts. Gives -1 when the lane does not hold the point.
int IndexIn(const TrafficWaysCotainer& lane, const engine::Transform& point) {
  for (std::size_t i = 0; i < lane.waypoints.size(); ++i)
    if (lane.waypoints[i].get() == &point) return int(i);
  return -1;
}

}  // namespace

// A layer already named "Car" wins; the default is named only when there is none. In that case the
// layer is 8 and the mask lm becomes 1 << 8, or 256.
int EasyAISpawn::CarLayer(engine::World& world) {
  int layer = world.layers().NameToLayer("Car");
  if (layer >= 0) return layer;
  world.layers().SetName(kDefaultCarLayer, "Car");
  return kDefaultCarLayer;
}

// Goes down the whole subtree, since a child object has a layer of its own and one left out would
// not match the mask lm.
void EasyAISpawn::MarkCar(engine::SceneObject& car) {
  const int layer = CarLayer(car.world());
  car.SetLayer(layer);
  for (std::size_t i = 0; i < car.childCount(); ++i) MarkCar(car.child(i));
}

EasyAISpawn* EasyAISpawn::Create(engine::World& world, Level& level) {
  engine::SceneObject* o = world.Instantiate("EasyAISpawn");
  auto* spawn = o ? o->GetComponent<EasyAISpawn>() : nullptr;
  if (!spawn) {
    engine::Log::Error("traffic: the template \"EasyAISpawn\" is missing; no traffic this race");
    if (o) world.Destroy(*o);
    return nullptr;
  }
  engine::SceneObject& lv = level.sceneObject();
  if (engine::SceneObject* ways = lv.FindChild("TrafficWays")) {
    // Each pass pairs a child name with the list it fills; a side the layout lacks leaves its list
    // empty.
    for (auto [side, lanes] : {std::pair{"Z", &spawn->Z_twc}, std::pair{"F", &spawn->F_twc}}) {
      engine::SceneObject* s = ways->FindChild(side);
      if (!s) continue;
      std::vector<TrafficWaysCotainer*> found;
      s->GetComponentsInChildren(found, true);
      for (auto* f : found) lanes->emplace_back(f);
    }
  }
  // Only a warning: without lanes SpawnEasyCar finds no points and places nothing, while the
  // police do not depend on these lists.
  if (spawn->Z_twc.empty() && spawn->F_twc.empty())
    engine::Log::Warn("traffic: layout \"{}\" has no traffic lanes", lv.Path());
  spawn->daoju = lv.FindChild("Obstacles");
  return spawn;
}

void EasyAISpawn::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  Component::Configure(s, ctx);
  if (auto it = s.find("AICars"); it != s.end()) {
    if (!it->is_array()) {
      ctx.Error("'AICars' must be a list of template names");
    } else {
      // The old list is dropped only once the setting proves to be a list; bad entries are
      // reported and skipped, the rest kept.
      AICars.clear();
      for (const auto& n : *it) {
        if (n.is_string())
          AICars.push_back(n.get<std::string>());
        else
          ctx.Error(fmt::format("'AICars': {} is not a template name", n.dump()));
      }
    }
  }
  ctx.Read(s, "PoliceCar", PoliceCar);
  ctx.Read(s, "maxBusNum", maxBusNum);
  ctx.Read(s, "maxPoliceCar", maxPoliceCar);
}

void EasyAISpawn::Awake() {
  Instacne = this;
  lm = 1u << CarLayer(world());
  temp.reserve(16);
  // Room for the pool to grow without reallocating during the race: with three templates, 6 * 2 +
  // 3 * 2 = 18 entries.
  easyAis_noActive.reserve(kMaxBus * 2 + AICars.size() * 2);
  easyAis_Active.reserve(kMaxBus * 2 + AICars.size() * 2);
  if (engine::SceneObject* siren = sceneObject().FindChild("Siren"))
    policeAudio = siren->GetComponent<engine::AudioSource>();
  // Kept apart from the live volume, because Police sets that anew from this value every frame;
  // scaling the live one would compound.
  if (auto* siren = policeAudio.get()) sirenVolume_ = siren->volume();
  for (const std::string& t : AICars)
    for (int k = 0; k < 2; ++k) MakeCar(t);
  // The horns a street car sounds when the player hits it, loaded with the race.
  if (auto* sound = SoundManager::Instance.get())
    for (const char* clip : {"Horn0", "Horn1"}) sound->Preload(clip);
  // Nothing happens until Launch.
  SetEnabled(false);
}

void EasyAISpawn::OnDestroy() {
  // Another spawner may have taken the place in its own Awake, and its entry must survive this
  // one's end.
  if (Instacne.get() == this) Instacne.reset();
}

// The new car goes into the pool switched off, so a caller that wants it on the street still has
// to take it from there, as GetCar does. Null when the template cannot give a traffic car; the
// half-made object is then destroyed.
AI_Traffic* EasyAISpawn::MakeCar(const std::string& templateName) {
  engine::SceneObject* o = world().Instantiate(templateName);
  auto* car = o ? o->GetComponent<AI_Traffic>() : nullptr;
  if (!car) {
    engine::Log::Error("traffic: the template \"{}\" is missing or is not a traffic car",
                       templateName);
    if (o) world().Destroy(*o);
    return nullptr;
  }
  car->easy_aiSpawn = this;
  o->SetTag("Traffic");
  MarkCar(*o);
  // Merged while it is shown at birth, so that its first appearance mid-race builds nothing.
  if (auto* batch = o->GetComponent<engine::PartBatch>()) batch->Build();
  o->SetActive(false);
  easyAis_noActive.emplace_back(car);
  made_.emplace_back(car);
  return car;
}

void EasyAISpawn::Launch(VPC_AICarController* player, int maxBus, int maxPoliceNum) {
  launched_ = true;
  SetEnabled(true);
  // Limits replace the authored ones: a request for 10 traffic cars gives 6, and any positive
  // police number gives 1, while zero or less is kept and means none.
  maxBusNum = std::min(maxBus, kMaxBus);
  maxPoliceCar = maxPoliceNum <= 0 ? maxPoliceNum : 1;
  playerAICarControll = player;
  timer = 0.f;
  // Physics room for every car this spawner may show at once, the police included.
  if (auto* physics = engine::Physics::Of(world()))
    physics->ReserveCars(std::max(maxBusNum, 0) + std::max(maxPoliceCar, 0), 4);
  // Traffic and the street props exclude each other: a race without traffic destroys the pool and
  // keeps the props, a race with it destroys the props.
  if (maxBusNum <= 0) {
    for (auto& ref : easyAis_noActive)
      if (auto* car = ref.get()) world().Destroy(car->sceneObject());
    easyAis_noActive.clear();
    made_.clear();
  } else if (auto* dj = daoju.get()) {
    world().Destroy(*dj);
  }
}

const engine::Transform* EasyAISpawn::CameraTransform() const {
  if (auto* rig = vehicle::VPC_Camera::Instance.get())
    if (auto* cam = rig->cam.get()) return &cam->transform();
  return nullptr;
}

void EasyAISpawn::Update() {
  if (!launched_) return;
  const float dt = world().time().deltaTime();
  Police(dt);
  timer += dt;
  // The timer started at zero in Launch, so the first cars appear only after kSpawnEvery seconds.
  // Recycling comes before the count is checked, so places freed now can be filled in the same
  // pass. Without a camera the player's own transform serves as the viewpoint.
  if (timer > kSpawnEvery) {
    timer = 0.f;
    auto* player = playerAICarControll.get();
    const engine::Transform* cam = CameraTransform();
    if (!cam && player) cam = &player->transform();
    if (cam && player) RecycleLeftBehind(*cam, *player);
    if (cam && currentActiveBusNum < maxBusNum)
      SpawnEasyCar(*cam, player ? player->currentRankWaypoint : 0);
  }
}

void EasyAISpawn::SpawnEasyCar(const engine::Transform& camera, int playCurrentPoint) {
  temp.clear();
  engine::Random& rnd = world().random();
  auto* player = playerAICarControll.get();
  // One lane is drawn at random for each direction, so a single spawn can fill both sides of the
  // road.
  for (auto* lanes : {&Z_twc, &F_twc}) {
    if (lanes->empty()) continue;
    auto* lane = (*lanes)[std::size_t(rnd.Int(0, int(lanes->size()) - 1))].get();
    if (!lane) continue;
    // The lanes have their own spacing: the scan starts at the lane point nearest the player.
    int from = player ? lane->NearestPoint(player->transform().position()) : playCurrentPoint;
    for (const auto& p : lane->GetPoint(camera, from)) temp.push_back(p);
  }
  // With a limit of 6 and 2 cars out, room is min(4, 5) = 4; of 7 candidate points, 3 are then
  // struck out at random. A negative room counts as zero and empties the list.
  const int room = std::min(maxBusNum - currentActiveBusNum, kMaxPerSpawn);
  while (!temp.empty() && int(temp.size()) > std::max(room, 0))
    temp.erase(temp.begin() + rnd.Int(0, int(temp.size()) - 1));
  for (const auto& p : temp)
    if (auto* t = p.get()) GetCar(*t);
  engine::Log::Debug("traffic: {} cars out", currentActiveBusNum);
}

AI_Traffic* EasyAISpawn::GetCar(engine::Transform& point) {
  // Entries whose car no longer exists go first, so the front one taken below can be used without
  // a null check.
  std::erase_if(easyAis_noActive, [](const engine::Ref<AI_Traffic>& r) { return !r; });
  if (easyAis_noActive.empty() && !AICars.empty())
    MakeCar(AICars[std::size_t(world().random().Int(0, int(AICars.size()) - 1))]);
  if (easyAis_noActive.empty()) {
    engine::Log::Warn("traffic: no traffic car to place (no template could be built)");
    return nullptr;
  }
  // Taken from the front while HideCar adds at the back, so the cars take turns and the one just
  // hidden comes back last.
  AI_Traffic* car = easyAis_noActive.front().get();
  easyAis_noActive.erase(easyAis_noActive.begin());
  ++currentActiveBusNum;
  TrafficWaysCotainer* lane = nullptr;
  int index = -1;
  bool zf = true;
  // The index is set inside the condition and the loop stops at the first match, so lane and index
  // belong together. The F lanes are tried only when no Z lane holds the point.
  for (const auto& z : Z_twc)
    if (auto* l = z.get(); l && (index = IndexIn(*l, point)) >= 0) {
      lane = l;
      break;
    }
  if (!lane) {
    zf = false;
    for (const auto& f : F_twc)
      if (auto* l = f.get(); l && (index = IndexIn(*l, point)) >= 0) {
        lane = l;
        break;
      }
  }
  // A lane's points face its waypoint order; a car driving it in reverse is turned round.
  glm::quat rot = point.rotation();
  if (!zf) rot = rot * glm::angleAxis(glm::pi<float>(), glm::vec3(0.f, 1.f, 0.f));
  engine::SceneObject& o = car->sceneObject();
  o.transform().SetPositionAndRotation(point.position(), rot);
  // A point on no known lane still gets its car, but without a waypoint to head for; it is
  // switched on and its crash flag cleared here instead.
  if (lane) {
    car->SetWayAndNextNode(*lane, index, zf);
  } else {
    o.SetActive(true);
    car->crash = false;
  }
  Still(o);
  easyAis_Active.emplace_back(car);
  if (auto* body = car->rrenderer.get()) body->SetActive(true);
  return car;
}

void EasyAISpawn::HideCar(AI_Traffic& car) {
  auto it = std::find_if(easyAis_Active.begin(), easyAis_Active.end(),
                         [&](const engine::Ref<AI_Traffic>& r) { return r.get() == &car; });
  // Makes a second call harmless: a car already in the pool is neither counted down again nor
  // pooled twice.
  if (it == easyAis_Active.end()) return;
  easyAis_Active.erase(it);
  --currentActiveBusNum;
  easyAis_noActive.emplace_back(car);
  car.sceneObject().SetActive(false);
}

void EasyAISpawn::RecycleLeftBehind(const engine::Transform& camera,
                                    const VPC_AICarController& player) {
  const glm::vec3 at = player.transform().position(), ahead = player.transform().forward();
  // The cosine is 0.5, so a car within 60 degrees of the camera's forward direction counts as in
  // view and stays out.
  const float inView = std::cos(glm::radians(60.f));  // as the spawn points' test
  // Runs from the back because HideCar erases the entry at hand; the indices still to come stay
  // valid.
  for (std::size_t i = easyAis_Active.size(); i-- > 0;) {
    AI_Traffic* car = easyAis_Active[i].get();
    // A crashed car is left to its own hide sequence.
    if (!car || car->crash) continue;
    const glm::vec3 p = car->transform().position();
    // The dot product is the distance along the player's heading: a car 160 m back gives -160 and
    // may go, one at -140 stays.
    if (glm::dot(p - at, ahead) > -kLeftBehind) continue;
    const glm::vec3 to = p - camera.position();
    // The length test keeps normalize from dividing by zero when the car sits at the camera's
    // position.
    if (glm::dot(to, to) > 1e-6f && glm::dot(glm::normalize(to), camera.forward()) > inView)
      continue;
    HideCar(*car);
  }
}

VPC_AICarController* EasyAISpawn::SpawnPoliceCar(VPC_AICarController& target) {
  auto* player = playerAICarControll.get();
  engine::Transform* p = player ? player->GetBackPoint(lm) : nullptr;
  if (!p) return nullptr;
  VPC_AICarController* police = nullptr;
  std::size_t slot = 0;
  // A police car that gave up earlier is used again; slot then points at its existing entry in
  // lostFor_.
  for (; slot < polices.size(); ++slot)
    if (auto* c = polices[slot].get(); c && !c->sceneObject().activeSelf()) {
      police = c;
      break;
    }
  // On a layout raced against its ranking waypoints' axes the police faces the race's way
  // too (with the point's own rotation it would start off backwards).
  const bool along = player->isForward;
  const glm::vec3 ahead = along ? p->forward() : -p->forward();
  const glm::quat rot =
      along ? p->rotation() : p->rotation() * glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
  const glm::vec3 at = p->position() + ahead * kPoliceAhead;
  if (police) {
    police->sceneObject().transform().SetPositionAndRotation(at, rot);
    police->sceneObject().SetActive(true);
  } else {
    engine::SceneObject* o = world().Instantiate(PoliceCar);
    if (!o || !o->GetComponent<vehicle::VPC_CarControllerV3>()) {
      engine::Log::Error("traffic: the police car template \"{}\" is missing or cannot drive",
                         PoliceCar);
      if (o) world().Destroy(*o);
      maxPoliceCar = 0;  // do not try again every frame
      return nullptr;
    }
    o->SetTag("AI");
    o->transform().SetPositionAndRotation(at, rot);
    police = o->GetComponent<VPC_AICarController>();
    if (!police) police = &o->AddComponent<VPC_AICarController>();
    police->isPolice = true;
    police->racername = "Police";
    if (!o->GetComponent<PolicePursuit>()) o->AddComponent<PolicePursuit>();
    MarkCar(*o);
    // polices and lostFor_ grow together, since Police reads both with one index.
    slot = polices.size();
    polices.emplace_back(police);
    lostFor_.push_back(0.f);
  }
  ++currentActivePoliceNum;
  lostFor_[slot] = 0.f;
  // Cleared first so that a reused car brings no old spin along; the speed given next is converted
  // from km/h to m/s, 90 becoming 25.
  Still(police->sceneObject());
  // Already in pursuit: it sets off at the chased car's speed.
  if (auto* rb = police->sceneObject().GetComponent<engine::Rigidbody>();
      rb && target.carController)
    rb->SetVelocity(ahead * (target.carController->CurrentSpeed / 3.6f));
  police->target = target.transform();
  police->aiType = VPC_AICarController::AIType::ChaseTarget;
  if (auto* car = police->carController.get()) {
    if (auto* chased = target.carController.get()) {
      // Taken from the chased car at every start, so the police outdoes whatever car is driven: a
      // top speed of 200 gives it 250.
      car->engineTorque = chased->engineTorque + 2000.f;
      car->maxspeed = chased->maxspeed + 50.f;
    }
    police->maximumSpeed = car->maxspeed;
    car->SetEnabled(true);
    car->Run(true);
  }
  police->SetEnabled(true);
  // Must follow the target assignment, because Begin copies the racer's target, and the enabling
  // of the racer, because Begin re-enables the pursuit to run after it.
  if (auto* pursuit = police->GetComponent<PolicePursuit>()) pursuit->Begin();
  if (auto* siren = policeAudio.get(); siren && !siren->isPlaying()) siren->Play();
  engine::Log::Info("traffic: a police car after \"{}\" at {:.0f} km/h", target.racername,
                    target.carController ? target.carController->CurrentSpeed : 0.f);
  return police;
}

VPC_AICarController* EasyAISpawn::SendPolice() {
  auto* player = playerAICarControll.get();
  // Police calls this every frame while the player is over the trigger speed; the count check is
  // what keeps it from sending a car each time.
  if (!player || currentActivePoliceNum >= maxPoliceCar) return nullptr;
  VPC_AICarController* police = SpawnPoliceCar(*player);
  if (police) ++policeSent_;
  return police;
}

void EasyAISpawn::HideCar(VPC_AICarController& police) {
  // The active flag says whether the car is out, so a repeated call does not lower the count
  // twice.
  if (!police.sceneObject().activeSelf()) return;
  --currentActivePoliceNum;
  police.sceneObject().SetActive(false);
  engine::Log::Info("traffic: the police car gives up");
  if (currentActivePoliceNum <= 0)
    if (auto* siren = policeAudio.get()) siren->Stop();
}

void EasyAISpawn::Police(float dt) {
  auto* player = playerAICarControll.get();
  auto* car = player ? player->carController.get() : nullptr;
  if (car) topSpeed_ = std::max(topSpeed_, car->CurrentSpeed);
  if (car && car->CurrentSpeed > player->triggerPoliceSpeed) SendPolice();
  // Starts at the losing distance, then shrinks to the closest police car. The siren reaches full
  // volume at 30 m or nearer, has 0.8 of it at 60 m, and stays at 0.3 from 135 m on.
  float nearest = kPoliceLostAt;
  for (std::size_t i = 0; i < polices.size(); ++i) {
    auto* police = polices[i].get();
    if (!police || !police->sceneObject().activeSelf()) continue;
    auto* chased = police->target.get();
    // A target that is gone gives distance 0, so the car is not counted as lost.
    float d = chased ? glm::length(chased->position() - police->transform().position()) : 0.f;
    nearest = std::min(nearest, d);
    // Only unbroken time beyond the limit counts; one frame back within range starts it again from
    // zero.
    lostFor_[i] = d > kPoliceLostAt ? lostFor_[i] + dt : 0.f;
    if (lostFor_[i] > kPoliceLostFor) HideCar(*police);
  }
  // The siren swells as the police closes in.
  if (auto* siren = policeAudio.get(); siren && currentActivePoliceNum > 0)
    siren->SetVolume(sirenVolume_ * std::clamp(1.2f - nearest / 150.f, 0.3f, 1.f));
}

void EasyAISpawn::HideDaoJu(engine::SceneObject& dj) {
  StartSequence("HideDaoJu", HideLater(dj, hideDaojuTime));
}

void EasyAISpawn::GameOver() {
  if (launched_)
    engine::Log::Info(
        "traffic: {} traffic cars made, {} police cars sent; the player's top "
        "speed {:.0f} km/h, police above {:.0f} km/h",
        carsMade(), policeSent_, topSpeed_,
        playerAICarControll ? playerAICarControll->triggerPoliceSpeed : 0.f);
  launched_ = false;
  SetEnabled(false);
  // Each pass removes the last entry, through HideCar or here when its car is gone, so the loop
  // ends with both list and count at zero.
  while (!easyAis_Active.empty()) {
    auto* car = easyAis_Active.back().get();
    if (car) {
      HideCar(*car);
    } else {
      easyAis_Active.pop_back();
      --currentActiveBusNum;
    }
  }
  if (auto* siren = policeAudio.get()) siren->Stop();
}

}  // namespace game
