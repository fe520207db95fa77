/*
 * Scales world positions onto the track's picture and moves markers over it. Bind, called from
 * Start, must find a TrackMap and set f first; until then bound() is false and Update does
 * nothing. Update then tries BuildRace each frame until the race has cars, which draws the route
 * and adds the marker components. Those list themselves through AddMarker and RemoveMarker, and
 * each refresh runs UpdateMarker over the list.
 */
#include "game/race/hud/MiniMap.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/race/GameControll.h"
#include "game/race/ai/VPC_AICarController.h"
#include "game/race/hud/MapMarker.h"
#include "game/race/track/Level.h"
#include "game/race/track/RankWaypointsContainer.h"
#include "game/race/track/TrackMap.h"
#include "vehicle/car/VPC_CarControllerV3.h"

namespace game {

void MiniMap::Awake() {
  Instance = engine::Ref<MiniMap>(this);
  map = Require<engine::Image>("map");
  markers.reserve(16);
}

void MiniMap::Start() {
  Bind();
}

void MiniMap::Bind() {
  auto* track = world().FindObjectOfType<TrackMap>();
  auto* img = map.get();
  if (!track || !img) {
    engine::Log::Info("mini-map: scene \"{}\" has no track map", world().activeSceneName());
    sceneObject().SetActive(false);
    return;
  }
  Centre = &track->transform();
  img->SetSprite(track->picture);
  // The picture is `size` pixels across at `scale` pixels a metre; the map shows it
  // across its own width.
  const float shown = static_cast<engine::RectTransform&>(img->transform()).size().x;
  // Canvas units per metre: at 0.5 pixels a metre, a 1024 pixel picture shown 256 wide gives
  // 0.125, so a point 80 m from Centre lands 10 units out.
  f = track->scale * shown / float(track->size);
}

glm::vec2 MiniMap::MapPoint(const glm::vec3& p) const {
  const engine::Transform* c = Centre.get();
  const glm::vec3 o = c ? c->position() : glm::vec3(0.f);
  return {f * (p.x - o.x), f * (p.z - o.z)};
}

void MiniMap::BuildRace() {
  GameControll* gc = GameControll::Current();
  if (!gc || gc->cars.empty() || !map || !bound()) return;
  // Set only after the checks above pass, so an early call is retried next frame, while the route
  // is never drawn twice.
  built_ = true;
  // The layout being raced, as a ribbon over the district's streets.
  if (auto* rank = gc->level().rankWay.get()) {
    const auto& wp = rank->waypoints;
    const std::size_t n = wp.size();
    // Thins dense tracks: 200 waypoints give a stride of 4 and 50 pieces, while fewer than 96 keep
    // a stride of 1.
    const std::size_t stride = std::max<std::size_t>(1, n / kRouteSegments);
    for (std::size_t i = 0; n > 1 && i < n; i += stride) {
      const engine::Transform* a = wp[i].get();
      // The end index is capped at n and wrapped to 0, so the last piece closes the loop whatever
      // the stride leaves over.
      const engine::Transform* b = wp[std::min(i + stride, n) % n].get();
      if (!a || !b) continue;
      const glm::vec2 pa = MapPoint(a->position()), pb = MapPoint(b->position());
      const glm::vec2 d = pb - pa;
      const float len = glm::length(d);
      if (len < 0.5f) continue;
      auto& seg = world().CreateObject("Route", &map->sceneObject(),
                                       std::make_unique<engine::RectTransform>());
      seg.SetLayer(sceneObject().layer());
      auto& rt = static_cast<engine::RectTransform&>(seg.transform());
      // The extra 3 units make neighbouring pieces overlap, which covers the gaps at bends.
      rt.SetSizeDelta({len + 3.f, 4.f});
      rt.SetAnchoredPosition((pa + pb) * 0.5f);
      rt.SetLocalRotation(glm::angleAxis(std::atan2(d.y, d.x), glm::vec3(0.f, 0.f, 1.f)));
      auto& im = seg.AddComponent<engine::Image>();
      im.SetColor({1.f, 0.62f, 0.16f, 0.95f});
      im.SetRaycastTarget(false);
    }
  }
  // The start beneath everything, the rivals, then the player's arrow on top.
  if (auto* go = gc->level().Go.get())
    if (!go->GetComponent<MapMarker>()) go->AddComponent<MapMarker>().iconID = 3;
  VPC_AICarController* player = gc->playerAICarControll.get();
  for (const auto& r : gc->cars)
    if (auto* racer = r.get(); racer && racer != player)
      if (!racer->GetComponent<MapMarker>()) racer->sceneObject().AddComponent<MapMarker>();
  if (auto* car = gc->playerCarControll.get())
    if (!car->GetComponent<MapMarker>()) car->sceneObject().AddComponent<MapMarker>();
}

void MiniMap::AddMarker(MapMarker& mar, bool add) {
  // A marker already listed is left alone, so a repeated join cannot enter it twice.
  for (const auto& m : markers)
    if (m.get() == &mar) return;
  if (add) markers.emplace_back(&mar);
  UpdateMarker(mar);
}

void MiniMap::RemoveMarker(MapMarker& mar) {
  markers.erase(std::remove_if(markers.begin(), markers.end(),
                               [&](const engine::Ref<MapMarker>& m) { return m.get() == &mar; }),
                markers.end());
}

void MiniMap::UpdateMarker(MapMarker& mar) {
  engine::SceneObject* img = mar.markerImage.get();
  if (!img) return;
  const engine::Transform& t = mar.transform();
  auto& rt = static_cast<engine::RectTransform&>(img->transform());
  rt.SetAnchoredPosition(MapPoint(t.position()));
  const glm::vec3 fwd = t.forward();
  // Yaw is measured from world z towards x, but a positive turn about the canvas z runs
  // anticlockwise, hence the minus: a car facing +x has a yaw of 90 degrees and its image turns by
  // -90, from up to right.
  const float yaw = std::atan2(fwd.x, fwd.z);
  rt.SetLocalRotation(glm::angleAxis(-yaw, glm::vec3(0.f, 0.f, 1.f)));
}

void MiniMap::MyFixedUpdate() {
  for (const auto& m : markers)
    if (auto* mar = m.get()) UpdateMarker(*mar);
}

void MiniMap::Update() {
  if (!bound()) return;
  if (!built_) BuildRace();
  clock_ += world().time().deltaTime();
  if (clock_ < kRefresh) return;
  // Keeps the remainder so the rate holds steady: 0.13 s leaves 0.03. A long frame of 0.35 s still
  // causes one refresh, not three.
  clock_ = std::fmod(clock_, kRefresh);
  MyFixedUpdate();
}

}  // namespace game
