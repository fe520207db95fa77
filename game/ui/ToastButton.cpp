/*
 * Hands the button on its own object a click handler that plays a sound and shows the current
 * text, each only if its singleton exists.
 */
#include "game/ui/ToastButton.h"

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"
#include "game/ui/MessageWindow.h"
#include "game/ui/PanelCore.h"

namespace game {

void ToastButton::Awake() {
  // The handler holds a Ref instead of the raw pointer, so a click arriving after this component
  // is gone returns early.
  engine::Ref<ToastButton> self(this);
  PanelCore::RegisterBtn(GetComponent<engine::Button>(), RegisterNull([self] {
                           auto* me = self.get();
                           if (!me) return;
                           if (auto* sound = SoundManager::Instance.get())
                             sound->PlayAudio(MusicName::click);
                           // The text is read at click time, so a change made after Awake still
                           // shows.
                           if (auto* window = MessageWindow::Instance.get())
                             window->ShowMessageTusi(me->text);
                           else
                             engine::Log::Warn("ToastButton: the scene has no message window");
                         }));
}

void ToastButton::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "text", text);
}

}  // namespace game
