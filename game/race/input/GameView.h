#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/shell/RaceView.h"
#include "game/ui/PanelBase.h"

namespace engine {
class SceneObject;
}

namespace game {

class InputSystem;

// The race's on-screen buttons, in two schemes: arrows (btnSteerLeft, btnSteerRight, the
// brakes btnBrakeA1 and btnBrakeA2, the nitro buttons btnFullA1 and btnFullA2) and tilt
// (btnBrakeG, btnFullG); pause, camera and the scheme switch (btnControll) above. Held
// buttons hold the driving input's steering and brake; the keyboard and a controller drive
// alongside (InputSystem). P or the controller's Start pauses, N or Y fires the tank's
// nitro, C or Back changes the camera, Tab switches the scheme. It is the race's RaceView
// while it lives.
class GameView : public PanelBase<GameView>, public RaceView {
 public:
  // RaceView
  void ShowRacePanels(bool shown) override;
  void NextCameraView() override;
  void SwitchControlScheme(int scheme) override;
  void SetNosText(const std::string& text) override;

  // The normal race's wiring (done when created; the race calls it again at load).
  void InitInGameScene();
  void OnNitro();
  void OnPause();
  void OnCamera();
  void OnControll();
  void OnPhoto();
  void OnScreenshot();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // A press or release of a driving button, told apart by the object's name.
  void Hold(engine::SceneObject& button, bool down);
  InputSystem* Input() const;

  int keyP_ = -1, keyN_ = -1, keyC_ = -1, keyTab_ = -1;
};

}  // namespace game
