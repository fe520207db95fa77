#pragma once

#include <glm/glm.hpp>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

// Keyboard and controller control of the front end's buttons: the arrows, the d-pad or the
// left stick move a highlight to the nearest button in that direction among those a finger
// could press now (covered and inactive buttons are skipped, so an open dialog or list holds
// the highlight); Enter, Space or A press it; Escape or B go back: the first reachable button
// of "backButtons", after closing any open list of "closers". The highlight hides while the
// pointer is used.
// Authored settings: "backButtons" (names, in order), "closers" ([[open object name, button
// name]]), "highlightSprite".
class MenuNavigation : public engine::Component {
 public:
  engine::Button* focused() const { return focused_.get(); }
  // Moves the highlight from the focused button in `dir` (screen axes, y up); with nothing
  // focused it takes the button nearest the screen's centre.
  void Move(glm::vec2 dir);
  void Press();
  void Back();
  // The buttons a press would reach now (with `disabledToo`, also those that are only
  // waiting to become interactable).
  std::vector<engine::Button*> Reachable(bool disabledToo = false);

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Update() override;

 private:
  void Focus(engine::Button* b);
  engine::Button* First(const std::vector<engine::Button*>& all);
  // Something else takes a press at the button's centre (a dialog over it).
  bool Covered(engine::Button& b);
  engine::Button* FindReachable(std::string_view name, const std::vector<engine::Button*>& all);

  std::vector<std::string> backButtons_ = {"btnCanel", "btnClose", "btnBack", "btnExit"};
  std::vector<std::string> firstButtons_;
  std::vector<std::pair<std::string, std::string>> closers_;
  std::string highlightSprite_ = "ui/frame_selected";
  engine::Ref<engine::Button> focused_;
  engine::Ref<engine::SceneObject> highlight_;
  float stickRepeat_ = 0.f;
  bool hasFocus_ = false;  // a button took the highlight (it may be gone since)
};

}  // namespace game
