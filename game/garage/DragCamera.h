#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace game {

class CameraMove;
class CameraRotate;

// The garage's drag surface (an interface element behind the panel's buttons): a drag turns
// the orbit camera; after 8 s untouched while wandering is allowed it starts the camera
// tour, and any press ends the tour (a press on a button still reaches the button).
// Authored settings: "cr" (path of the orbit camera), "cm" (path of the tour object).
class DragCamera : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr float kIdleSeconds = 8.f;

  engine::Ref<CameraRotate> cr;
  engine::Ref<CameraMove> cm;
  bool wander = false;

  bool CanWander() const { return canWander_; }
  // Also restarts the idle count, whatever the value was.
  void SetCanWander(bool v);
  void CameraWander();
  void OutCameraWander();

  unsigned handledEvents() const override { return kDown | kDrag | kUp; }
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Start() override;
  void Update() override;

 private:
  std::string crPath_, cmPath_;
  bool canWander_ = false;
  glm::vec2 lastPos_{0.f};
  float time_ = 0.f;
};

}  // namespace game
