/*
 * Runs the shop: its pages of goods, the super gift offer, the wallet counters and the exchange of
 * diamonds for goods. Awake finds the widgets and provides two services, one that grants purchases
 * and one that opens the front end's other panels. Start then builds one tile per good and lays
 * out the rows. While the shop is shown, Update compares the wallet with what each counter last
 * saw, so a balance changed elsewhere appears without a call to the shop. Switching pages also
 * decides whether the gift offer is up.
 */
#include "game/screens/ShopView.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataGet.h"
#include "game/data/MapManager.h"
#include "game/data/PlayerManager.h"
#include "game/garage/CarsView.h"
#include "game/garage/FrontEndText.h"
#include "game/garage/MetaPanels.h"
#include "game/screens/Bonus.h"
#include "game/screens/GoodMono.h"
#include "game/screens/MapView.h"
#include "game/screens/PopularizeView.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/SetView.h"
#include "game/screens/ShareView.h"
#include "game/screens/Sign.h"
#include "game/services/SdkAppPurchasing.h"
#include "game/shell/AdGetType.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameMgr.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"
#include "game/text_audio/TextLuangerManager.h"
#include "game/ui/MessageWindow.h"

namespace game {

namespace {

constexpr const char* kSuperGift = "super.gift";

// Overload for code that already holds a Transform; the shared helper of this name takes a
// SceneObject.
engine::RectTransform* Rect(engine::Transform* t) {
  return dynamic_cast<engine::RectTransform*>(t);
}

// Reads the number a label displays now, so a count can start from there. "1200" gives 1200; a
// missing label or a text that does not begin with a number gives 0.
int Shown(const engine::Text* t) {
  if (!t) return 0;
  const std::string& s = t->text();
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() ? v : 0;
}

// The front end's meta panels as this scene has them: the shop, the sign-in and the wheel;
// the others still reach their null implementation.
struct MetaPanelsImp final : MetaPanels {
  // Takes the calls whose panel is absent from the scene. Instances are looked up on each call, so
  // a panel that comes or goes later is respected.
  MetaPanels& null = NullMetaPanels::Shared();
  // Set by the shop's Awake and cleared in its OnDestroy, because this object is static and
  // outlives the world it points to.
  engine::World* world = nullptr;
  void ShowShopPanel(int page) override {
    if (auto* v = ShopView::Instance.get()) v->ShowShopPanel(page);
  }
  bool CanSign() override {
    auto* s = Sign::Instance.get();
    return s ? s->OfferDue() : null.CanSign();
  }
  void ShowSign() override {
    if (auto* s = Sign::Instance.get())
      s->ShowSign();
    else
      null.ShowSign();
  }
  void ShowBonus() override {
    if (auto* b = Bonus::Instance.get())
      b->Show();
    else
      null.ShowBonus();
  }
  void HideBonus() override {
    if (auto* b = Bonus::Instance.get()) b->Hide();
  }
  bool BonusShown() override {
    auto* b = Bonus::Instance.get();
    return b && b->isShown();
  }
  void ShowSeting() override {
    if (auto* v = SetView::Instance.get())
      v->ShowSeting();
    else
      null.ShowSeting();
  }
  void ShowPopularize() override {
    if (auto* v = PopularizeView::Instance.get())
      v->ShowPanel();
    else
      null.ShowPopularize();
  }
  // The prompt goes on the quit dialog's canvas, over the garage.
  void ShowRate() override {
    // Needs the dialog as parent, a world and a loaded template; if one is missing, the null
    // implementation answers.
    auto* share = ShareView::Instance.get();
    if (share && world && world->templates().Get("RatePanel"))
      world->Instantiate("RatePanel", &share->sceneObject());
    else
      null.ShowRate();
  }
  void ShowQuit() override {
    if (auto* v = ShareView::Instance.get()) return v->ShowPanel();
    // Without the dialog the message window asks.
    engine::World* w = world;
    // Quitting waits for the player's answer here. With no message window either, nobody can be
    // asked and the game ends at once.
    if (auto* mw = MessageWindow::Instance.get())
      mw->ShowMessageTangKuang(FrontEndText(TextTag::Exit, "Exit") + "?", [w] {
        if (w) w->Quit(0);
      });
    else if (w)
      w->Quit(0);
  }
  void ShowMore() override {
    if (auto* v = ShareView::Instance.get())
      v->ShowPanelAndMore();
    else
      null.ShowMore();
  }
};
MetaPanelsImp gMetaPanels;

}  // namespace

// The four name lists keep an empty entry for a bad one, so an index still points at the authored
// position.
void ShopView::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  PanelCore::Configure(s, ctx);
  ctx.Read(s, "item", item_);
  ctx.Read(s, "carPos", carPosPath_);
  ctx.Read(s, "tilePitch", tilePitch_);
  ctx.Read(s, "rowHeight", rowHeight_);
  ctx.Read(s, "coin", coin);
  ctx.Read(s, "diamond", diamond);
  ctx.Read(s, "nos", nos);
  coins = ReadNames(s, "coins", ctx);
  diamonds = ReadNames(s, "diamonds", ctx);
  gifts = ReadNames(s, "gifts", ctx);
  noss = ReadNames(s, "noss", ctx);
}

