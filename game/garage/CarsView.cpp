/*
 * Runs the garage panel: shows the chosen car on its stand, lets the player browse, buy, upgrade
 * and paint it, and leads on to the map or back to the menu. Bind, Resolve and Capture set up
 * widgets, scene objects and rest positions once each, and Wire connects the buttons. ShowCar
 * builds the model, then UpdateInfo and UpdateBasicsCarInfo fill the labels. The handlers work on
 * CarManager's currentCar and PlayerManager's balances. The upgrade and paint panels take the
 * place of the bottom bar, which slides away for them and returns when they close.
 */
#include "game/garage/CarsView.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/Car.h"
#include "game/data/CarManager.h"
#include "game/data/PlayerManager.h"
#include "game/garage/CameraRotate.h"
#include "game/garage/DragCamera.h"
#include "game/garage/FrontEndRoutes.h"
#include "game/garage/FrontEndText.h"
#include "game/garage/MetaPanels.h"
#include "game/race/PlayShare.h"
#include "game/race/ai/VPC_AICarController.h"
#include "game/services/SdkGameServ.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameMgr.h"
#include "game/shell/GarageScreen.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"
#include "game/text_audio/TextLuangerManager.h"
#include "game/ui/MessageWindow.h"
#include "game/ui/UIAnimation.h"
#include "vehicle/car/VPC_CarControllerV3.h"

namespace game {

namespace {

// Owning this good hides the special offer button; ShowPanel and ExitCameraWander both check it.
constexpr int kSpecialGood = 23;
// The order is shared by stats_, the table in UpdateBasicsCarInfo and the arrays and switch in
// OnUpClick; index 2 is Fuel in each. Reordering one alone would charge for one stat and raise
// another.
constexpr const char* kStatNames[4] = {"Speed", "Brake", "Fuel", "Acc"};

void ShowRanking() {
  if (auto* s = SdkGameServ::instance.get())
    s->ShowRanking();
  else
    engine::Log::Info("garage: the leaderboard is not available");
}

void Sound(const char* name) {
  if (auto* s = SoundManager::Instance.get()) s->PlayAudio(name);
}

// An unset reference is passed over, so a widget missing from the layout does not stop the rest.
// Scene objects need their own overload because the template below goes through sceneObject(),
// which components have.
void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->SetActive(on);
}

template <typename T>
void SetActive(const engine::Ref<T>& c, bool on) {
  if (auto* p = c.get()) p->sceneObject().SetActive(on);
}

template <typename T>
bool IsActive(const engine::Ref<T>& c) {
  auto* p = c.get();
  return p && p->sceneObject().activeSelf();
}

bool IsActive(const engine::Ref<engine::SceneObject>& o) {
  auto* p = o.get();
  return p && p->activeSelf();
}

void SetText(const engine::Ref<engine::Text>& t, std::string_view s) {
  if (auto* p = t.get()) p->SetText(s);
}

engine::RectTransform* Rect(engine::SceneObject* o) {
  return o ? dynamic_cast<engine::RectTransform*>(&o->transform()) : nullptr;
}

// Positions below are anchored positions (the authored layout, whatever the screen size);
// tweens write local positions, so each target is converted at the moment it starts.
glm::vec3 AnchoredOf(engine::SceneObject* o) {
  auto* r = Rect(o);
  return r ? glm::vec3(r->anchoredPosition(), 0.f) : glm::vec3(0.f);
}

glm::vec3 LocalFor(engine::RectTransform& r, glm::vec3 anchored) {
  // With the parent and anchors unchanged, local and anchored positions differ by a constant, so
  // the same step serves both: local (100, 50), anchored (20, 0) and a goal of (-30, 0) give local
  // (50, 50).
  return r.localPosition() + (anchored - glm::vec3(r.anchoredPosition(), 0.f));
}

void PlaceAt(engine::SceneObject* o, glm::vec3 anchored) {
  if (auto* r = Rect(o)) r->SetAnchoredPosition(glm::vec2(anchored));
}

std::string Num(float v) {
  return fmt::format("{}", v);
}

std::string CurrencyWord(bool coins) {
  return FrontEndText(coins ? TextTag::Coin : TextTag::Diamond, coins ? "Coins" : "Diamond");
}

}  // namespace

void CarsView::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  PanelCore::Configure(s, ctx);
  ctx.Read(s, "carPos", carPosPath_);
  ctx.Read(s, "camera", cameraPath_);
}

