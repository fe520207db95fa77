/*
 * Turns one row of the goods sheet into something the player can buy. A fixed button sets itself
 * up in Start from its configured id, while a shop tile is set up by the Init that takes parents;
 * both load the row, find their child parts and register under the product name. A click goes to
 * Request, which asks the store or the shop's diamond exchange. GetSomething then credits the row,
 * announces it and marks it owned. valid_ guards this path, so a row that was not found can be
 * neither requested nor granted.
 */
#include "game/screens/GoodMono.h"

#include <string>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/CarManager.h"
#include "game/data/GameDataGet.h"
#include "game/data/PlayerManager.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/ShopView.h"
#include "game/services/SdkAppPurchasing.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameManager.h"
#include "game/shell/RaceView.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"
#include "game/text_audio/TextLuangerManager.h"
#include "game/ui/MessageWindow.h"

namespace game {

namespace {

constexpr const char* kRemoveAdsItem = "remove.ads";
// Two chips get room for four characters each; three share the tile's width.
constexpr float kChipWidth = 80.f, kThreeChipWidth = 58.f;

// 300000 as "300K", 1500000 as "1.5M": a pack's contents fit a tile's chip.
std::string Compact(int n) {
  // Whole millions lose the decimal: 2000000 gives "2M".
  if (n >= 1000000)
    return n % 1000000 == 0 ? std::to_string(n / 1000000) + "M" : fmt::format("{:.1f}M", n / 1e6);
  // Only exact thousands are shortened, so 1500 is written out in full rather than rounded.
  if (n >= 1000 && n % 1000 == 0) return std::to_string(n / 1000) + "K";
  return std::to_string(n);
}

engine::Ref<engine::SceneObject> Obj(engine::SceneObject& root, const char* name) {
  return engine::Ref<engine::SceneObject>(root.FindDescendant(name));
}

// A product id as a pack title: "super.gift" reads "Super Gift".
std::string Title(const std::string& itemName) {
  std::string out = itemName;
  bool start = true;
  for (char& c : out) {
    if (c == '.' || c == '_') c = ' ';
    if (start && c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    // Looks at the character after the replacement above, so a dot or underscore starts a new word
    // as a space does: "x2.pack" becomes "X2 Pack".
    start = c == ' ';
  }
  return out;
}

}  // namespace

void GoodMono::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  ctx.Read(s, "tusi", tusi);
  ctx.Read(s, "goodid", goodid);
}

void GoodMono::Start() {
  // A negative id, the default, means this is not a fixed button; it waits for the Init that takes
  // parents.
  if (goodid < 0) return;
  Init(goodid);
  if (!valid_) return;
  if (auto* label = money.get()) label->SetText(goodinfo_.money);
  if (goodinfo_.itemName != kRemoveAdsItem) return;
  // Covers ads that were removed before this button started; the connection below covers a removal
  // while it is on screen.
  HideWhenAdsRemoved();
  if (auto* store = SdkAppPurchasing::Instence.get()) {
    engine::Ref<GoodMono> self(this);
    // The connection is kept in a member so that it lives on after Start returns.
    removed_ = store->garageCounterChanged.Connect([self](SdkAppPurchasing::Grant g) {
      if (auto* m = self.get(); m && g == SdkAppPurchasing::Grant::RemoveAds)
        m->HideWhenAdsRemoved();
    });
  }
}

// Fills the small chips that list what a pack holds. An empty label means the pack lacks that
// item, and its chip is hidden.
void GoodMono::ShowContents() {
  auto* box = contents.get();
  if (!box) return;
  const GoodInfo& g = goodinfo_;
  // A first car id of -1 stands for every car, the same reading as in GetSomething.
  const bool allCars = !g.carids.empty() && g.carids.front() == -1;
  const std::pair<const char*, std::string> chips[] = {
      {"cCoins", g.coinsnum > 0 ? Compact(g.coinsnum) : ""},
      {"cNos", g.nosnum > 0 ? std::to_string(g.nosnum) : ""},
      {"cCars", allCars            ? "all"
                : g.carids.empty() ? ""
                                   : "x" + std::to_string(g.carids.size())}};
  // Counted first, because both the chip width and the starting position depend on how many will
  // show.
  int shown = 0;
  for (const auto& [name, label] : chips) shown += label.empty() ? 0 : 1;
  box->SetActive(shown > 0);
  // The chips sit side by side, centred.
  const float width = shown >= 3 ? kThreeChipWidth : kChipWidth;
  // Half the row lies left of the centre: two chips of 80 sit at -40 and 40, three of 58 at -58, 0
  // and 58.
  float x = -width * float(shown - 1) * 0.5f;
  for (const auto& [name, label] : chips) {
    engine::SceneObject* chip = box->FindChild(name);
    if (!chip) continue;
    chip->SetActive(!label.empty());
    // Hidden chips are skipped before x moves on, so they leave no gap in the row.
    if (label.empty()) continue;
    if (auto* r = chip->GetComponent<engine::RectTransform>()) r->SetAnchoredPosition({x, 0.f});
    if (auto* t = chip->FindChild("txt"))
      if (auto* text = t->GetComponent<engine::Text>()) text->SetText(label);
    x += width;
  }
}

void GoodMono::HideWhenAdsRemoved() {
  if (GameManager::RemoveAdsHolds()) sceneObject().SetActive(false);
}

// Copies the row into the tile. On failure the old row is kept but valid_ turns false, so callers
// must stop when this returns false.
bool GoodMono::Load(int goodid) {
  auto* data = GameDataGet::Instance;
  auto row = data ? data->GetGoodInfo(goodid) : std::nullopt;
  if (!row) {
    engine::Log::Warn("GoodMono: there is no good {} in the goods sheet", goodid);
    valid_ = false;
    return false;
  }
  goodinfo_ = *row;
  valid_ = true;
  return true;
}

void GoodMono::Bind() {
  auto& root = sceneObject();
  Img = Part<engine::Image>(root, "Img");
  imgGetType = Part<engine::Image>(root, "imgGetType");
  txtcost = Part<engine::Text>(root, "txtcost");
  money = Part<engine::Text>(root, "money");
  txtdiscount = Part<engine::Text>(root, "txtdiscount");
  txtGiftname = Part<engine::Text>(root, "txtGiftname");
  txtInfoGet = Part<engine::Text>(root, "txtInfoGet");
  imgdia = Obj(root, "imgdia");
  discount = Obj(root, "discount");
  giftname = Obj(root, "giftname");
  infoGet = Obj(root, "infoGet");
  contents = Obj(root, "contents");
  btnClick = Part<engine::Button>(root, "btnClick");
  // A tile without a separate "btnClick" child uses the button on its own object.
  if (!btnClick) btnClick = engine::Ref<engine::Button>(GetComponent<engine::Button>());
}

// Needs Load and Bind to have run, as it uses the product name and the button. A later item with
// the same product name takes over the dictionary entry.
void GoodMono::Register() {
  if (auto* ctx = GameContext::gameContext.get())
    ctx->ProDictionary[goodinfo_.itemName] = engine::Ref<engine::Component>(this);
  // Setup may run more than once on one object; a second listener would turn one click into two
  // requests.
  if (wired_ || !btnClick) return;
  wired_ = true;
  engine::Ref<GoodMono> self(this);
  btnClick->onClick().AddListener([self] {
    if (auto* g = self.get()) g->Request();
  });
}

void GoodMono::Init(int goodid) {
  if (!Load(goodid)) return;
  Bind();
  Register();
  if (auto* shop = ShopView::Instance.get()) shop->AddItem(this);
}

// Builds a shop tile. The shop may be absent: icons then fall back to fixed names and the picture
// is left as it is.
void GoodMono::Init(int goodid, const std::vector<engine::Transform*>& parents) {
  if (!Load(goodid)) return;
  Bind();
  const GoodInfo& g = goodinfo_;
  // A page outside the list, or one with a null parent, leaves the tile where it is.
  if (g.page >= 0 && std::size_t(g.page) < parents.size() && parents[std::size_t(g.page)])
    transform().SetParent(parents[std::size_t(g.page)], false);
  transform().SetLocalScale({1.f, 1.f, 1.f});
  SetActive(giftname, false);
  ShopView* shop = ShopView::Instance.get();
  // Picks the good's picture by picid; an index outside the list changes nothing.
  auto picture = [&](const std::vector<std::string>& names) {
    if (auto* i = Img.get(); i && g.picid >= 0 && std::size_t(g.picid) < names.size())
      i->SetSprite(names[std::size_t(g.picid)]);
  };
  auto amount = [&](int n, glm::vec4 colour, const std::string& iconName) {
    SetActive(infoGet, true);
    if (auto* t = txtInfoGet.get()) {
      t->SetText(std::to_string(n));
      t->SetColor(colour);
    }
    if (auto* i = imgGetType.get()) i->SetSprite(iconName);
  };
  // Static, so that picture can be given an empty list by reference when there is no shop.
  static const std::vector<std::string> none;
  // The page decides which amount is shown: 0 coins, 1 diamonds, 2 nitro. Page 3 is for packs,
  // which show a title and chips instead of a single number.
  switch (g.page) {
    case 0:
      amount(g.coinsnum, {1.f, 0.82f, 0.29f, 1.f}, shop ? shop->coin : "icons/coin");
      picture(shop ? shop->coins : none);
      break;
    case 1:
      amount(g.diamondnum, {0.8f, 0.9019608f, 1.f, 1.f}, shop ? shop->diamond : "icons/diamond");
      picture(shop ? shop->diamonds : none);
      break;
    case 2:
      amount(g.nosnum, {1.f, 1.f, 1.f, 1.f}, shop ? shop->nos : "icons/nitro");
      picture(shop ? shop->noss : none);
      break;
    case 3:
      SetActive(infoGet, false);
      SetActive(giftname, true);
      SetText(txtGiftname, Title(g.itemName));
      ShowContents();
      picture(shop ? shop->gifts : none);
      if (auto* i = Img.get()) i->SetColor(glm::vec4(1.f));
      break;
    default:
      break;
  }
  SetText(money, g.money);
  // The diamond icon marks prices paid in diamonds: a text such as "$1.99" hides it, while "100"
  // keeps it.
  SetActive(imgdia, !(g.money.size() > 0 && g.money[0] == '$'));
  SetActive(discount, !g.discount.empty());
  SetText(txtdiscount, g.discount);
  if (auto* t = txtcost.get()) {
    t->sceneObject().SetActive(!g.cost.empty());
    t->SetText(g.cost);
  }
  auto* pm = PlayerManager::Instance;
  // An owned one-time good leaves here, before it joins the shop's list or the product dictionary.
  // Goods that can be bought again skip the ownership check.
  if (!g.rebuy && pm && pm->CheckForHave(g.id)) {
    sceneObject().SetActive(false);
    return;
  }
  if (shop) shop->AddItem(this);
  Register();
}

void GoodMono::Request() {
  if (!valid_) return;
  // Type 2 goes to the store and type 1 to the shop's exchange; other types do nothing.
  switch (goodinfo_.good_type) {
    case 2:
      if (auto* p = SdkAppPurchasing::Instence.get())
        p->SdkPurchasing(goodinfo_.itemName);
      else
        engine::Log::Warn("GoodMono: no store connection for {}", goodinfo_.itemName);
      break;
    case 1:
      if (auto* shop = ShopView::Instance.get()) {
        engine::Ref<GoodMono> self(this);
        // The grant is handed over as a callback instead of being made here, and the handle covers
        // a tile that has gone by the time it is called.
        shop->ShopDiaTranCoin(goodinfo_.price, [self] {
          if (auto* g = self.get()) g->GetSomething();
        });
      }
      break;
    default:
      break;
  }
}

void GoodMono::GetSomething() {
  if (!valid_) return;
  const GoodInfo& g = goodinfo_;
  auto* pm = PlayerManager::Instance;
  if (!pm) {
    engine::Log::Warn("GoodMono: no wallet to grant {} to", g.itemName);
    return;
  }
  if (g.coinsnum) pm->AddCoins(g.coinsnum);
  if (g.diamondnum) pm->AddTickets(g.diamondnum);
  if (g.nosnum) pm->AddNos(g.nosnum);
  // Runs after the nitro has been added, so the race display shows the new total and not the
  // amount bought.
  if (world().Service<RaceView>())
    world().Service<RaceView>()->SetNosText("X" + std::to_string(pm->Nos()));
  if (!g.carids.empty()) {
    if (auto* cm = CarManager::Instance) {
      if (g.carids.front() == -1) {
        cm->UnLockedAllCar();
      } else {
        // Ids outside the car list are skipped, while the other cars of the pack are still
        // unlocked.
        for (int id : g.carids)
          if (id >= 0 && std::size_t(id) < cm->cars.size()) cm->UnLockedOneCar(id);
      }
    }
  }
  // Falls back to the raw product name when there is no text for the description id.
  const std::string des = TextLuangerManager::GetStringById(g.des).value_or(g.itemName);
  if (auto* w = MessageWindow::Instance.get()) {
    // A good without an image part is announced as a toast even when tusi is off, since the other
    // window needs a sprite.
    if (tusi || !Img)
      w->ShowMessageTusi(des);
    else
      w->ShowGiftOrAward(Img->sprite(), des);
  }
  pm->SetGoodHave(g.id);
  // The counters are animated only while the shop is open.
  if (auto* shop = ShopView::Instance.get(); shop && shop->isShown())
    shop->UpdateTopTextWithAni(1.f);
  Haved();
  if (auto* s = SoundManager::Instance.get()) s->PlayAudio(MusicName::reward);
}

// Hides a one-time good once it is granted; one that can be bought again stays visible.
void GoodMono::Haved() {
  if (!goodinfo_.rebuy) sceneObject().SetActive(false);
}

}  // namespace game