void ShopView::Awake() {
  PanelBase<ShopView>::Awake();
  auto btn = [this](const char* n) {
    return engine::Ref<engine::Button>(Require<engine::Button>(n));
  };
  auto obj = [this](const char* n) { return engine::Ref<engine::SceneObject>(RequireObject(n)); };
  btnBack = btn("btnBack");
  btnClose = btn("btnClose");
  btnShowDiamond = btn("btnShowDiamond");
  btnShowGift = btn("btnShowGift");
  btnShowCoins = btn("btnShowCoins");
  btnShowNos = btn("btnShowNos");
  btnGetFree = btn("btnGetFree");
  btnRank = btn("btnRank");
  btnBuy = btn("btnBuy");
  btnCancel = btn("btnCancel");
  imgShopDiamond = obj("imgShopDiamond");
  imgShopGift = obj("imgShopGift");
  imgShopCoins = obj("imgShopCoins");
  imgShopNos = obj("imgShopNos");
  imgCarGift = obj("imgCarGift");
  txtGiftDes = engine::Ref<engine::Text>(Require<engine::Text>("txtGiftDes"));
  counters_[0].label = engine::Ref<engine::Text>(Require<engine::Text>("txtPlayerCoins"));
  counters_[1].label = engine::Ref<engine::Text>(Require<engine::Text>("txtPlayerTickets"));
  counters_[2].label = engine::Ref<engine::Text>(Require<engine::Text>("txtPlayerNos"));
  for (int k = 0; k < 4; ++k) {
    // A row that is not found still takes its slot as an empty Ref, so the index in GoodParent
    // remains the page number.
    auto* o = RequireObject(fmt::format("GoodParent{}", k));
    GoodParent.emplace_back(o ? &o->transform() : nullptr);
  }

  engine::Ref<ShopView> self(this);
  auto on = [self](void (ShopView::*f)()) {
    return RegisterNull([self, f] {
      if (auto* v = self.get()) (v->*f)();
    });
  };
  // Plays the click here because the Show methods behind the tabs make no sound themselves.
  auto tab = [self](void (ShopView::*f)()) {
    return RegisterNull([self, f] {
      Sound(MusicName::click);
      if (auto* v = self.get()) (v->*f)();
    });
  };
  RegisterBtn(btnBack.get(), on(&ShopView::HidePanel));
  RegisterBtn(btnShowDiamond.get(), tab(&ShopView::ShowDiamond));
  // The gift tab opens the gift page like the other tabs.
  RegisterBtn(btnShowGift.get(), tab(&ShopView::ShowGift));
  RegisterBtn(btnShowCoins.get(), tab(&ShopView::ShowCoins));
  RegisterBtn(btnShowNos.get(), tab(&ShopView::ShowNos));
  RegisterBtn(btnGetFree.get(), on(&ShopView::OnBtnGetFreeCoinsClick));
  RegisterBtn(btnClose.get(), on(&ShopView::OnBtnCloseClick));
  RegisterBtn(btnRank.get(), on(&ShopView::OnBtnRankClick));
  RegisterBtn(btnCancel.get(), RegisterNull([self] {
                // Marks the offer as dismissed, so returning to the gift tab during this visit
                // does not bring it up again.
                if (auto* v = self.get()) {
                  SetActive(v->imgCarGift, false);
                  v->giftDismissed_ = true;
                }
                Sound(MusicName::confirm);
              }));
  RegisterBtn(btnBuy.get(), RegisterNull([self] {
                auto* v = self.get();
                if (!v) return;
                // The purchase goes through the gift's own tile. Unlike Cancel, this does not mark
                // the offer dismissed, so if the gift is not bought it returns with the next
                // switch to the gift page.
                if (auto* g = v->FindGood(kSuperGift)) g->Request();
                SetActive(v->imgCarGift, false);
              }));
  world().Provide<ShopGrant>(this);
  gMetaPanels.world = &world();
  world().Provide<MetaPanels>(&gMetaPanels);
}