// Runs once, from whichever comes first of Awake, ShowPanel and ShowCar, so the panel can be shown
// before its Awake has run.
void CarsView::Bind() {
  if (bound_) return;
  bound_ = true;
  auto btn = [this](const char* n) {
    return engine::Ref<engine::Button>(Require<engine::Button>(n));
  };
  auto txt = [this](const std::string& n) {
    return engine::Ref<engine::Text>(Require<engine::Text>(n));
  };
  auto img = [this](const std::string& n) {
    return engine::Ref<engine::Image>(Require<engine::Image>(n));
  };
  auto obj = [this](const char* n) { return engine::Ref<engine::SceneObject>(RequireObject(n)); };
  btnBack = btn("btnBack");
  btnNext = btn("btnNext");
  btnNextCar = btn("btnNextCar");
  btnPreCar = btn("btnPreCar");
  btnBuyCar = btn("btnBuyCar");
  btnUp = btn("btnUp");
  btnColor = btn("btnColor");
  btnColorInit = btn("btnColorInit");
  btnApplyColor = btn("btnApplyColor");
  btnGetDiamond = btn("btnGetDiamond");
  btnGetCoins = btn("btnGetCoins");
  btnGetNos = btn("btnGetNos");
  btnGetFree = btn("btnGetFree");
  btnShowSpecial = btn("btnShowSpecial");
  btnBonus = btn("btnBonus");
  btnShowSign = btn("btnShowSign");
  btnSet = btn("btnSet");
  btnRank = btn("btnRank");
  btnLevel = btn("btnLevel");
  txtPlayerCoins = txt("txtPlayerCoins");
  txtPlayerTickets = txt("txtPlayerTickets");
  txtPlayerNos = txt("txtPlayerNos");
  txtCarName = txt("txtCarName");
  txtCarCoin = txt("txtCarCoin");
  imgLevel = img("imgLevel");
  objLock = obj("objLock");
  imgUp = obj("imgUp");
  imgBottom = obj("imgBottom");
  imgColor = obj("imgColor");
  // Colour buttons are numbered from 0 without gaps; the first missing number ends the list, so
  // with btnColors0 to btnColors5 there are six slots. Both lists grow together, even by an empty
  // entry, which keeps a slot's button and its mark at the same index.
  for (int i = 0; i < 10; ++i) {
    auto* b = sceneObject().FindDescendant(fmt::format("btnColors{}", i));
    if (!b) break;
    btnColors.emplace_back(b->GetComponent<engine::Button>());
    imgColorlocked.emplace_back(b->FindDescendant("imgColorlocked"));
  }
  std::vector<engine::Image*> icons;
  if (auto* group = RequireObject("ConisOrDia")) group->GetComponentsInChildren(icons, true);
  for (auto* i : icons) ConisOrDia.emplace_back(i);
  for (int i = 0; i < 4; ++i) {
    const std::string n = kStatNames[i];
    // The layout names the two bars of the fuel row Nos, while its button, texts and price icon
    // use Fuel: imgUpNos and imgNextNos sit beside btnUpFuel and txtFuelUpCoins.
    const std::string bar = i == 2 ? "Nos" : n;
    stats_[std::size_t(i)].btn = btn(("btnUp" + n).c_str());
    stats_[std::size_t(i)].bar = img("imgUp" + bar);
    stats_[std::size_t(i)].next = img("imgNext" + bar);
    stats_[std::size_t(i)].current = txt("txtCurrent" + n);
    stats_[std::size_t(i)].nextText = txt("txtNext" + n);
    stats_[std::size_t(i)].price = txt("txt" + n + "UpCoins");
    stats_[std::size_t(i)].priceIcon = img("img" + n + "UpPrice");
  }
  if (auto* t = txtCarName.get())
    CarnameAndrate = engine::Ref<engine::SceneObject>(t->sceneObject().parent());
}

namespace {
// The garage's side of the GarageScreen port.
struct GarageScreenImp final : GarageScreen {
  void UpdateCounters() override {
    // Goes through Instance at each call, so this static object keeps no pointer to a panel;
    // without a panel the call does nothing.
    if (auto* v = CarsView::Instance.get()) v->UpdateCoinsWithAni(0.f);
  }
};
GarageScreenImp gGarageScreen;
}  // namespace

// Bind must come before Wire, which reads the button references and the length of btnColors.
void CarsView::Awake() {
  PanelBase<CarsView>::Awake();
  Bind();
  Wire();
  world().Provide<GarageScreen>(&gGarageScreen);
}

void CarsView::OnDestroy() {
  // The port is withdrawn only while it is still this panel's: if Instance is already another
  // panel, or another object provides the service, that registration stays.
  if (Instance.get() == this && world().Service<GarageScreen>() == &gGarageScreen)
    world().Provide<GarageScreen>(nullptr);
}

// The handlers capture a Ref and test it on every click, so nothing here keeps a bare this
// pointer. Handlers that serve several buttons take the button's number or direction as an
// argument bound at registration.
void CarsView::Wire() {
  engine::Ref<CarsView> self(this);
  auto on = [self](void (CarsView::*f)()) {
    return RegisterNull([self, f] {
      if (auto* v = self.get()) (v->*f)();
    });
  };
  for (int i = 0; i < 4; ++i)
    RegisterBtn(stats_[std::size_t(i)].btn.get(), RegisterNum([self](int n) {
                  if (auto* v = self.get()) v->OnUpClick(n);
                }),
                i);
  auto nextCar = RegisterBool([self](bool b) {
    if (auto* v = self.get()) v->OnBtnNextCarClick(b);
  });
  RegisterBtn(btnNextCar.get(), nextCar, true);
  RegisterBtn(btnPreCar.get(), nextCar, false);
  // The number picks the shop page: 0 opens from the diamond button, 2 from the coin button and 3
  // from the Nos button. The shortage prompts in OnUpClick and OnBtnBuyCar use 0 and 2 the same
  // way, so renumbering the pages touches those too.
  auto shop = RegisterNum([self](int n) {
    if (auto* v = self.get()) v->OnOpenShowPanel(n);
  });
  RegisterBtn(btnGetDiamond.get(), shop, 0);
  RegisterBtn(btnGetCoins.get(), shop, 2);
  RegisterBtn(btnGetNos.get(), shop, 3);
  RegisterBtn(btnBack.get(), on(&CarsView::OnBtnBackClick));
  RegisterBtn(btnNext.get(), on(&CarsView::OnBtnNextClick));
  RegisterBtn(btnBuyCar.get(), on(&CarsView::OnBtnBuyCar));
  RegisterBtn(btnGetFree.get(), on(&CarsView::OnBtnGetFreeClick));
  RegisterBtn(btnBonus.get(), on(&CarsView::OnBtnBonusClick));
  RegisterBtn(btnLevel.get(), on(&CarsView::OnBtnLevelClick));
  RegisterBtn(btnRank.get(), on(&CarsView::OnBtnRankClick));
  RegisterBtn(btnUp.get(), on(&CarsView::OnBtnShowUpClick));
  RegisterBtn(btnSet.get(), on(&CarsView::OnBtnSetClick));
  RegisterBtn(btnShowSign.get(), on(&CarsView::OnBtnShowSignClick));
  RegisterBtn(btnShowSpecial.get(), RegisterNull([self] {
                if (!self) return;
                // The special offer is the super gift, on the gift page.
                MetaPanels::Of(self->world()).ShowShopPanel(1);
                Sound(MusicName::open);
              }));
  RegisterBtn(btnColor.get(), on(&CarsView::OnBtnColorClick));
  RegisterBtn(btnColorInit.get(), on(&CarsView::OnBtnColorInitClick));
  RegisterBtn(btnApplyColor.get(), on(&CarsView::OnBtnApplyColorClick));
  for (std::size_t i = 0; i < btnColors.size(); ++i)
    RegisterBtn(btnColors[i].get(), RegisterButtonInt([self](engine::Button& b, int n) {
                  if (auto* v = self.get()) v->ColorChange(b, n);
                }),
                int(i));
}

