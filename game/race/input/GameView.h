#pragma once

#include <array>
#include <string>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/shell/RaceView.h"
#include "game/ui/PanelBase.h"

namespace engine {
class SceneObject;
}

namespace game {

// The race's on-screen buttons: steer left and right, gas, brake, drift, nitro, pause and
// camera. Held buttons press the same keys the keyboard does (arrows, Space), so a finger,
// the mouse, the keyboard and a controller all drive through the one driving input and may
// be mixed. P or the controller's Start pauses, N or the controller's Y fires the tank's
// nitro. It is the race's RaceView while it lives.
class GameView : public PanelBase<GameView>, public RaceView {
 public:
  // RaceView
  void ShowRacePanels(bool shown) override;
  void NextCameraView() override;
  void SwitchControlScheme(int scheme) override;
  void SetNosText(const std::string& text) override;

  void OnNitro();
  void OnPause();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum Hold { Left, Right, Gas, Brake, Drift, kHolds };
  void Press(Hold h, bool down);

  std::array<bool, kHolds> held_{};
};

}  // namespace game
