#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
class Transform;
class World;
}  // namespace engine

namespace vehicle {
class VPC_Camera;
}

namespace game {

class Move;

// The photo mode over a frozen race: the race camera leaves its chase rig for a free one
// (yaw on a rig object, pitch on the camera, the Move component flying it), the name tags
// hide, and the shutter saves the picture without the photo mode's own buttons. Continue
// puts the camera back on its rig, shows the race UI and lets the race run on. Escape
// continues, Space or Enter takes a picture. Authored settings: "moveSpeed",
// "sensitivityR" (handed to Move).
class JieTu : public engine::Component {
 public:
  static constexpr const char* kTemplate = "JieTu";
  static inline engine::Ref<JieTu> Instance;

  // Freezes the running race (race UI hidden, time scale 0) and opens the photo mode; null
  // when no race runs, a photo mode is already open or there is no template.
  static JieTu* Open(engine::World& world);

  void OnBtnContinueClick();
  void OnBtnShotClick();
  bool rigReady() const;
  Move* move() const;
  engine::Transform* rig() const;

  float moveSpeed = 0.3f;
  float sensitivityR = 0.2f;

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetUpRig();
  void Restore();

  bool restored_ = false;
  bool shooting_ = false;
  engine::Ref<engine::SceneObject> ui_, parent_;
  engine::Ref<engine::Transform> camera_, cameraParent_;
  engine::Ref<vehicle::VPC_Camera> chase_;
  engine::Ref<Move> move_;
  glm::vec3 cameraPos_{0.f};
  glm::quat cameraRot_{1.f, 0.f, 0.f, 0.f};
  std::vector<engine::Ref<engine::SceneObject>> hidden_;
};

}  // namespace game