void CarsView::Start() {
  Resolve();
}

void CarsView::Resolve() {
  if (resolved_) return;
  // Set before the lookups, so an object that is missing now is not searched for again, and a
  // missing stand is warned about once.
  resolved_ = true;
  if (auto* o = world().Find(carPosPath_))
    carPos_ = engine::Ref<engine::Transform>(&o->transform());
  else
    engine::Log::Warn("CarsView: no car stand at '{}'", carPosPath_);
  if (auto* o = world().Find(cameraPath_))
    ccr_ = engine::Ref<CameraRotate>(o->GetComponent<CameraRotate>());
  dragCamera_ = engine::Ref<DragCamera>(sceneObject().GetComponentInChildren<DragCamera>(true));
  Capture();
}

void CarsView::Capture() {
  // The rest positions are read a single time, before a panel or label has been moved. Reading
  // them again later could record a half-finished slide, and the panels would come to rest there
  // from then on.
  if (captured_) return;
  captured_ = true;
  SetActive(imgBottom, true);
  imgBottomPos_ = AnchoredOf(imgBottom.get());
  imgUpPos_ = AnchoredOf(imgUp.get());
  imgColorPos_ = AnchoredOf(imgColor.get());
  imgLevelPos_ = AnchoredOf(imgLevel ? &imgLevel->sceneObject() : nullptr);
  txtCarNamePos_ = AnchoredOf(txtCarName ? &txtCarName->sceneObject() : nullptr);
}

void CarsView::Update() {
  if (auto* b = btnGetFree.get()) b->SetInteractable(GameManager::_ReadyRewardedAd());
}

void CarsView::Toast(const std::string& text) {
  if (auto* w = MessageWindow::Instance.get())
    w->ShowMessageTusi(text);
  else
    engine::Log::Info("garage: {}", text);
}

void CarsView::Slide(engine::Ref<engine::SceneObject> o, glm::vec3 to, float time, float wait) {
  auto* anim = UIAnimation::Instance.get();
  auto* r = Rect(o.get());
  if (!r) return;
  // The goal is worked out from where the object stands at the call, not when the wait is over, so
  // it must already be in its starting place. Without UIAnimation it jumps straight to the goal
  // and both times are ignored.
  const glm::vec3 local = LocalFor(*r, to);
  if (!anim) return r->SetLocalPosition(local);
  anim->TransfromPosition(r, r->localPosition(), local, time, wait);
}

// ---- open and close

void CarsView::ShowPanel() {
  // All three do nothing after the first time. Capture has to precede the PlaceAt below, which
  // uses the position it stored.
  Bind();
  Resolve();
  Capture();
  if (auto* c = ccr_.get()) c->Show();
  // The name and class stay in view while browsing: a player picks a car by its name.
  SetActive(CarnameAndrate, true);
  auto* pm = PlayerManager::Instance;
  SetActive(btnShowSpecial, pm && !pm->CheckForHave(kSpecialGood));
  Show();
  UpdateCoins();
  UpdateTickets();
  UpdateNos();
  SetActive(imgColor, false);
  SetActive(imgUp, false);
  if (auto* o = imgBottom.get()) {
    o->SetActive(true);
    PlaceAt(o, imgBottomPos_);
  }
  auto* anim = UIAnimation::Instance.get();
  for (auto* b : {btnPreCar.get(), btnNextCar.get()}) {
    if (!b) continue;
    auto* i = b->GetComponent<engine::Image>();
    if (!i) continue;
    i->SetColor(glm::vec4(1.f));
    if (anim) anim->TransfromColor(i, glm::vec4(1.f), glm::vec4(1.f), 0.5f, 0.8f);
  }
  if (anim) {
    if (auto* r = Rect(btnShowSpecial ? &btnShowSpecial->sceneObject() : nullptr)) {
      r->SetLocalScale({0.f, 1.f, 1.f});
      anim->TransfromScale(r, {0.f, 1.f, 1.f}, {1.f, 1.f, 1.f}, 0.3f, 0.6f);
    }
    if (auto* r = Rect(btnShowSign ? &btnShowSign->sceneObject() : nullptr))
      anim->TransfromScale(r, {0.f, 1.f, 1.f}, {1.f, 1.f, 1.f}, 0.3f, 0.6f);
  }
  if (auto* cm = CarManager::Instance; cm && cm->currentCar)
    ShowCar(cm->currentCar->iid, cm->currentCar);
  if (auto* s = SoundManager::Instance.get()) s->PlayBGM(MusicName::BGMName0);
  GameMgr::bp = BackPanel::Normal;
  auto* prefs = world().Service<engine::Prefs>();
  auto& panels = MetaPanels::Of(world());
  if (prefs) {
    // The sign panel stays shut on the very first visit. The key reads 1 when it was never stored
    // and is set to 2 below, so from the second visit on CanSign alone decides.
    if (panels.CanSign() && prefs->GetInt(kFirstVisitKey, 1) != 1) panels.ShowSign();
    prefs->SetInt(kFirstVisitKey, 2);
  }
}

