#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

// A racer's (or the start's) marker on the mini-map, by its object's tag: "Player" the
// player's arrow, drawn above the others; "AI" a rival's dot; "StartPos" the start flag,
// beneath them all. The marker leaves the map when its object stops being active (an
// eliminated racer) and comes back if it returns.
class MapMarker : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> markerImage;
  float markerSize = 16.f;
  int iconID = 1;

  // Leaves the map (an eliminated racer); the start marker (iconID 3) stays.
  void Disabled();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Join();
  bool joined_ = false;
};

}  // namespace game
