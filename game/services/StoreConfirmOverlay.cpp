/*
 * Shows the product that the sandbox store is waiting on and passes the player's answer back to
 * it. Awake binds the card's parts and the two buttons, then Update polls the store's awaiting
 * product, shows or hides the card and refreshes its texts. The buttons just answer the store; the
 * card closes on a later Update, once nothing is awaited.
 */
#include "game/services/StoreConfirmOverlay.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/purchasing/SandboxStore.h"

namespace game {

void StoreConfirmOverlay::Awake() {
  StoreCard = RequireObject("StoreCard");
  StoreProduct = Require<engine::Text>("StoreProduct");
  StorePrice = Require<engine::Text>("StorePrice");
  btnStoreBuy = Require<engine::Button>("btnStoreBuy");
  btnStoreCancel = Require<engine::Button>("btnStoreCancel");
  engine::Ref<StoreConfirmOverlay> self(this);
  if (engine::Button* buy = btnStoreBuy.get())
    buy->onClick().AddListener([self] {
      // Both the overlay and the store are looked up at click time, since either may be gone by
      // then.
      if (StoreConfirmOverlay* o = self.get())
        if (platform::SandboxStore* s = o->store()) s->Confirm();
    });
  if (engine::Button* cancel = btnStoreCancel.get())
    cancel->onClick().AddListener([self] {
      if (StoreConfirmOverlay* o = self.get())
        if (platform::SandboxStore* s = o->store()) s->Decline();
    });
  // Sets the card's visibility now instead of leaving the authored state until the next update.
  Update();
}

platform::SandboxStore* StoreConfirmOverlay::store() const {
  return world().Service<platform::SandboxStore>();
}

void StoreConfirmOverlay::Update() {
  platform::SandboxStore* s = store();
  const platform::StoreProduct* product = s ? s->awaiting() : nullptr;
  if (engine::SceneObject* card = StoreCard.get();
      card && card->activeSelf() != (product != nullptr))
    card->SetActive(product != nullptr);
  if (!product) {
    // Forgetting the id makes a second request for the same product write its texts again.
    shown_.clear();
    return;
  }
  // The texts are written once per product, not on every update.
  if (shown_ == product->id) return;
  shown_ = product->id;
  if (engine::Text* t = StoreProduct.get()) t->SetText(product->id);
  if (engine::Text* t = StorePrice.get()) t->SetText(product->price + " (sandbox: no money moves)");
}

}  // namespace game