void CarsView::HidePanel() {
  if (auto* c = ccr_.get()) c->Hide();
  Hide();
  DestroyCar();
}

void CarsView::UpdateCoins() {
  if (auto* pm = PlayerManager::Instance) SetText(txtPlayerCoins, std::to_string(pm->Coins()));
}
void CarsView::UpdateTickets() {
  if (auto* pm = PlayerManager::Instance) SetText(txtPlayerTickets, std::to_string(pm->Tickets()));
}
void CarsView::UpdateNos() {
  if (auto* pm = PlayerManager::Instance) SetText(txtPlayerNos, std::to_string(pm->Nos()));
}

namespace {
// Counts from the number the label shows now, not from a stored balance. From 500 to 800 it runs
// up in a second after the wait; from 500 to 300 it is written at once, so a fall is not animated.
void CountUp(engine::Text* label, int to, float waitTime) {
  if (!label) return;
  auto* anim = UIAnimation::Instance.get();
  float from = 0.f;
  // std::stof throws on text that does not start with a number, such as an empty label; counting
  // then starts from 0.
  try {
    from = std::stof(label->text());
  } catch (...) {
    from = 0.f;
  }
  if (!anim || float(to) < from) return label->SetText(std::to_string(to));
  anim->TransFontNum(label, from, float(to), 1.f, waitTime);
}
}  // namespace

void CarsView::UpdateCoinsWithAni(float waitTime) {
  if (auto* pm = PlayerManager::Instance) CountUp(txtPlayerCoins.get(), pm->Coins(), waitTime);
}
void CarsView::UpdateTicWithAni(float waitTime) {
  if (auto* pm = PlayerManager::Instance) CountUp(txtPlayerTickets.get(), pm->Tickets(), waitTime);
}
void CarsView::UpdateNosWithAni(float waitTime) {
  if (auto* pm = PlayerManager::Instance) CountUp(txtPlayerNos.get(), pm->Nos(), waitTime);
}

// ---- the car on the stand

void CarsView::DestroyCar() {
  // Both references are cleared along with the car, because playShare_ belongs to the destroyed
  // model and PaintModel would otherwise reach for it.
  if (auto* o = currCarObj_.get()) world().Destroy(*o);
  currCarObj_.reset();
  playShare_.reset();
}

