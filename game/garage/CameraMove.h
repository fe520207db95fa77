#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/garage/CameraMovePosition.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game {

// The garage's wander tour: its object (with the touring camera) is active only while the
// tour runs; the camera flies the authored segments in turn, with a black fade between them.
// Authored settings: "points" ([{"startPos": path, "endPos": path, "t": speed}]),
// "overlay" (path of the full-screen black image), "currentCamera" (path; default this object).
class CameraMove : public engine::Component {
 public:
  int currentIndex = 0;
  std::vector<CameraMovePosition> points;
  engine::Ref<engine::Image> mat;
  engine::Ref<engine::Transform> currentCamera;
  bool isChanging = false;

  void PlayCameraAni();
  void StopCameraAni(std::function<void()> action);
  void MoveCamera();
  void ChangePoint();
  void ChangePanelColor();

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void Update() override;

 private:
  void SetAlpha(float a);
  engine::Sequence ChangeColor(float time);
  engine::Sequence FadeIn(float time);
  engine::Sequence FadeOut(std::function<void()> action);

  struct Path {
    std::string start, end;
    float t = 1.f;
  };
  std::vector<Path> paths_;
  std::string overlayPath_, cameraPath_;
  float time_ = 0.f;
};

}  // namespace game
