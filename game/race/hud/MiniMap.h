#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class MapMarker;

// The race's mini-map in a corner of the HUD: the scene's baked street picture (its
// TrackMap), the layout being raced drawn over it, and a marker for every racer and the
// start, refreshed ten times a second. World x runs to the right and world z up; a world
// offset from `Centre` lands `f` times as far from the map's centre, in canvas units.
// Markers are made when the race's cars exist (once); a refresh moves them and allocates
// nothing. The object's child "map" holds the picture and the markers.
class MiniMap : public engine::Component {
 public:
  static inline engine::Ref<MiniMap> Instance;
  static constexpr float kRefresh = 0.1f;  // seconds between marker updates
  static constexpr int kRouteSegments = 48;

  engine::Ref<engine::Transform> Centre;
  engine::Ref<engine::Image> map;
  float f = 0.f;
  std::vector<engine::Ref<MapMarker>> markers;

  // Listed markers move; the start position's (add false) is placed once, beneath them.
  void AddMarker(MapMarker& mar, bool add);
  void RemoveMarker(MapMarker& mar);
  void MyFixedUpdate();
  void UpdateMarker(MapMarker& mar);
  // Canvas position in the map of a world point.
  glm::vec2 MapPoint(const glm::vec3& world) const;
  bool bound() const { return f > 0.f; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Bind();
  void BuildRace();

  float clock_ = 0.f;
  bool built_ = false;
};

}  // namespace game