void CarsView::ShowCar(int id, Car* carInfo) {
  Bind();
  Resolve();
  Capture();
  // The old car goes first, so the stand holds one model at a time. If id has no template the
  // stand stays empty, but the labels are still filled in below.
  DestroyCar();
  auto* ctx = GameContext::gameContext.get();
  auto* stand = carPos_.get();
  if (ctx && stand && id >= 0 && id < int(ctx->carTemplates.size())) {
    // The model becomes a child of the stand, so hiding the stand, as OnBtnBonusClick does, hides
    // the car as well.
    if (auto* o = world().Instantiate(ctx->carTemplates[std::size_t(id)], &stand->sceneObject())) {
      o->transform().SetLocalPosition(glm::vec3(0.f));
      o->transform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
      o->transform().SetLocalScale(glm::vec3(1.f));
      // On the stand the car is for show: no driver, no engine, and a body that stays put
      // where the stand holds it, floor or not.
      if (auto* ai = o->GetComponent<VPC_AICarController>()) ai->SetEnabled(false);
      if (auto* drive = o->GetComponent<vehicle::VPC_CarControllerV3>()) drive->SetEnabled(false);
      if (auto* body = o->GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
      currCarObj_ = engine::Ref<engine::SceneObject>(o);
      playShare_ = engine::Ref<PlayShare>(o->GetComponentInChildren<PlayShare>(true));
    }
  }
  // Paint comes from currentCar while the labels come from carInfo, so a caller must pass the same
  // car for both, as ShowPanel, ShowNextCar and ShowPreCar do. A colour preview left from the
  // previous car is dropped.
  if (auto* cm = CarManager::Instance; cm && cm->currentCar)
    cm->currentColor = cm->currentCar->color;
  UpdateCarColor();
  UpdateInfo(carInfo);
}

// A null colour leaves that material property as it is. Only the materials change; the car's
// stored colour is not touched, which is what lets ColorChange show a paint before it is bought.
void CarsView::PaintModel(const glm::vec4* emission, const glm::vec4* diffuse) {
  auto* ps = playShare_.get();
  if (!ps) return;
  for (auto* m : {ps->bodyMaterial.get(), ps->spoilerMaterial.get()}) {
    if (!m) continue;
    if (emission) m->SetColor("_EmissionColor", *emission);
    if (diffuse) m->SetColor("_DiffuseColor", *diffuse);
  }
}

// Goes back to the stored paint. Closing the paint panel calls this to drop a preview, so
// currentColor and the emission colour match the car again.
void CarsView::UpdateCarColor() {
  auto* cm = CarManager::Instance;
  if (!cm || !cm->currentCar) return;
  const glm::vec4 c = cm->currentCar->color;
  PaintModel(&c, nullptr);
  cm->currentColor = c;
}

void CarsView::ShowNextCar() {
  auto* cm = CarManager::Instance;
  if (!cm) return;
  Car* car = cm->GetNextCar();
  if (!car) return;
  ShowCar(car->iid, cm->currentCar);
  cm->currentColor = cm->currentCar->color;
}

void CarsView::ShowPreCar() {
  auto* cm = CarManager::Instance;
  if (!cm) return;
  Car* car = cm->GetPreCar();
  if (!car) return;
  ShowCar(car->iid, cm->currentCar);
  cm->currentColor = cm->currentCar->color;
}

void CarsView::OnBtnNextCarClick(bool isNext) {
  if (isNext)
    ShowNextCar();
  else
    ShowPreCar();
  Sound(MusicName::car);
}

void CarsView::SetCoinSprite(engine::Image* img, bool coins) {
  if (img) img->SetSprite(coins ? "icons/coin" : "icons/diamond");
}

void CarsView::UpdateInfo(Car* car) {
  if (!car) return;
  auto* anim = UIAnimation::Instance.get();
  const float w = 1280.f;
  if (auto* r = Rect(imgLevel ? &imgLevel->sceneObject() : nullptr)) {
    // The badge starts 1280 units left of its place and the name the same distance to the right,
    // then both slide in. The move must come before the tween, which takes its start from
    // localPosition().
    r->SetAnchoredPosition(glm::vec2(imgLevelPos_) - glm::vec2(w, 0.f));
    if (anim)
      anim->TransfromPosition(r, r->localPosition(), LocalFor(*r, imgLevelPos_), 0.3f, 0.f);
    else
      r->SetAnchoredPosition(glm::vec2(imgLevelPos_));
  }
  if (auto* r = Rect(txtCarName ? &txtCarName->sceneObject() : nullptr)) {
    r->SetAnchoredPosition(glm::vec2(txtCarNamePos_) + glm::vec2(w, 0.f));
    if (anim)
      anim->TransfromPosition(r, r->localPosition(), LocalFor(*r, txtCarNamePos_), 0.3f, 0.f);
    else
      r->SetAnchoredPosition(glm::vec2(txtCarNamePos_));
  }
  SetText(txtCarName, car->carname);
  SetText(txtCarCoin, std::to_string(car->price));
  UpdateBasicsCarInfo(car);
  if (auto* i = imgLevel.get()) i->SetSprite("icons/badge_" + car->carjiebie);
  // Both panels described the previous car, so they are shut here without a slide. The bottom bar
  // is not moved: HideUp and ShowOrHideColor do that.
  SetActive(imgUp, false);
  SetActive(imgColor, false);
  for (auto& i : ConisOrDia) SetCoinSprite(i.get(), car->ccoinsOrDia);
  SetLock(car->locked);
}

// Affects only the panel, not the car: a locked car shows the lock and offers neither the next
// step nor the camera wander. Car::SetLocked changes the car itself.
void CarsView::SetLock(bool v) {
  SetActive(btnNext, !v);
  SetActive(objLock, v);
  if (auto* d = dragCamera_.get()) d->SetCanWander(!v);
}

void CarsView::UpdateBasicsCarInfo(Car* car) {
  if (!car) return;
  struct V {
    float cur, next, scale, full;
    int price;
    bool coins, max;
  };
  // The columns are current, next, text scale, full bar, price, paid in coins, and at maximum. The
  // scale applies to the text only: a speed of 200 fills 200 / 400 = 0.5 of the bar but reads 300.
  const V v[4] = {
      {car->CurrentMaxSpeed(), car->NextMaxSpeed(), 1.5f, 400.f, car->NextSpeedPrice(),
       car->NextSpeedCoinOrDiamond(), car->SpeedMax()},
      {car->CurrentBrake(), car->NextBrake(), 1.f, 10000.f, car->NextBrakePrice(),
       car->NextBrakeCoinsOrDiamond(), car->BrakeMax()},
      {car->CurrentFuel(), car->NextFuel(), 1.f, 50.f, car->NextFuelPrice(),
       car->NextFuelCoinsOrDiamond(), car->FuelMax()},
      {car->CurrentAcc(), car->NextAcc(), 1.f, 10000.f, car->NextAccCoins(),
       car->NextAccCoinsOrPrice(), car->AccMax()},
  };
  const std::string max = FrontEndText(TextTag::Highest_Level, "Max");
  for (std::size_t i = 0; i < 4; ++i) {
    StatRow& row = stats_[i];
    if (auto* b = row.bar.get()) b->SetFillAmount(v[i].cur / v[i].full);
    if (auto* b = row.next.get()) b->SetFillAmount(v[i].next / v[i].full);
    if (v[i].max) {
      SetText(row.current, max);
      SetText(row.nextText, max);
      SetText(row.price, "-");
    } else {
      SetText(row.current, Num(v[i].cur * v[i].scale));
      SetText(row.nextText, Num(v[i].next * v[i].scale));
      SetText(row.price, std::to_string(v[i].price));
    }
    SetCoinSprite(row.priceIcon.get(), v[i].coins);
  }
}

// ---- buying and upgrading

void CarsView::OnUpClick(int i) {
  auto* cm = CarManager::Instance;
  auto* pm = PlayerManager::Instance;
  if (!cm || !pm || !cm->currentCar || i < 0 || i > 3) return;
  Car& car = *cm->currentCar;
  static const char* kItems[4] = {"UpSpeed", "UpBrake", "UpFuel", "UpAcc"};
  static const TextTag kStatTags[4] = {TextTag::Speed, TextTag::Brake, TextTag::Nos, TextTag::Acc};
  // Read before anything is paid or raised, since these describe the next level and change with
  // it. After the upgrade coins[i] still tells which balance was charged, and that is the counter
  // refreshed below.
  const bool atTop[4] = {car.SpeedMax(), car.BrakeMax(), car.FuelMax(), car.AccMax()};
  const int price[4] = {car.NextSpeedPrice(), car.NextBrakePrice(), car.NextFuelPrice(),
                        car.NextAccCoins()};
  const bool coins[4] = {car.NextSpeedCoinOrDiamond(), car.NextBrakeCoinsOrDiamond(),
                         car.NextFuelCoinsOrDiamond(), car.NextAccCoinsOrPrice()};
  if (car.locked || atTop[i]) {
    if (i < 2)
      Toast(FrontEndText(TextTag::Highest_Level, "Has reached the limit"));
    else if (car.locked)
      Toast(FrontEndText(TextTag::Locked, "Locked"));
    else
      Toast(FrontEndText(TextTag::Highest_Level, "Highest_Level"));
    Sound(MusicName::wrong);
    return;
  }
  // Despite their names, GetCoins and GetTickets are used here to take the payment, and false
  // means it was not made.
  const bool paid = coins[i] ? pm->GetCoins(kItems[i], 1, price[i]) : pm->GetTickets(price[i]);
  if (!paid) {
    Sound(MusicName::wrong);
    const bool c = coins[i];
    // The prompt's callback captures the world and not the panel, as the answer comes later, when
    // the panel may be gone.
    engine::World* w = &world();
    if (auto* mw = MessageWindow::Instance.get())
      mw->ShowMessageTangKuang(
          FrontEndText(TextTag::MessageOneParameter_Insufficient_want_to_buy,
                       "Not enough {0}. Do you want to buy more?", CurrencyWord(c)),
          [w, c] { MetaPanels::Of(*w).ShowShopPanel(c ? 2 : 0); });
    return;
  }
  int level = 0;
  // The assignment inside each call keeps the new level for the message: from level 2, both the
  // car and the text get 3.
  switch (i) {
    case 0:
      car.SetSpeedLevel(level = car.speedLevel + 1);
      break;
    case 1:
      car.SetBrakeLevel(level = car.brakeLevel + 1);
      break;
    case 2:
      car.SetFuelLevel(level = car.fuelLevel + 1);
      break;
    default:
      car.SetAccLevel(level = car.accLevel + 1);
      break;
  }
  UpdateBasicsCarInfo(&car);
  if (coins[i])
    UpdateCoins();
  else
    UpdateTickets();
  Toast(FrontEndText(TextTag::MessageTwoParameter_Succeed_in_upgrading_to_level,
                     "{0} upgraded to level {1}!", FrontEndText(kStatTags[i], kItems[i]),
                     std::to_string(level)));
  Sound(MusicName::upgrade);
}

void CarsView::OnBtnBuyCar() {
  auto* cm = CarManager::Instance;
  auto* pm = PlayerManager::Instance;
  if (!cm || !pm || !cm->currentCar) return;
  Car& car = *cm->currentCar;
  GameManager::GaEvent("Btn_BuyCar", "Click");
  if (!car.locked) return;  // an owned car is never charged again
  const bool coins = car.ccoinsOrDia;
  bool paid = false;
  if (coins) {
    paid = pm->GetCoins(car.carname, 1, car.price);
    UpdateCoins();
  } else {
    paid = pm->GetTickets(car.price);
    UpdateTickets();
  }
  if (paid) {
    GameManager::GaEvent("Btn_BuyCar", (coins ? "CoinBuy_" : "TicketsBuy_") + car.carname);
    CarLight();
    car.SetLocked(false);
    SetLock(false);
    // The rating request appears with the first car bought outside class C. The flag set here
    // keeps later purchases from asking again.
    if (car.carRate != CarLevel::C && !pm->Frist_unlocked_level_c()) {
      MetaPanels::Of(world()).ShowRate();
      pm->SetFrist_unlocked_level_c(true);
    }
    Toast(FrontEndText(TextTag::MessageOneParameter_car_unlocked, "{0} unlocked!", car.carname));
    Sound(MusicName::unlock);
    return;
  }
  engine::World* w = &world();
  if (auto* mw = MessageWindow::Instance.get())
    mw->ShowMessageTangKuang(
        FrontEndText(TextTag::MessageOneParameter_Insufficient_want_to_buy,
                     "Failure to buy, check if gold coins are sufficient", CurrencyWord(coins)),
        [w, coins] { MetaPanels::Of(*w).ShowShopPanel(coins ? 2 : 0); });
  Sound(MusicName::wrong);
}

void CarsView::CarLight() {
  auto* car = currCarObj_.get();
  if (!car) return;
  auto* light = car->FindDescendant("Light");
  if (!light) return;
  StopSequence("CarLight");
  StartSequence("CarLight", CarLightSeq(engine::Ref<engine::SceneObject>(light)));
}

engine::Sequence CarsView::CarLightSeq(engine::Ref<engine::SceneObject> light) {
  for (int i = 0; i < 5; ++i) {
    // Off on even steps and on at odd ones: over half a second the light flashes twice. The
    // reference is fetched anew each time, since browsing can destroy the car between waits.
    if (auto* l = light.get()) l->SetActive(i % 2 == 1);
    co_await engine::Wait(0.1f);
  }
  if (auto* l = light.get()) l->SetActive(false);
}

// ---- the upgrade panel

bool CarsView::upShown() const {
  return IsActive(imgUp);
}
bool CarsView::colorShown() const {
  return IsActive(imgColor);
}

void CarsView::OnBtnShowUpClick() {
  auto* cm = CarManager::Instance;
  if (!cm || !cm->currentCar) return;
  if (cm->currentCar->locked) {
    Toast(FrontEndText(TextTag::Locked, "LOCKED"));
    Sound(MusicName::wrong);
    return;
  }
  Sound(MusicName::click);
  const bool painting = colorShown();
  if (painting) UpdateCarColor();
  if (upShown()) {
    SetActive(btnGetFree, true);
    SetActive(btnNext, true);
    SetActive(btnPreCar, true);
    SetActive(btnNextCar, true);
    HideUp();
    if (auto* d = dragCamera_.get()) d->SetCanWander(true);
    return;
  }
  SetActive(btnNext, false);
  SetActive(btnPreCar, false);
  SetActive(btnNextCar, false);
  if (auto* o = imgUp.get()) {
    o->SetActive(true);
    // The panel starts kPanelDrop lower and waits 0.3 seconds while the bar slides out in the same
    // time, so one has left before the other comes in.
    PlaceAt(o, imgUpPos_ - glm::vec3(0.f, kPanelDrop, 0.f));
    Slide(imgUp, imgUpPos_, 0.3f, 0.3f);
  }
  Slide(imgBottom, imgBottomPos_ - glm::vec3(0.f, kPanelDrop, 0.f), 0.3f, 0.f);
  if (auto* d = dragCamera_.get()) d->SetCanWander(false);
  SetActive(CarnameAndrate, true);
  if (painting) ShowOrHideColor(false);
}

// Leaves btnNext to the caller: the upgrade and back buttons switch it on, while the paint button
// keeps it off for the panel it opens next.
void CarsView::HideUp() {
  SetActive(btnPreCar, true);
  SetActive(btnNextCar, true);
  Slide(imgUp, imgUpPos_ - glm::vec3(0.f, kPanelDrop, 0.f), 0.3f, 0.f);
  Slide(imgBottom, imgBottomPos_, 0.3f, 0.3f);
  // Given the slide's own 0.3 seconds: switching the panel off at once would hide the slide.
  if (auto* anim = UIAnimation::Instance.get(); anim && imgUp)
    anim->ShowOrHideObject(imgUp.get(), 0.3f, false);
  else
    SetActive(imgUp, false);
}

// ---- leaving

void CarsView::OnBtnBackClick() {
  GameManager::GaPageEnd("Cars");
  auto& panels = MetaPanels::Of(world());
  auto* drag = dragCamera_.get();
  // One press closes one thing, in this order: bonus wheel, paint, upgrades, camera wander, and
  // last the garage itself. The final two return early, so the line that allows wandering again
  // runs only after a panel was closed.
  if (panels.BonusShown()) {
    if (auto* p = carPos_.get()) p->sceneObject().SetActive(true);
    panels.HideBonus();
  } else if (colorShown()) {
    UpdateCarColor();
    Sound(MusicName::click);
    ShowOrHideColor(false);
    SetActive(btnNext, true);
  } else if (upShown()) {
    Sound(MusicName::click);
    SetActive(btnGetFree, true);
    SetActive(btnNext, true);
    HideUp();
  } else if (drag && drag->wander) {
    drag->OutCameraWander();
    return;
  } else {
    DestroyCar();
    Hide();
    FrontEndRoutes::Of(world()).ShowMenu();
    Sound(MusicName::click);
    return;
  }
  if (drag) drag->SetCanWander(true);
}

void CarsView::OnBtnNextClick() {
  GameManager::ShowInterstitialAd();
  auto* cm = CarManager::Instance;
  if (!cm || !cm->currentCar) return;
  if (cm->currentCar->locked) {
    Toast(FrontEndText(TextTag::Message_Pls_unlock_the_car_firstly, "Pls_unlock_the_car_firstly"));
    Sound(MusicName::wrong);
    return;
  }
  GameManager::GaPageEnd("Cars");
  GameManager::GaPageBegin("Map");
  GameManager::GaEvent("Btn_NextToMap_Car", cm->currentCar->carname);
  HidePanel();
  FrontEndRoutes::Of(world()).ShowMapSelect();
  Sound(MusicName::click);
  // Skipped while PlayNum is still 0, so a new player goes straight to the map.
  if (auto* pm = PlayerManager::Instance; pm && pm->PlayNum() > 0)
    MetaPanels::Of(world()).ShowPopularize();
}

void CarsView::OnBtnGetFreeClick() {
  GameManager::GaEvent("Btn_FreeCoin", "Click");
  Sound(MusicName::click);
  if (auto* d = dragCamera_.get()) {
    d->OutCameraWander();
    d->SetCanWander(false);
  }
  GameMgr::gt = AdGetType::Coins;
  GameManager::GetFreeCoint();
}

void CarsView::OnBtnRankClick() {
  GameManager::GaEvent("Btn_Achievements", "OpenRank");
  Sound(MusicName::click);
  ShowRanking();
}

void CarsView::OnBtnLevelClick() {
  Sound(MusicName::click);
  ShowRanking();
  GameManager::GaEvent("Btn_Achievements", "Open");
}

void CarsView::OnBtnBonusClick() {
  GameManager::GaEvent("Btn_Bonus", "Open");
  Sound(MusicName::click);
  if (auto* p = carPos_.get()) p->sceneObject().SetActive(false);
  MetaPanels::Of(world()).ShowBonus();
  if (!MetaPanels::Of(world()).BonusShown())
    if (auto* p = carPos_.get()) p->sceneObject().SetActive(true);  // no wheel yet: keep the car
  if (auto* d = dragCamera_.get()) d->SetCanWander(false);
}

void CarsView::OnBonusBtnClose() {
  if (auto* p = carPos_.get()) p->sceneObject().SetActive(true);
  MetaPanels::Of(world()).HideBonus();
  if (auto* d = dragCamera_.get()) d->SetCanWander(true);
}

void CarsView::OnOpenShowPanel(int i) {
  Sound(MusicName::click);
  MetaPanels::Of(world()).ShowShopPanel(i);
}

void CarsView::OnBtnSetClick() {
  GameManager::ShowInterstitialAd();
  MetaPanels::Of(world()).ShowSeting();
  Sound(MusicName::click);
  if (auto* d = dragCamera_.get()) d->SetCanWander(false);
}

void CarsView::OnBtnShowSignClick() {
  GameManager::GaEvent("Btn_Sign", "Open");
  MetaPanels::Of(world()).ShowSign();
  Sound(MusicName::click);
}

void CarsView::EnterCameraWander() {
  for (auto* b : {btnShowSpecial.get(), btnPreCar.get(), btnNextCar.get(), btnNext.get(),
                  btnGetFree.get(), btnBonus.get()})
    if (b) b->sceneObject().SetActive(false);
  SetActive(imgBottom, false);
}

void CarsView::ExitCameraWander() {
  // Shows the buttons by the present state rather than by what was hidden, because
  // EnterCameraWander keeps no record: the offer returns only if it is not owned yet, and the next
  // button only for an unlocked car.
  auto* pm = PlayerManager::Instance;
  SetActive(btnShowSpecial, pm && !pm->CheckForHave(kSpecialGood));
  SetActive(imgBottom, true);
  for (auto* b : {btnBonus.get(), btnPreCar.get(), btnNextCar.get(), btnGetFree.get()})
    if (b) b->sceneObject().SetActive(true);
  auto* cm = CarManager::Instance;
  SetActive(btnNext, cm && cm->currentCar && !cm->currentCar->locked);
}

// ---- paint

void CarsView::OnBtnColorClick() {
  GameManager::GaEvent("Btn_Paint", "Open");
  auto* cm = CarManager::Instance;
  if (!cm || !cm->currentCar) return;
  if (cm->currentCar->locked) {
    Toast(FrontEndText(TextTag::Locked, "Locked"));
    Sound(MusicName::wrong);
    return;
  }
  Sound(MusicName::click);
  // Must come before the paint panel opens: HideUp switches the arrow buttons on, and
  // ShowOrHideColor(true) then switches them off.
  if (upShown()) HideUp();
  if (colorShown()) {
    UpdateCarColor();
    ShowOrHideColor(false);
    SetActive(btnNext, true);
    if (auto* d = dragCamera_.get()) d->SetCanWander(true);
  } else {
    // The buy button stays hidden until ColorChange picks a colour that calls for it.
    SetActive(btnApplyColor, false);
    ShowOrHideColor(true);
    if (auto* d = dragCamera_.get()) d->SetCanWander(false);
  }
}

void CarsView::ShowOrHideColor(bool show) {
  auto* cm = CarManager::Instance;
  if (show) {
    SetActive(btnPreCar, false);
    SetActive(btnNextCar, false);
    SetActive(btnNext, false);
    // The loop is bounded by both lists, as the layout may hold fewer or more buttons than a car
    // has slots.
    if (cm && cm->currentCar)
      for (std::size_t i = 0; i < imgColorlocked.size() && i < Car::kColorSlots; ++i)
        SetActive(imgColorlocked[i], !cm->currentCar->colorLockeds[i]);
    Slide(imgBottom, imgBottomPos_ - glm::vec3(0.f, kPanelDrop, 0.f), 0.3f, 0.f);
    if (auto* o = imgColor.get()) {
      PlaceAt(o, imgColorPos_);
      if (auto* anim = UIAnimation::Instance.get())
        anim->ShowOrHideObject(o, 0.3f, true);
      else
        o->SetActive(true);
    }
  } else {
    SetActive(imgColor, false);
    SetActive(btnNext, true);
    SetActive(btnPreCar, true);
    SetActive(btnNextCar, true);
    Slide(imgBottom, imgBottomPos_, 0.3f, 0.f);
  }
  if (auto* d = dragCamera_.get()) d->SetCanWander(!show);
}

void CarsView::ColorChange(engine::Button& currentBtn, int i) {
  auto* cm = CarManager::Instance;
  if (!cm || !cm->currentCar || i < 0 || i >= Car::kColorSlots) return;
  // The palette lives in the scene: each button's own image colour is the paint, and a button
  // without an image gives white.
  auto* img = currentBtn.GetComponent<engine::Image>();
  const glm::vec4 c = img ? img->color() : glm::vec4(1.f);
  currentcolorid = i;
  if (auto* mark = imgColor ? imgColor->FindDescendant("imgColorSelected") : nullptr) {
    // A single marker moves from button to button. Centred anchors and a zero position put it in
    // the middle of its new parent.
    mark->transform().SetParent(&currentBtn.transform(), false);
    if (auto* r = Rect(mark)) {
      r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      r->SetAnchoredPosition({0.f, 0.f});
    }
    mark->transform().SetAsLastSibling();
    mark->SetActive(true);
  }
  if (cm->currentCar->colorLockeds[std::size_t(i)]) {
    SetActive(btnApplyColor, true);
  } else {
    cm->currentCar->SetColor(c);
    UpdateCarColor();
  }
  // The preview shows on the car whether or not the colour is owned; closing the panel puts
  // the car's own paint back.
  PaintModel(&c, &c);
  // Must follow UpdateCarColor, which resets currentColor to the stored paint;
  // OnBtnApplyColorClick saves the value left here.
  cm->currentColor = c;
  Sound(MusicName::click);
}

void CarsView::OnBtnColorInitClick() {
  auto* cm = CarManager::Instance;
  if (!cm || !cm->currentCar) return;
  // With the button hidden, a colour previewed before the reset can no longer be bought.
  SetActive(btnApplyColor, false);
  const glm::vec4 c = cm->currentCar->initColor;
  cm->currentCar->SetColor(c);
  PaintModel(&c, nullptr);
}

void CarsView::OnBtnApplyColorClick() {
  auto* cm = CarManager::Instance;
  auto* pm = PlayerManager::Instance;
  if (!cm || !pm || !cm->currentCar) return;
  if (!pm->GetCoins("Color", 1, kColorPrice)) {
    Toast(FrontEndText(TextTag::NOT_Enough_Coins, "NOT_Enough_Coins"));
    Sound(MusicName::wrong);
    MetaPanels::Of(world()).ShowShopPanel(0);
    return;
  }
  Car& car = *cm->currentCar;
  // The slot and the colour were both left by ColorChange, so a colour must have been picked
  // first; the buy button shows only after that.
  car.UnColorLocked(currentcolorid);
  car.SetColor(cm->currentColor);
  UpdateCoins();
  Sound(MusicName::paint);
  // UpdateInfo shuts the paint panel at once; ShowOrHideColor(false) below is still needed to
  // bring back the bar and the browsing buttons.
  UpdateInfo(&car);
  Toast(FrontEndText(TextTag::Success, "Success"));
  UpdateCarColor();
  ShowOrHideColor(false);
  SetActive(btnNext, true);
  if (auto* d = dragCamera_.get()) d->SetCanWander(true);
}

}  // namespace game
