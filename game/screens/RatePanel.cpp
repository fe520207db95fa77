/*
 * Wires the prompt's two buttons to their handlers, each of which destroys the prompt's object.
 * The listeners hold a Ref to the panel and check it, so a click that arrives after the panel is
 * gone does nothing.
 */
#include "game/screens/RatePanel.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/shell/GameManager.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"

namespace game {

void RatePanel::Awake() {
  engine::Ref<RatePanel> self(this);
  // Finds a button by name below this object. A missing one is logged and skipped, and the other
  // is still wired.
  auto wire = [&](const char* name, void (RatePanel::*f)()) {
    auto* o = sceneObject().FindDescendant(name);
    auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
    if (!b) {
      engine::Log::Error("RatePanel: the prompt has no button {}", name);
      return;
    }
    b->onClick().AddListener([self, f] {
      if (auto* p = self.get()) (p->*f)();
    });
  };
  wire("btnRate", &RatePanel::OnBtnRateClick);
  wire("btnCanel", &RatePanel::OnBtnCanelClick);
}

void RatePanel::OnBtnRateClick() {
  world().Destroy(sceneObject());
  engine::Log::Info("rate: the store's rating page opens");
  // Static, so it needs nothing from the panel whose object was handed to Destroy above.
  GameManager::RateGame();
}

void RatePanel::OnBtnCanelClick() {
  if (auto* s = SoundManager::Instance.get()) s->PlayAudio(MusicName::confirm);
  world().Destroy(sceneObject());
}

}  // namespace game
