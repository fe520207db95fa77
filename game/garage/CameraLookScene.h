#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/garage/CameraLookSceneAniTran.h"

namespace engine {
class Transform;
}

namespace game {

// The scenery sweep the race intro flies before the countdown: one of the authored sweeps,
// picked at random, from its start marker to its end marker.
// Authored settings: "cameraTran" (path of the camera), "clsat"
// ([{"startpos": path, "endpos": path, "timer": seconds}]).
class CameraLookScene : public engine::Component {
 public:
  engine::Ref<engine::Transform> cameraTran;
  std::vector<CameraLookSceneAniTran> clsat;
  int current = -1;  // index of the chosen sweep

  // The sweep; the intro waits the chosen sweep's timer() before its next step.
  engine::Sequence LookScene();
  float timer() const;

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;

 private:
  struct Path {
    std::string start, end;
    float timer = 2.f;
  };
  std::vector<Path> paths_;
  std::string cameraPath_;
};

}  // namespace game
