#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "game/shell/ShopGrant.h"
#include "game/ui/PanelBase.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class GoodMono;

// The shop over the garage: four pages of goods (diamonds, gift packs, coins, nitro) built
// from the goods sheet, free coins by a rewarded ad, the leaderboards, the super-gift offer
// and the wallet, whose labels count up when goods arrive. Store goods go to the store; a
// diamond good is paid here by ShopDiaTranCoin. Closing always returns to the garage.
// Authored settings: "item" (the tile template), "carPos" (path of the garage's car stand),
// "tilePitch", "rowHeight", sprite names "coin", "diamond", "nos" and the picture lists
// "coins", "diamonds", "gifts", "noss" (by the good's picture id).
class ShopView : public PanelBase<ShopView>, public ShopGrant {
 public:
  // Pages as ShowShopPanel numbers them.
  enum Page { kDiamond = 0, kGift = 1, kCoins = 2, kNos = 3 };
  static constexpr float kRowHeight = 329.2f;

  void ShowShopPanel(int i);
  void ShowShopNosPanel();
  void HidePanel();
  void ShowDiamond();
  void ShowGift();
  void ShowCoins();
  void ShowNos();
  void UpdateTopTexts();
  // Counts each label up from what it shows to the wallet over 1 s after waitTime; a label
  // whose value fell keeps its number until it is set directly.
  void UpdateTopTextWithAni(float waitTime);
  // Takes `dia` diamonds and runs `action` in one save; short of diamonds, says so and
  // changes nothing.
  void ShopDiaTranCoin(int dia, const std::function<void()>& action);
  void OnBtnGetFreeCoinsClick();
  void OnBtnCloseClick();
  void OnBtnRankClick();

  void AddItem(GoodMono* good);
  const std::vector<engine::Ref<GoodMono>>& goods() const { return gms_; }
  GoodMono* FindGood(const std::string& itemName) const;
  int page() const { return page_; }
  bool built() const { return built_; }

  void GrantShopItem(engine::Component& shopItem) override;

  std::string coin = "icons/coin", diamond = "icons/diamond", nos = "icons/nitro";
  std::vector<std::string> coins, diamonds, gifts, noss;

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Counter {
    engine::Ref<engine::Text> label;
    float from = 0.f, to = 0.f, wait = 0.f, time = 0.f;
    bool running = false;
    int seen = 0;
  };
  engine::Sequence BuildGoods();
  void LayOutRows();
  void SwitchPage(int page);
  void ShowSuperGiftOffer();
  void CountTo(Counter& c, int value, float waitTime);
  void SetNow(Counter& c, int value);
  int Wallet(int which) const;

  std::string item_ = "GoodMono", carPosPath_ = "CarContainer/CarPos";
  float tilePitch_ = 196.f, rowHeight_ = kRowHeight;
  engine::Ref<engine::Button> btnBack, btnClose, btnShowDiamond, btnShowGift, btnShowCoins,
      btnShowNos, btnGetFree, btnRank, btnBuy, btnCancel;
  engine::Ref<engine::SceneObject> imgShopDiamond, imgShopGift, imgShopCoins, imgShopNos,
      imgCarGift;
  engine::Ref<engine::Text> txtGiftDes;
  std::vector<engine::Ref<engine::Transform>> GoodParent;
  Counter counters_[3];  // coins, diamonds, nitro
  std::vector<engine::Ref<GoodMono>> gms_;
  int page_ = kDiamond;
  bool built_ = false, giftDismissed_ = false;
};

}  // namespace game
