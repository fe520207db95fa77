/*
 * Carries a purchase from the request to the saved grant. SdkPurchasing refuses products that
 * nothing can grant and passes the rest to the store, whose completed and failed signals come back
 * through the handlers connected in OnEnable. OnPurchaseCompleted looks for a receipt, then for
 * something able to grant the product, and calls GrantInBatch to write grant and receipt together.
 * Acknowledgement follows a successful write, so every earlier exit, except the one for a known
 * receipt, leaves the purchase unacknowledged.
 */
#include "game/services/SdkAppPurchasing.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/ServiceOr.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/data/GameDataGet.h"
#include "game/data/PlayerManager.h"
#include "game/data/PreferenceStore.h"
#include "game/services/ServiceNotice.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameManager.h"
#include "game/text_audio/TextLuangerManager.h"
#include "platform/purchasing/NullPurchasing.h"

namespace game {
namespace {

platform::Purchasing& StoreOf(engine::World& world) {
  return engine::ServiceOr<platform::Purchasing, platform::NullPurchasing>(world);
}

// A store product outside the table that has a goods row and a shop item to grant it.
bool ShopItemCanGrant(const std::string& productId) {
  // A missing context and a null dictionary entry both count as "cannot grant". GrantInBatch
  // relies on this check when it uses gameContext without testing it.
  GameContext* context = GameContext::gameContext.get();
  if (!context) return false;
  auto it = context->ProDictionary.find(productId);
  return it != context->ProDictionary.end() && it->second.get() != nullptr;
}

}  // namespace

// Falls back to English when the tag has no string. SaveTroubleNotice recognises this toast by
// comparing texts, so code reporting a failed save must take its text from here.
std::string SdkAppPurchasing::CouldNotSaveText() {
  return TextLuangerManager::GetStringByTag(TextTag::Could_not_save_your_progress)
      .value_or("Could not save your progress");
}

// The table is built on first use and never changes, so the pointers FindProduct returns stay
// valid. The amount of RemoveAds is not read, as that grant sets a flag.
const std::vector<SdkAppPurchasing::Product>& SdkAppPurchasing::Products() {
  static const std::vector<Product> products = {
      {"15000.coins", Grant::Coins, 15000},
      {"200000.coins", Grant::Coins, 200000},
      {"1300000.coins", Grant::Coins, 1300000},
      {"110.diamonds", Grant::Diamonds, 110},
      {"720.diamonds", Grant::Diamonds, 720},
      {"1250.diamonds", Grant::Diamonds, 1250},
      {"2700.diamonds", Grant::Diamonds, 2700},
      {"7500.diamonds", Grant::Diamonds, 7500},
      {"18000.diamonds", Grant::Diamonds, 18000},
      {"30.nos", Grant::Nos, 30},
      {"75.nos", Grant::Nos, 75},
      {"150.nos", Grant::Nos, 150},
      {"remove.ads", Grant::RemoveAds, 0},
  };
  return products;
}

const SdkAppPurchasing::Product* SdkAppPurchasing::FindProduct(std::string_view productId) {
  for (const Product& p : Products())
    if (productId == p.id) return &p;
  return nullptr;
}

// The token is appended unchanged: "abc" gives "PURCHASE_abc". Changing the prefix would hide the
// receipts already saved, and a purchase delivered again would then be granted again.
std::string SdkAppPurchasing::ReceiptKey(std::string_view token) {
  return "PURCHASE_" + std::string(token);
}

void SdkAppPurchasing::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "spcoin", _spcoin);
  ctx.Read(settings, "diamonds", _diamonds);
  ctx.Read(settings, "nos", _nos);
}

void SdkAppPurchasing::Awake() {
  // A later copy takes its whole scene object with it, not just this component.
  if (Instence) {
    world().Destroy(sceneObject());
    return;
  }
  Instence = this;
  world().DontDestroyOnLoad(sceneObject().root());
}

void SdkAppPurchasing::OnEnable() {
  // A duplicate must not listen, and a set store_ means the handlers are already connected.
  // Connecting twice would run them twice for one purchase.
  if (Instence.get() != this || store_) return;
  store_ = world().Service<platform::Purchasing>();
  if (!store_) return;
  // The handlers hold a Ref and test it on each signal instead of capturing a bare this, so a
  // signal arriving once the component is gone is ignored.
  engine::Ref<SdkAppPurchasing> self(this);
  completedId_ = store_->OnCompleted().Connect([self](const platform::PurchaseReceipt& r) {
    if (SdkAppPurchasing* s = self.get()) s->OnPurchaseCompleted(r);
  });
  failedId_ = store_->OnFailed().Connect([self](const std::string& id, const std::string& why) {
    if (SdkAppPurchasing* s = self.get()) s->OnPurchaseFailed(id, why);
  });
}

void SdkAppPurchasing::OnDisable() {
  if (!store_) return;
  completedId_.Disconnect();
  failedId_.Disconnect();
  // Clearing store_ lets the next OnEnable connect again.
  store_ = nullptr;
}

void SdkAppPurchasing::OnDestroy() {
  if (Instence.get() == this) Instence.reset();
}

