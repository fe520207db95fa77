/*
 * Wires the Button on its own object to a scene change or to quitting. Awake registers one
 * listener through PanelCore, which logs a warning and binds nothing if there is no Button.
 */
#include "game/ui/SceneButton.h"

#include "engine/core/LoadContext.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"
#include "game/ui/PanelCore.h"

namespace game {

void SceneButton::Awake() {
  // The listener can outlive this component, so it goes through a Ref and gives up when that is
  // null.
  engine::Ref<SceneButton> self(this);
  PanelCore::RegisterBtn(GetComponent<engine::Button>(), RegisterNull([self] {
                           auto* me = self.get();
                           if (!me) return;
                           if (auto* sound = SoundManager::Instance.get())
                             sound->PlayAudio(MusicName::click);
                           // The name is read at the click, not at registration, so a value set
                           // after Awake still counts.
                           if (me->scene.empty())
                             me->world().Quit(0);
                           else
                             me->world().LoadScene(me->scene);
                         }));
}

void SceneButton::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  Component::Configure(settings, ctx);
  ctx.Read(settings, "scene", scene);
}

}  // namespace game
