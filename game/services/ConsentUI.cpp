/*
 * Wires the consent dialog's four buttons to member functions and shows or hides the dialog. Awake
 * finds the objects and publishes the instance. The yes, no and close buttons all end in
 * ShowConsent(false, false), so no answer is stored here, while the about button leaves the dialog
 * open.
 */
#include "game/services/ConsentUI.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/services/AdsIds.h"
#include "platform/host/Host.h"

namespace game {

void ConsentUI::Awake() {
  consentUI = this;
  consentObj = RequireObject("consentObj");
  closeObj = RequireObject("closeObj");
  struct Wire {
    const char* name;
    void (ConsentUI::*action)();
  };
  const Wire wires[] = {{"btnConsentYes", &ConsentUI::ConsentYes},
                        {"btnConsentNo", &ConsentUI::ConsentNo},
                        {"btnConsentAbout", &ConsentUI::ConsentAbout},
                        {"closeObj", &ConsentUI::ConsentClose}};
  // The listeners hold a Ref and test it on each click, so a click that arrives after this
  // component is gone does nothing.
  engine::Ref<ConsentUI> self(this);
  for (const Wire& w : wires) {
    if (auto* button = Require<engine::Button>(w.name)) {
      auto action = w.action;
      button->onClick().AddListener([self, action] {
        if (ConsentUI* ui = self.get()) (ui->*action)();
      });
    }
  }
}

void ConsentUI::OnDestroy() {
  if (consentUI.get() == this) consentUI.reset();
}

void ConsentUI::ShowConsent(bool bShow, bool bShowClose) {
  engine::SceneObject* dialog = consentObj.get();
  if (!dialog) return;
  // Hiding returns before bShowClose is read, so that argument matters only when showing.
  if (!bShow) {
    dialog->SetActive(false);
    return;
  }
  dialog->SetActive(true);
  if (engine::SceneObject* close = closeObj.get()) close->SetActive(bShowClose);
}

void ConsentUI::ConsentYes() {
  ShowConsent(false, false);
}

void ConsentUI::ConsentNo() {
  ShowConsent(false, false);
}

void ConsentUI::ConsentClose() {
  ShowConsent(false, false);
}

void ConsentUI::ConsentAbout() {
  if (auto* host = world().Service<platform::Host>()) host->OpenUrl(AdsIds::privacyPolicyUrl);
}

}  // namespace game
