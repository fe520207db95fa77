/*
 * Starts a race scene and then feeds it steps. Configure stores paths and template names, Awake
 * resolves the paths to components, and StartGame picks a layout, creates the controller and runs
 * its set-up. StarGame plays the start camera move and needs the csa and currentLevel that
 * StartGame set. Afterwards FixedUpdate reaches the race through GameMgr, while LateUpdate calls
 * the controller directly. The controller is shared with GameMgr and refers to the map and the
 * layout, so both must outlive its use.
 */
#include "game/race/GamePlay.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/data/Map.h"
#include "game/data/MapManager.h"
#include "game/race/GameControll.h"
#include "game/race/track/AIWaypointsContainer.h"
#include "game/race/track/CameraStartAni.h"
#include "game/race/track/Level.h"
#include "game/race/track/RankWaypointsContainer.h"
#include "game/shell/BackPanel.h"
#include "game/shell/GameMgr.h"
#include "game/text_audio/SoundManager.h"
#include "vehicle/camera/VPC_Camera.h"

namespace game {

namespace {

// A missing key is no error: `out` stays as it was and StartGame can fall back on the scene. A bad
// entry is reported and skipped, while the other paths in the list are still added.
void ReadPaths(const nlohmann::json& s, const char* key, std::vector<std::string>& out,
               engine::LoadContext& ctx) {
  auto it = s.find(key);
  if (it == s.end()) return;
  if (!it->is_array()) {
    ctx.Error(std::string("GamePlay: ") + key + " must be a list of object paths");
    return;
  }
  for (const auto& p : *it) {
    if (p.is_string())
      out.push_back(p.get<std::string>());
    else
      ctx.Error(std::string("GamePlay: ") + key + " holds " + p.dump() + ", not a path");
  }
}

}  // namespace

void GamePlay::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  ctx.Read(s, "guideScene", guideScene);
  ReadPaths(s, "levels", levelPaths_, ctx);
  ReadPaths(s, "aiways", aiwayPaths_, ctx);
  ctx.Read(s, "rankWay", rankWayPath_);
  ctx.Read(s, "csa", csaTemplate);
  ctx.Read(s, "cm", cm);
  ctx.Read(s, "templatesGo", templatesGo);
  ctx.Read(s, "templatesFINISH", templatesFINISH);
  ctx.Read(s, "templatesLAP2", templatesLAP2);
  ctx.Read(s, "templatesLAP3", templatesLAP3);
}

void GamePlay::Awake() {
  Instance = this;
  engine::World& w = world();
  auto find = [&w](const std::string& path) { return w.Find(path); };
  // A path that finds no object, or an object without a Level, is dropped here without a message.
  // If none is left, StartGame scans the scene instead.
  for (const auto& p : levelPaths_)
    if (auto* o = find(p); o && o->GetComponent<Level>())
      levels.emplace_back(o->GetComponent<Level>());
  for (const auto& p : aiwayPaths_)
    if (auto* o = find(p); o && o->GetComponent<AIWaypointsContainer>())
      aiways.emplace_back(o->GetComponent<AIWaypointsContainer>());
  if (!rankWayPath_.empty())
    if (auto* o = find(rankWayPath_)) rankWay = o->GetComponent<RankWaypointsContainer>();
}

void GamePlay::OnDestroy() {
  // Clears the slot only if it still points here, so destroying an old GamePlay after a new one
  // has woken leaves the new one registered.
  if (Instance.get() == this) Instance.reset();
}

