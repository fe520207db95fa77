#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace platform {
class Purchasing;
struct PurchaseReceipt;
}  // namespace platform

namespace game {

// Starts store purchases and grants what a completed purchase is worth. Persistent: the
// first instance survives scene loads, later copies destroy themselves. Each grant is kept
// in the preferences together with a receipt under the purchase's token, in one batch, and
// only then acknowledged to the store: a purchase the store delivers again (after a crash
// or a restart) finds its receipt and grants nothing twice.
// Authored settings: "spcoin", "diamonds", "nos" (sprite names of the gift window).
class SdkAppPurchasing : public engine::Component {
 public:
  enum class Grant { Coins, Diamonds, Nos, RemoveAds };
  struct Product {
    const char* id;
    Grant grant;
    int amount;
  };
  // What each store product grants; other ids grant their goods row, if any.
  static const std::vector<Product>& Products();
  static const Product* FindProduct(std::string_view productId);
  // The preference key of a purchase's receipt.
  static std::string ReceiptKey(std::string_view token);
  static constexpr const char* kFailedToast = "购买失败";
  static constexpr const char* kNotReadyToast = "AppPurchasing failed";
  // A product nothing in the game grants is refused before the store charges it.
  static constexpr const char* kNotAvailableToast = "not available";
  // "Could not save your progress" in the current language: a grant that could not be saved.
  static std::string CouldNotSaveText();

  static inline engine::Ref<SdkAppPurchasing> Instence;
  // A purchase changed a counter (coins, diamonds or nitro; the garage animates it) or removed
  // the ads (the remove-ads button hides).
  engine::Signal<Grant> garageCounterChanged;

  bool _IsInitialized = false;
  std::string _spcoin = "icons/coin";
  std::string _diamonds = "icons/diamond";
  std::string _nos = "icons/nitro";
  std::vector<std::string> _gift;

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Buys a product, or (with the store not connected yet) starts connecting and says so.
  void SdkPurchasing(const std::string& productId);
  void OnPurchaseCompleted(const platform::PurchaseReceipt& receipt);
  void OnPurchaseFailed(const std::string& productId, const std::string& reason);

  const std::string& pItem() const { return pItem_; }

 private:
  bool GrantInBatch(const platform::PurchaseReceipt& receipt, const Product* product);
  platform::Purchasing* store_ = nullptr;
  engine::Connection completedId_;
  engine::Connection failedId_;
  std::string pItem_;
};

}  // namespace game
