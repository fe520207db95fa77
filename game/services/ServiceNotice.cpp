#include "game/services/ServiceNotice.h"

#include "engine/core/World.h"
#include "engine/ui/SpriteStore.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/MessageWindow.h"

namespace game {

void ServiceNotice::Toast(std::string_view text) {
  MessageWindow::Toast(text);
}

void ServiceNotice::Gift(std::string_view spriteName, std::string_view text) {
  MessageWindow* window = MessageWindow::Instance.get();
  if (!window) {
    // No message window in this scene: the text alone, as a toast.
    Toast(text);
    return;
  }
  std::shared_ptr<engine::Sprite> sprite;
  if (auto* ui = window->world().GetSystem<engine::UiSystem>())
    sprite = ui->sprites().Get(spriteName);
  window->ShowGiftOrAward(std::move(sprite), text);
}

}  // namespace game