bool GamePlay::StartGame() {
  engine::World& w = world();
  // Without authored paths: every layout of the scene, in scene order (the scene is whole
  // only once it is active, so they are looked up here rather than when created).
  if (levels.empty())
    w.ForEachObject([&](engine::SceneObject& o) {
      if (auto* l = o.GetComponent<Level>()) levels.emplace_back(l);
    });
  Map* map = MapManager::Instance ? MapManager::Instance->currentMap : nullptr;
  // Checked before anything is created, so this failure leaves no camera or controller behind.
  if (!map || levels.empty()) {
    engine::Log::Error("race: scene \"{}\" cannot hold a race ({})", w.activeSceneName(),
                       !map ? "no current map" : "no Level");
    return false;
  }
  // 1. The chase camera (made here when the scene has none) waits for the start.
  auto* cam = vehicle::VPC_Camera::Instance.get();
  if (!cam) {
    engine::SceneObject& rig = w.CreateObject("PlayerCamera");
    rig.SetTag("MainCamera");
    auto& camera = rig.AddComponent<engine::Camera>();
    camera.SetClipPlanes(0.3f, 3000.f);
    cam = &rig.AddComponent<vehicle::VPC_Camera>();
  }
  if (cam->cam) cam->cam->SetEnabled(false);
  if (!csaTemplate.empty())
    if (engine::SceneObject* copy = w.Instantiate(csaTemplate)) {
      csa = copy->GetComponent<CameraStartAni>();
      // The start camera stays inactive until StarGame switches it on.
      if (auto* c = csa.get(); c && c->ccamera.get())
        c->ccamera.get()->sceneObject().SetActive(false);
    }
  // 2. The layout of the map.
  std::size_t index =
      guideScene ? 0 : std::size_t(std::clamp(map->levelindex, 0, int(levels.size()) - 1));
  // The clamp keeps the map's levelindex inside the list: with 3 layouts, 7 gives index 2 and -1
  // gives 0. The guide scene takes index 0 whatever the map says.
  currentLevel = levels[index];
  Level* level = currentLevel.get();
  // A layout's own lines come first; the scene's authored ones serve layouts without.
  if (level->rankWay) rankWay = level->rankWay;
  if (!level->aiways.empty()) aiways = level->aiways;
  if (!rankWay || aiways.empty()) {
    engine::Log::Error("race: layout \"{}\" has no {}", level->sceneObject().Path(),
                       !rankWay ? "ranking line" : "AI line");
    return false;
  }
  // 3. The controller.
  controller_ = GameControll::CreateControl(w, guideScene, map->gameMode, *map, *level);
  // Assigned before the null check, so a failed creation also replaces the controller of an
  // earlier race in GameMgr.
  if (GameMgr::Instance) GameMgr::Instance->gameControll = controller_;
  if (!controller_) {
    engine::Log::Error("race: map {} has no race mode", map->Id());
    return false;
  }
  // 4. Only the current layout stays.
  level->sceneObject().SetActive(true);
  if (auto* c = csa.get())
    for (auto& digit : c->fonts)
      if (auto* d = digit.get()) d->sceneObject().SetActive(false);
  // Runs only after the controller exists, so the failures above return with the scene's layouts
  // still in place. `index` refers to positions in `levels`, which must not be reordered before
  // this loop.
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (i != index && levels[i]) w.Destroy(levels[i]->sceneObject());
  // 5. Music.
  if (auto* sound = SoundManager::Instance.get())
    sound->PlayBGM("BGM" + std::to_string(w.random().Int(1, 3)));
  // 6. The race set up.
  controller_->GameStart(aiways, level->aiSpawnPoint);
  controller_->InitPlayer();
  controller_->LoadMaps();
  // 7. Back in the front end, the garage opens.
  GameMgr::bp = BackPanel::Cars;
  return true;
}

void GamePlay::StarGame() {
  CameraStartAni* c = csa.get();
  Level* level = currentLevel.get();
  // Without a start camera or a chosen layout there is no move to play, so a call before StartGame
  // has succeeded in setting both does nothing.
  if (!c || !level) return;
  c->Go = level->Go;
  if (auto* cc = c->ccamera.get()) cc->sceneObject().SetActive(true);
  // The camera rig is moved to the player's spawn point before the animation starts; a layout
  // without that point leaves the rig where it is.
  if (auto* at = level->playerSpawnPoint.get())
    c->transform().SetPositionAndRotation(at->position(), at->rotation());
  c->CameraAnimation();
}

void GamePlay::CrateobjInGO(const std::string& templateName) {
  Level* level = currentLevel.get();
  // An empty name returns before the old banner is destroyed, so a banner that is not configured
  // leaves the last one standing.
  if (!level || templateName.empty()) return;
  engine::World& w = world();
  if (auto* old = level->currentLAP.get()) w.Destroy(*old);
  engine::SceneObject* parent = level->Go.get();
  engine::SceneObject* banner = w.Instantiate(templateName, parent);
  if (!banner) return;
  // The local values replace whatever placement the template has: zero offset from the Go object,
  // no rotation (glm's quaternion constructor takes w first) and three times the size.
  banner->transform().SetLocalPosition(glm::vec3(0.f));
  banner->transform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
  banner->transform().SetLocalScale(glm::vec3(3.f));
  // Remembered on the layout so that the next call can find this banner and remove it.
  level->currentLAP = banner;
}

void GamePlay::FixedUpdate() {
  if (GameMgr::Instance) GameMgr::Instance->GameUpdate();
}

void GamePlay::LateUpdate() {
  // Odd frames are skipped: frames 10 and 12 run RaceTick, frame 11 does not. At 60 frames a
  // second that makes 30 ticks, so code in RaceTick must not take one frame's length as its step.
  if (world().time().frameCount() % 2 != 0) return;
  if (auto* gc = controller_.get()) gc->RaceTick();
}

}  // namespace game
