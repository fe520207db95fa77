#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// The mini-map of a race scene: the picture drawn from above and how world positions map
// onto it. This object's position is the world point at the picture's centre (the
// mini-map's `Centre`); a world offset (dx, dz) from it lands `scale` × (dx, dz) picture
// pixels from the centre, x to the right and z up.
// Authored settings: "picture" (sprite name), "scale" (pixels per metre), "size" (pixels).
class TrackMap : public engine::Component {
 public:
  std::string picture;
  float scale = 1.f;
  int size = 256;

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
};

}  // namespace game