void SdkAppPurchasing::SdkPurchasing(const std::string& productId) {
  pItem_ = productId;
  if (!FindProduct(productId) && !ShopItemCanGrant(productId)) {
    // Nothing is charged that the game cannot grant.
    engine::Log::Warn("SdkAppPurchasing: {} is not sold: nothing grants it", productId);
    ServiceNotice::Toast(kNotAvailableToast);
    return;
  }
  platform::Purchasing& store = StoreOf(world());
  if (store.IsInitialized()) {
    store.Purchase(productId);
    return;
  }
  // The request is not queued: this call starts the connection, and the player has to ask for the
  // product again once the store is ready.
  store.Initialize();
  ServiceNotice::Toast(kNotReadyToast);
}

// Needs preferences in the world, and a PlayerManager for coins, diamonds and nos;
// OnPurchaseCompleted checks both first. A null product means the shop item grants it. Returns
// whether the batch was saved.
bool SdkAppPurchasing::GrantInBatch(const platform::PurchaseReceipt& receipt,
                                    const Product* product) {
  engine::Prefs& prefs = *world().Service<engine::Prefs>();
  PreferenceStore store(prefs);
  PlayerManager* player = PlayerManager::Instance;
  // The batch opens before the first change and closes after the receipt. Saved separately, a
  // crash between the two writes could leave a grant without a receipt, and the next delivery
  // would grant it again.
  prefs.BeginBatch();
  if (!product) {
    GameContext::gameContext->GetDiaEvent(receipt.productId);
  } else {
    switch (product->grant) {
      case Grant::Coins:
        player->AddCoins(product->amount);
        break;
      case Grant::Diamonds:
        player->AddTickets(product->amount);
        break;
      case Grant::Nos:
        player->AddNos(product->amount);
        break;
      case Grant::RemoveAds:
        store.SetBool(GameManager::kRemoveKey, true);
        break;
    }
  }
  store.SetString(ReceiptKey(receipt.token), receipt.productId);
  return prefs.EndBatch();
}

// May run more than once for the same token, as the store repeats purchases that were not
// acknowledged. The receipt check therefore comes before any grant.
void SdkAppPurchasing::OnPurchaseCompleted(const platform::PurchaseReceipt& receipt) {
  engine::Prefs* prefs = world().Service<engine::Prefs>();
  platform::Purchasing& store = StoreOf(world());
  if (!prefs) return;
  if (PreferenceStore(*prefs).HasKey(ReceiptKey(receipt.token))) {
    // Granted before (a crash came before the acknowledgement, or a restored purchase).
    store.Acknowledge(receipt.token);
    return;
  }
  const Product* product = FindProduct(receipt.productId);
  const bool viaShopItem = !product && ShopItemCanGrant(receipt.productId);
  if (!product && !viaShopItem) {
    // Not acknowledged: the store offers it again at the next start, when it may be granted.
    engine::Log::Warn("SdkAppPurchasing: nothing grants the product {} yet", receipt.productId);
    return;
  }
  // RemoveAds writes a preference and needs no wallet, so it passes without a PlayerManager. The
  // other table grants wait, unacknowledged, until there is one.
  if (product && product->grant != Grant::RemoveAds && !PlayerManager::Instance) {
    engine::Log::Warn("SdkAppPurchasing: no wallet to credit {} to yet", receipt.productId);
    return;
  }
  GameManager::GaEvent("Shop", receipt.productId);
  if (!GrantInBatch(receipt, product)) {
    // Not acknowledged, so the store delivers it again; the wallet shows what is saved.
    engine::Log::Error("SdkAppPurchasing: the grant of {} was not saved; it comes again",
                       receipt.productId);
    if (PlayerManager::Instance) PlayerManager::Instance->Reload();
    ServiceNotice::Toast(CouldNotSaveText());
    return;
  }
  // By now the receipt is saved. If the program stops before this call, the next delivery finds
  // the receipt and just acknowledges.
  store.Acknowledge(receipt.token);
  engine::Log::Info("SdkAppPurchasing: granted {}", receipt.productId);
  if (!product) return;  // the shop item announced its own grant
  switch (product->grant) {
    case Grant::RemoveAds:
      ServiceNotice::Toast("Remove Ads");
      garageCounterChanged.Emit(product->grant);
      return;
    case Grant::Coins:
      // The text is built from the product id, not the amount: "15000.coins" shows as
      // "+15000.coins".
      ServiceNotice::Gift(_spcoin, "+" + receipt.productId);
      break;
    case Grant::Diamonds:
      ServiceNotice::Gift(_diamonds, "+" + receipt.productId);
      break;
    case Grant::Nos:
      ServiceNotice::Gift(_nos, "+" + receipt.productId);
      break;
  }
  garageCounterChanged.Emit(product->grant);
}

void SdkAppPurchasing::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
  // The player sees the fixed toast; the store's reason goes to the debug log.
  ServiceNotice::Toast(kFailedToast);
  engine::Log::Info("The purchase of product {} has failed.", productId);
  engine::Log::Debug("SdkAppPurchasing: {}", reason);
}

}  // namespace game
