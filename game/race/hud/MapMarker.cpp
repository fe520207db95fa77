/*
 * Puts an image on the mini-map for its object and hands it to MiniMap to place. Join makes the
 * image on first use, then registers with the map; Start calls it first and OnEnable repeats it
 * later. A racer that leaves is unlisted and its image hidden rather than destroyed, so coming
 * back reuses it.
 */
#include "game/race/hud/MapMarker.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/race/hud/MiniMap.h"

namespace game {

namespace {

// Null unless a MiniMap of this same world exists and has its picture; callers then skip the map
// work.
MiniMap* MapOf(engine::World& world) {
  MiniMap* m = MiniMap::Instance.get();
  return m && &m->world() == &world && m->map ? m : nullptr;
}

}  // namespace

void MapMarker::Start() {
  Join();
}

void MapMarker::Join() {
  MiniMap* mini = MapOf(world());
  if (!mini) return;
  const std::string& tag = sceneObject().tag();
  const bool start = tag == "StartPos";
  if (!markerImage) {
    auto& o = world().CreateObject("Marker", &mini->map->sceneObject(),
                                   std::make_unique<engine::RectTransform>());
    o.SetLayer(mini->sceneObject().layer());
    auto& img = o.AddComponent<engine::Image>();
    img.SetRaycastTarget(false);
    glm::vec2 size(markerSize);
    if (tag == "Player") {
      img.SetSprite("race/marker_player");
      size = {markerSize * 1.35f, markerSize * 1.5f};
    } else if (tag == "AI") {
      img.SetSprite("race/marker_ai");
    } else if (start) {
      img.SetSprite("race/marker_start");
      size = {markerSize * 1.1f, markerSize * 1.2f};
    }
    static_cast<engine::RectTransform&>(o.transform()).SetSizeDelta(size);
    markerImage = &o;
  }
  markerImage->SetActive(true);
  joined_ = true;
  mini->AddMarker(*this, !start);
}

void MapMarker::Disabled() {
  if (iconID == 3) return;
  if (MiniMap* mini = MapOf(world())) mini->RemoveMarker(*this);
  if (auto* o = markerImage.get()) o->SetActive(false);
}

void MapMarker::OnEnable() {
  // joined_ is set by a join that succeeded, so an enable that comes before Start does nothing
  // here.
  if (joined_) Join();
}

void MapMarker::OnDisable() {
  Disabled();
}

void MapMarker::OnDestroy() {
  if (MiniMap* mini = MapOf(world())) mini->RemoveMarker(*this);
  if (auto* o = markerImage.get()) world().Destroy(*o);
}

}  // namespace game
