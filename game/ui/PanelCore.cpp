/*
 * Shows and hides a panel through its root object and binds handlers to buttons. Configure reads
 * the root's name and BindRoot resolves it, so Configure has to come first for an authored name to
 * count. Each RegisterBtn overload checks its input with CanRegister, then adds a click listener
 * that owns the handler and its fixed arguments.
 */
#include "game/ui/PanelCore.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace game {

namespace {
// True when there is something to register; says why not otherwise.
bool CanRegister(engine::Button* btn, bool hasHandler) {
  if (!btn) {
    engine::Log::Warn("RegisterBtn: no button (its reference is missing)");
    return false;
  }
  if (!hasHandler) {
    engine::Log::Warn("RegisterBtn: {}: empty handler", btn->name());
    return false;
  }
  return true;
}
}  // namespace

void PanelCore::Show() {
  // Before BindRoot, or once the root is destroyed, the reference is null and the call does
  // nothing.
  if (auto* root = UIRoot.get()) root->SetActive(true);
}

void PanelCore::Hide() {
  if (auto* root = UIRoot.get()) root->SetActive(false);
}

bool PanelCore::isShown() const {
  auto* root = UIRoot.get();
  return root && root->activeSelf();
}

void PanelCore::BindRoot() {
  UIRoot = engine::Ref<engine::SceneObject>(RequireObject(rootName_));
}

void PanelCore::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "UIRoot", rootName_);
}

void PanelCore::RegisterBtn(engine::Button* btn, RegisterGameObj reg, engine::SceneObject* go) {
  if (!CanRegister(btn, bool(reg))) return;
  // Held as a Ref, so the handler still runs after the object is destroyed but receives null
  // instead of a dangling pointer.
  engine::Ref<engine::SceneObject> target(go);
  btn->onClick().AddListener([reg = std::move(reg), target] { reg(target.get()); });
}

void PanelCore::RegisterBtn(engine::Button* btn, RegisterNull reg) {
  if (!CanRegister(btn, bool(reg))) return;
  btn->onClick().AddListener([reg = std::move(reg)] { reg(); });
}

void PanelCore::RegisterBtn(engine::Button* btn, RegisterName reg) {
  if (!CanRegister(btn, bool(reg))) return;
  engine::Ref<engine::Button> self(btn);
  btn->onClick().AddListener([reg = std::move(reg), self] {
    // The name is read at the click, so a later rename is seen. Unlike the object overload, a
    // button that is gone means the handler is not called.
    if (auto* b = self.get()) reg(b->sceneObject().name());
  });
}

// A lambda taking an int also converts to RegisterBool, and the reverse, so the type of the third
// argument picks the overload: 1 comes here, true goes to the bool version.
void PanelCore::RegisterBtn(engine::Button* btn, RegisterNum reg, int num) {
  if (!CanRegister(btn, bool(reg))) return;
  btn->onClick().AddListener([reg = std::move(reg), num] { reg(num); });
}

void PanelCore::RegisterBtn(engine::Button* btn, RegisterBool reg, bool b) {
  if (!CanRegister(btn, bool(reg))) return;
  btn->onClick().AddListener([reg = std::move(reg), b] { reg(b); });
}

void PanelCore::RegisterBtn(engine::Button* btn, RegisterButton reg) {
  if (!CanRegister(btn, bool(reg))) return;
  engine::Ref<engine::Button> self(btn);
  btn->onClick().AddListener([reg = std::move(reg), self] {
    // The handler takes a reference, which cannot be null, so the button must be tested before the
    // call.
    if (auto* b = self.get()) reg(*b);
  });
}

void PanelCore::RegisterBtn(engine::Button* btn, RegisterButtonInt reg, int i) {
  if (!CanRegister(btn, bool(reg))) return;
  engine::Ref<engine::Button> self(btn);
  btn->onClick().AddListener([reg = std::move(reg), self, i] {
    if (auto* b = self.get()) reg(*b, i);
  });
}

void PanelCore::RegisterBtn(engine::Button* btn, RegisterTwoBool reg, bool b1, bool b2) {
  if (!CanRegister(btn, bool(reg))) return;
  btn->onClick().AddListener([reg = std::move(reg), b1, b2] { reg(b1, b2); });
}

void PanelCore::RegisterBtn(engine::Button* btn, RegisterButtonLanguage reg, LanguageType lt) {
  if (!CanRegister(btn, bool(reg))) return;
  btn->onClick().AddListener([reg = std::move(reg), lt] { reg(lt); });
}

}  // namespace game
