#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/RegisterDelegates.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

// The part of every screen panel that does not depend on the view's class: the panel root
// shown and hidden as the panel, and the button bindings. Views derive from PanelBase<T>.
// Authored settings: "UIRoot", the name of the root object in the view's subtree (default
// "UIRoot").
class PanelCore : public engine::Component {
 public:
  // The panel's root object, found by name when the view is created.
  engine::Ref<engine::SceneObject> UIRoot;

  // UIRoot active / inactive; nothing else (no sound, animation or state check).
  virtual void Show();
  virtual void Hide();
  bool isShown() const;

  // Each appends one listener to btn's click event that calls the handler with the values
  // given here, copied now. Registrations are never removed. A null button (a reference the
  // load already reported missing) or an empty handler registers nothing.
  static void RegisterBtn(engine::Button* btn, RegisterGameObj reg, engine::SceneObject* go);
  static void RegisterBtn(engine::Button* btn, RegisterNull reg);
  // The name the button's object has when it is clicked.
  static void RegisterBtn(engine::Button* btn, RegisterName reg);
  static void RegisterBtn(engine::Button* btn, RegisterNum reg, int num);
  static void RegisterBtn(engine::Button* btn, RegisterBool reg, bool b);
  static void RegisterBtn(engine::Button* btn, RegisterButton reg);
  static void RegisterBtn(engine::Button* btn, RegisterButtonInt reg, int i);
  static void RegisterBtn(engine::Button* btn, RegisterTwoBool reg, bool b1, bool b2);
  static void RegisterBtn(engine::Button* btn, RegisterButtonLanguage reg, LanguageType lt);

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;

 protected:
  // Finds UIRoot; a missing root is a load error naming the view.
  void BindRoot();

 private:
  std::string rootName_ = "UIRoot";
};

}  // namespace game
