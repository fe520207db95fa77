/*
 * Watches the preferences' saved flag and shows one toast per run of failed saves. Update clears
 * told_ while the flag is good and sets it when it warns. The toast listener sets the same told_
 * when other code shows the same text, so the player is not told twice.
 */
#include "game/services/SaveTroubleNotice.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/services/SdkAppPurchasing.h"
#include "game/services/ServiceNotice.h"
#include "game/ui/MessageWindow.h"

namespace game {

void SaveTroubleNotice::Awake() {
  // A later copy leaves with prefs_ still null, so its Update does nothing.
  if (Instance) return;
  Instance = this;
  prefs_ = world().Service<engine::Prefs>();
  if (!prefs_) engine::Log::Debug("SaveTroubleNotice: no preferences in this world");
  toasted_ = MessageWindow::Toasted().Connect([this](const std::string& text) {
    if (text == SdkAppPurchasing::CouldNotSaveText()) told_ = true;
  });
  // Checks at once, after the listener is connected, so a save already failing at start is
  // reported here.
  Update();
}

void SaveTroubleNotice::OnDestroy() {
  toasted_ = {};
  if (Instance.get() == this) Instance = {};
}

void SaveTroubleNotice::Update() {
  if (!prefs_) return;
  if (prefs_->saved()) {
    told_ = false;
    return;
  }
  if (told_) return;
  told_ = true;
  engine::Log::Warn("the save cannot be written now; the player is told");
  ServiceNotice::Toast(SdkAppPurchasing::CouldNotSaveText());
}

}  // namespace game
