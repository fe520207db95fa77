#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The ad-consent dialog: "consentObj" (the dialog) with its buttons "btnConsentYes",
// "btnConsentNo", "btnConsentAbout", and "closeObj" (its close button).
class ConsentUI : public engine::Component {
 public:
  static inline engine::Ref<ConsentUI> consentUI;

  engine::Ref<engine::SceneObject> consentObj;
  engine::Ref<engine::SceneObject> closeObj;

  void Awake() override;
  void OnDestroy() override;

  // Shows the dialog (with its close button when asked) or hides it.
  void ShowConsent(bool bShow, bool bShowClose);
  void ConsentYes();
  void ConsentNo();
  void ConsentClose();
  // Opens the privacy policy in the browser.
  void ConsentAbout();
};

}  // namespace game