void ShopView::OnDestroy() {
  // Withdraws the service only while it is still this shop, so one provided by a later shop stays
  // in place.
  if (world().Service<ShopGrant>() == this) world().Provide<ShopGrant>(nullptr);
  // gMetaPanels is shared by every ShopView, so the service pointer alone cannot tell whose it is;
  // the Instance check does.
  if (Instance.get() == this && world().Service<MetaPanels>() == &gMetaPanels) {
    world().Provide<MetaPanels>(nullptr);
    gMetaPanels.world = nullptr;
  }
}

void ShopView::Start() {
  StartSequence("BuildGoods", BuildGoods());
}

engine::Sequence ShopView::BuildGoods() {
  // No tile exists until the next frame at the earliest, so FindGood can return null before that.
  co_await engine::NextFrame();
  auto* data = GameDataGet::Instance;
  const int n = data ? data->GoodNum() : 0;
  std::vector<engine::Transform*> parents;
  for (auto& p : GoodParent) parents.push_back(p.get());
  for (int id = 0; id < n; ++id) {
    engine::SceneObject* o = world().Instantiate(
        item_, parents.empty() || !parents[0] ? nullptr : &parents[0]->sceneObject());
    // Every good uses the same template, so a failure here would repeat for the rest; the loop
    // stops after one log line.
    if (!o) {
      engine::Log::Error("ShopView: the goods tile template {} did not load", item_);
      break;
    }
    auto* g = o->GetComponent<GoodMono>();
    if (!g) {
      engine::Log::Error("ShopView: the template {} has no GoodMono", item_);
      // The object is already in the row, so it has to be removed before giving up.
      world().Destroy(*o);
      break;
    }
    o->SetName(fmt::format("Good{}", id));  // scripts and logs name a tile by its good
    g->Init(id, parents);
    // A good that Init could not set up loses its tile, and the loop goes on with the next id.
    if (!g->valid()) world().Destroy(*o);
  }
  // Runs once the loop is over, since a row's width and the tile positions depend on the final
  // number of tiles.
  LayOutRows();
  built_ = true;
}

void ShopView::LayOutRows() {
  for (std::size_t page = 0; page < GoodParent.size(); ++page) {
    auto* row = GoodParent[page].get();
    if (!row) continue;
    // Counts hidden tiles too, for the width; `shown` below holds the active ones, for the
    // positions. With a pitch of 200, four tiles and one hidden, the row is 800 wide and the
    // others sit at x = -200, 0 and 200.
    const std::size_t all = row->childCount();
    std::vector<engine::Transform*> shown;
    for (std::size_t k = 0; k < all; ++k)
      if (row->GetChild(k).sceneObject().activeSelf()) shown.push_back(&row->GetChild(k));
    // Owned one-time goods still count in the row's width; the others close up, centred.
    if (auto* r = Rect(row)) r->SetSizeDelta({float(all) * tilePitch_, rowHeight_});
    for (std::size_t k = 0; k < shown.size(); ++k)
      if (auto* r = Rect(shown[k]))
        r->SetAnchoredPosition(
            {(float(k) - 0.5f * float(shown.size() - 1)) * tilePitch_, r->anchoredPosition().y});
  }
}

void ShopView::AddItem(GoodMono* good) {
  if (!good) return;
  // A tile may be added more than once but is listed once, so FindGood has no duplicates to choose
  // between.
  for (auto& g : gms_)
    if (g.get() == good) return;
  gms_.emplace_back(good);
}

GoodMono* ShopView::FindGood(const std::string& itemName) const {
  for (auto& g : gms_)
    if (auto* p = g.get(); p && p->GoodName() == itemName) return p;
  return nullptr;
}

