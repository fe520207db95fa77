/*
 * Copies the house ad service's state into scene objects by polling. Awake looks up the objects,
 * connects the close button and runs Update once, so the objects match the service without waiting
 * for the first frame. Update changes an object's active flag only when it differs from the wanted
 * one; a missing service counts as no card and no banner.
 */
#include "game/services/HouseAdOverlay.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/ads/HouseAds.h"

namespace game {

void HouseAdOverlay::Awake() {
  AdCard = RequireObject("AdCard");
  AdTitle = Require<engine::Text>("AdTitle");
  AdCountdown = Require<engine::Text>("AdCountdown");
  btnAdClose = Require<engine::Button>("btnAdClose");
  BannerTop = RequireObject("BannerTop");
  BannerBottom = RequireObject("BannerBottom");
  if (engine::Button* close = btnAdClose.get()) {
    engine::Ref<HouseAdOverlay> self(this);
    close->onClick().AddListener([self] {
      if (HouseAdOverlay* o = self.get())
        if (platform::HouseAds* a = o->ads()) a->CloseCard();
    });
  }
  Update();
}

platform::HouseAds* HouseAdOverlay::ads() const {
  return world().Service<platform::HouseAds>();
}

void HouseAdOverlay::Update() {
  platform::HouseAds* a = ads();
  const auto card = a ? a->card() : platform::HouseAds::Card::None;
  if (engine::SceneObject* c = AdCard.get()) {
    if (c->activeSelf() != (card != platform::HouseAds::Card::None))
      c->SetActive(card != platform::HouseAds::Card::None);
  }
  if (card != platform::HouseAds::Card::None) {
    const bool rewarded = card == platform::HouseAds::Card::Rewarded;
    if (engine::Text* t = AdTitle.get()) t->SetText(rewarded ? kRewardedTitle : kInterstitialTitle);
    // The pointer a cannot be null here, since without a service card would be None. An
    // interstitial has no countdown and uses 0 with an empty text.
    int seconds = rewarded ? a->secondsLeft() : 0;
    // The label is rewritten only when the number changes: while 5 is shown, further frames at 5
    // leave it alone and 4 replaces it.
    if (engine::Text* t = AdCountdown.get(); t && seconds != shownSeconds_)
      t->SetText(rewarded ? std::to_string(seconds) : std::string());
    shownSeconds_ = seconds;
  } else {
    // Resetting to -1 makes the next card write its countdown even if it opens on the number last
    // shown.
    shownSeconds_ = -1;
  }
  const bool banner = a && a->bannerShown();
  const bool top = a && a->bannerPosition() == platform::BannerPosition::Top;
  if (engine::SceneObject* b = BannerTop.get(); b && b->activeSelf() != (banner && top))
    b->SetActive(banner && top);
  if (engine::SceneObject* b = BannerBottom.get(); b && b->activeSelf() != (banner && !top))
    b->SetActive(banner && !top);
}

}  // namespace game