void ShopView::GrantShopItem(engine::Component& shopItem) {
  // The service interface passes a plain Component, so the type is checked here before anything is
  // granted.
  if (auto* g = dynamic_cast<GoodMono*>(&shopItem))
    g->GetSomething();
  else
    engine::Log::Warn("ShopView: a purchase reached something that is not a shop item");
}

// ---- opening, closing, pages

void ShopView::ShowShopPanel(int i) {
  Show();
  SetActive(imgCarGift, false);
  // Reset before SwitchPage, because opening directly on the gift page reads this flag to decide
  // about the offer.
  giftDismissed_ = false;
  UpdateTopTexts();
  if (auto* o = world().Find(carPosPath_)) o->SetActive(false);
  if (auto* m = MapView::Instance.get(); m && m->isShown()) m->HidePanel();
  if (auto* c = CarsView::Instance.get(); c && c->isShown()) c->HidePanel();
  // A number outside 0 to 3 opens the shop on whichever page was up last.
  if (i >= 0 && i <= 3) SwitchPage(i);
}

void ShopView::ShowShopNosPanel() {
  Show();
  UpdateTopTexts();
  SetActive(imgShopNos, true);
}

void ShopView::HidePanel() {
  Sound(MusicName::click);
  Hide();
  if (auto* o = world().Find(carPosPath_)) o->SetActive(true);
  // Back from the shop is not a new visit: the sign-in does not open by itself.
  auto* sign = Sign::Instance.get();
  // The hold has to surround ShowPanel and end right after it; left on, it would outlast this one
  // return to the garage.
  if (sign) sign->holdOffer = true;
  if (auto* c = CarsView::Instance.get()) c->ShowPanel();
  if (sign) sign->holdOffer = false;
}

void ShopView::OnBtnCloseClick() {
  Sound(MusicName::click);
  HidePanel();
}

void ShopView::ShowDiamond() {
  SwitchPage(kDiamond);
}
void ShopView::ShowGift() {
  SwitchPage(kGift);
}
void ShopView::ShowCoins() {
  SwitchPage(kCoins);
}
void ShopView::ShowNos() {
  SwitchPage(kNos);
}

// Both arrays below are indexed by page number, so their order must agree with the page constants.
// A number outside 0 to 3 would match no entry and hide all four pages.
void ShopView::SwitchPage(int page) {
  page_ = page;
  const engine::Ref<engine::SceneObject>* pages[4] = {&imgShopDiamond, &imgShopGift, &imgShopCoins,
                                                      &imgShopNos};
  const engine::Ref<engine::Button>* tabs[4] = {&btnShowDiamond, &btnShowGift, &btnShowCoins,
                                                &btnShowNos};
  for (int k = 0; k < 4; ++k) {
    SetActive(*pages[k], k == page);
    if (auto* b = tabs[k]->get())
      if (auto* img = b->GetComponent<engine::Image>())
        img->SetSprite(k == page ? "ui/tab_on" : "ui/tab_off");
  }
  if (page == kGift)
    ShowSuperGiftOffer();
  else
    SetActive(imgCarGift, false);
}

void ShopView::ShowSuperGiftOffer() {
  // Offered on the gift page until it is bought (or dismissed for this visit).
  GoodMono* g = FindGood(kSuperGift);
  // Without a PlayerManager ownership cannot be checked, and the gift is offered as if not owned.
  auto* pm = PlayerManager::Instance;
  if (!g || giftDismissed_ || (pm && pm->CheckForHave(g->info().id))) return;
  if (auto* t = txtGiftDes.get())
    t->SetText(TextLuangerManager::GetStringById(g->info().des).value_or(g->GoodName()));
  SetActive(imgCarGift, true);
}

// ---- the wallet

int ShopView::Wallet(int which) const {
  auto* pm = PlayerManager::Instance;
  if (!pm) return 0;
  switch (which) {
    case 0:
      return pm->Coins();
    case 1:
      return pm->Tickets();
    default:
      return pm->Nos();
  }
}

// Ends a running count and records the value as seen, so the next Update does not take it for a
// fresh credit.
void ShopView::SetNow(Counter& c, int value) {
  c.running = false;
  c.seen = value;
  if (auto* t = c.label.get()) t->SetText(std::to_string(value));
}

// Starts a one-second count up to `value` after `waitTime` seconds. A value no higher than the
// label, or than the target of a count under way, starts nothing.
void ShopView::CountTo(Counter& c, int value, float waitTime) {
  c.seen = value;
  const int shown = c.running ? int(c.to) : Shown(c.label.get());
  if (value <= shown) return;
  // Starts from the number on screen, so a second credit does not jump: a count from 100 to 200
  // that has reached 150 when the wallet becomes 300 goes on from 150 to 300.
  c.from = float(Shown(c.label.get()));
  c.to = float(value);
  c.wait = waitTime;
  c.time = 0.f;
  c.running = true;
}

void ShopView::UpdateTopTexts() {
  for (int k = 0; k < 3; ++k) SetNow(counters_[k], Wallet(k));
}

void ShopView::UpdateTopTextWithAni(float waitTime) {
  for (int k = 0; k < 3; ++k) CountTo(counters_[k], Wallet(k), waitTime);
}

void ShopView::Update() {
  // Nothing is compared while the shop is hidden; ShowShopPanel sets the labels to the current
  // balances when it opens.
  if (!isShown()) return;
  const float dt = world().time().deltaTime();
  for (int k = 0; k < 3; ++k) {
    Counter& c = counters_[k];
    // A credit from elsewhere (a store purchase, an ad) counts up; a spend is set at once.
    const int now = Wallet(k);
    if (now > c.seen)
      CountTo(c, now, 0.f);
    else if (now < c.seen)
      SetNow(c, now);
    if (!c.running) continue;
    // The frame that uses up the wait only subtracts; counting starts with the one after.
    if (c.wait > 0.f) {
      c.wait -= dt;
      continue;
    }
    c.time += dt;
    // Capped at 1 so that a long frame cannot overshoot. From 100 to 200, half a second shows 150,
    // and at f = 1 the label holds the exact target.
    const float f = std::min(c.time, 1.f);
    if (auto* t = c.label.get())
      t->SetText(std::to_string(int(std::lround(c.from + (c.to - c.from) * f))));
    if (f >= 1.f) c.running = false;
  }
}

void ShopView::ShopDiaTranCoin(int dia, const std::function<void()>& action) {
  auto* pm = PlayerManager::Instance;
  engine::Prefs* prefs = world().Service<engine::Prefs>();
  if (!pm) return;
  // The diamonds and the goods they pay for are saved together, or neither is.
  if (prefs) prefs->BeginBatch();
  // The goods are granted only if the diamonds were taken, and both changes fall inside the batch.
  const bool paid = pm->GetTickets(dia);
  if (paid && action) action();
  // Reached on the unpaid path as well, so each BeginBatch gets its EndBatch. A failed save is
  // handled first, since then the exchange does not stand even if it was paid.
  if (prefs && !prefs->EndBatch()) {
    engine::Log::Error("ShopView: the exchange of {} diamonds was not saved", dia);
    // Takes the player's data back from storage before the labels are refreshed; otherwise they
    // would show an exchange that was not saved.
    pm->Reload();
    UpdateTopTexts();
    if (auto* w = MessageWindow::Instance.get())
      w->ShowMessageTusi(SdkAppPurchasing::CouldNotSaveText());
    return;
  }
  if (!paid) {
    if (auto* w = MessageWindow::Instance.get())
      w->ShowMessageTusi(TextLuangerManager::GetStringByTag(TextTag::NOT_Enough_Diamond)
                             .value_or("NOT_Enough_Diamond"));
    Sound(MusicName::wrong);
    return;
  }
  // Diamonds and nos change at once. The coin counter is left alone, so coins granted by the
  // action are noticed by Update and count up.
  SetNow(counters_[2], pm->Nos());
  SetNow(counters_[1], pm->Tickets());
}

void ShopView::OnBtnGetFreeCoinsClick() {
  // Set before the request, so the reward kind is already in place when the call runs.
  GameMgr::gt = AdGetType::Coins;
  GameManager::GetFreeCoint();
}

void ShopView::OnBtnRankClick() {
  Sound(MusicName::click);
  // Without a MapManager the highest level passed is sent as 0.
  auto* mm = MapManager::Instance;
  GameManager::ShowLeaderboardsRequested(mm ? mm->PassMaxLevel() : 0, 1);
}

}  // namespace game
