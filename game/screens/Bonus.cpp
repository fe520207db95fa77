/*
 * Runs a prize wheel whose result is known before the disc moves. A paid click or a free spin
 * meets in StartBonus, which draws speed and time, works out the stopping segment from the current
 * angle, stores it under the pending key and starts the animation. When that sequence ends,
 * GetAward credits the prize and clears the key in one saved batch. Start looks at the same key,
 * so a prize left over from an earlier run goes through GetAward too. isStart blocks a second spin
 * from the moment one begins until GetAward or a failed save resets it.
 */
#include "game/screens/Bonus.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/PlayerManager.h"
#include "game/garage/CarsView.h"
#include "game/screens/ScreenHelpers.h"
#include "game/services/SdkAppPurchasing.h"
#include "game/shell/AdGetType.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameMgr.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"
#include "game/text_audio/TextLuangerManager.h"
#include "game/ui/GiftAni.h"
#include "game/ui/MessageWindow.h"

namespace game {

namespace {

// Degrees in [0, 360).
float Wrap(float a) {
  // fmod keeps the sign of its input, so -90 stays -90 here and the next line lifts it to 270.
  a = std::fmod(a, 360.f);
  return a < 0.f ? a + 360.f : a;
}

}  // namespace

// The order must match the cases in GetAward: index 3 reads "X20" and case 3 adds 20 tickets. An
// index off the wheel gives an empty text.
const char* Bonus::PrizeText(int i) {
  static const char* texts[kSegments] = {"X1500", "X3000", "X6000", "X20", "X50", "X3", "X8", "X5"};
  return i >= 0 && i < kSegments ? texts[i] : "";
}

// Turns each segment's rest position by the angle and picks the one nearest the pointer. At 100
// degrees segment 6 lands on 270 + 100 = 370, which wraps to 10, while segment 5 is 35 away, so 6
// wins.
int Bonus::SegmentAt(float angle) {
  // Segment i sits i * 45 degrees clockwise from the pointer on a disc at rest.
  int best = 0;
  float bestDistance = 1e9f;
  for (int i = 0; i < kSegments; ++i) {
    const float a = Wrap(float(i) * 360.f / kSegments + angle);
    // Distance is measured the short way round: a segment at 350 is 10 degrees from the pointer,
    // not 350.
    const float d = std::min(a, 360.f - a);
    // The small margin settles ties for the lower index in spite of rounding: at 22.5 degrees
    // segments 0 and 7 are equally near, and 0 is kept.
    if (d < bestDistance - 1e-4f) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

// With speed 1200, time 8 and power 2 this is 9600 / 3 = 3200 degrees. From angle 0 the disc then
// rests at 320, where segment 1 is 5 degrees from the pointer. It must agree with the last step of
// StartBounsRotate, or the disc would stop on another prize than the one granted.
float Bonus::SpinAngle(float s, float t) const {
  // The integral of s * (1 - tau / t)^p over the spin.
  return s * t / (curvePower_ + 1.f);
}

void Bonus::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  PanelCore::Configure(s, ctx);
  ctx.Read(s, "curvePower", curvePower_);
  // A power of -1 would make the divisor in SpinAngle zero, so negative values are reported and
  // replaced by 2.
  if (curvePower_ < 0.f) {
    ctx.Error("curvePower must be 0 or more");
    curvePower_ = 2.f;
  }
}

void Bonus::Awake() {
  PanelBase<Bonus>::Awake();
  btnStart = engine::Ref<engine::Button>(Require<engine::Button>("btnStart"));
  btnFreeChance = engine::Ref<engine::Button>(Require<engine::Button>("btnFreeChance"));
  btnClose = engine::Ref<engine::Button>(Require<engine::Button>("btnClose"));
  yuanpan = engine::Ref<engine::SceneObject>(RequireObject("Disc"));
  if (auto* d = yuanpan.get()) disc_ = engine::Ref<engine::Transform>(&d->transform());
  for (int i = 0; i < kSegments; ++i) {
    auto* seg = RequireObject(fmt::format("Seg{}", i));
    auto* img = seg ? seg->FindDescendant("Image") : nullptr;
    // An entry is added even when the image is missing, so the position in the list stays equal to
    // the prize index that GetAward looks up.
    imgBonus.emplace_back(img ? img->GetComponent<engine::Image>() : nullptr);
  }
  // The button callbacks hold a handle and test it on each click, rather than keeping a bare
  // pointer to the panel.
  engine::Ref<Bonus> self(this);
  RegisterBtn(btnStart.get(), RegisterNull([self] {
                if (auto* b = self.get()) b->OnBtnStartClick();
              }));
  RegisterBtn(btnFreeChance.get(), RegisterNull([self] {
                if (auto* b = self.get()) b->OnBtnFreeChanceClick();
              }));
  RegisterBtn(btnClose.get(), RegisterNull([self] {
                // With a garage in the scene, closing is left to it; the panel hides itself only
                // when there is none.
                if (auto* c = CarsView::Instance.get())
                  c->OnBonusBtnClose();
                else if (auto* b = self.get())
                  b->Hide();
              }));
  world().Provide<BonusScreen>(this);
}

void Bonus::OnDestroy() {
  // The service is withdrawn only while it still points here, so another wheel that has registered
  // since keeps its place.
  if (world().Service<BonusScreen>() == this) world().Provide<BonusScreen>(nullptr);
}

void Bonus::Start() {
  // The base version is called directly: this class's own Hide would also switch the garage's
  // bottom bar on.
  PanelCore::Hide();
  Pulse(false);
  // A spin the game was killed in the middle of: its prize was decided and saved with the
  // payment; it is granted now.
  if (auto* prefs = world().Service<engine::Prefs>()) {
    const int pending = prefs->GetInt(kPendingKey, -1);
    if (pending >= 0 && pending < kSegments) {
      engine::Log::Info("Bonus: granting the prize {} of a spin that did not end", pending);
      GetAward(pending);
    } else if (pending != -1) {
      // A stored number that is neither a segment nor -1 wins nothing and is reset.
      prefs->SetInt(kPendingKey, -1);
    }
  }
}

void Bonus::Pulse(bool on) {
  auto* b = btnFreeChance.get();
  if (!b) return;
  if (auto* g = b->GetComponent<GiftAni>()) {
    g->SetEnabled(on);
    // Switching off also restores scale 1, so the button does not keep the size it had at that
    // moment.
    if (!on) b->transform().SetLocalScale({1.f, 1.f, 1.f});
  }
}

void Bonus::Show() {
  PanelCore::Show();
  SetDisc(angle_);
  StartSequence("ShowDisc", ShowDisc());
  if (auto* c = CarsView::Instance.get())
    if (auto* bottom = c->sceneObject().FindDescendant("imgBottom")) bottom->SetActive(false);
  auto* pm = PlayerManager::Instance;
  // The free-chance button pulses when the player holds 9 tickets or fewer, too few for a spin.
  if (pm && pm->Tickets() <= kPrice - 1) Pulse(true);
}

// Hides the disc and the start button, then brings both back after 0.2 seconds. The handles are
// read again after the wait, since the objects may have gone meanwhile.
engine::Sequence Bonus::ShowDisc() {
  if (auto* d = yuanpan.get()) d->SetActive(false);
  if (auto* b = btnStart.get()) b->sceneObject().SetActive(false);
  co_await engine::Wait(0.2);
  if (auto* d = yuanpan.get()) d->SetActive(true);
  if (auto* b = btnStart.get()) b->sceneObject().SetActive(true);
}

void Bonus::Hide() {
  PanelCore::Hide();
  if (auto* c = CarsView::Instance.get())
    if (auto* bottom = c->sceneObject().FindDescendant("imgBottom")) bottom->SetActive(true);
}

void Bonus::SetActives(bool on) {
  for (auto* b : {btnStart.get(), btnFreeChance.get(), btnClose.get()})
    if (b) b->SetInteractable(on);
}

void Bonus::SetDisc(float angle) {
  angle_ = Wrap(angle);
  // angle_ counts clockwise, so the Z angle takes it negated.
  if (auto* d = disc_.get()) d->SetLocalEulerAngles({0.f, 0.f, -angle_});
}

void Bonus::OnBtnStartClick() {
  if (isStart) return;
  auto* pm = PlayerManager::Instance;
  engine::Prefs* prefs = world().Service<engine::Prefs>();
  if (!pm || !prefs) return;
  // The payment and the prize it wins are saved together.
  engine::Log::Info("Bonus: paying for a spin");
  // StartBonus writes the pending prize inside this batch, which is why it is called before
  // EndBatch.
  prefs->BeginBatch();
  const bool paid = pm->GetTickets(kPrice);
  if (paid) {
    GameManager::GaEvent("Btn_Bonus", "Start");
    StartBonus();
  }
  if (!prefs->EndBatch()) {
    engine::Log::Error("Bonus: the paid spin was not saved");
    // The spin is already running here. It has to be stopped, or it would reach GetAward and hand
    // out a prize for an unsaved payment; isStart and the buttons are then reset by hand because
    // GetAward will not run.
    StopSequence("Spin");
    isStart = false;
    SetActives(true);
    pm->Reload();
    Toast(SdkAppPurchasing::CouldNotSaveText());
    return;
  }
  if (paid) engine::Log::Info("Bonus: the paid spin is saved");
  if (!paid) {
    GameManager::GaEvent("Btn_Bonus", "NotEnough");
    Toast(TextLuangerManager::GetStringByTag(TextTag::NOT_Enough_Diamond)
              .value_or("NOT_Enough_Diamond"));
    Sound(MusicName::wrong);
  }
}

void Bonus::OnBtnFreeChanceClick() {
  if (isStart) return;
  // Only the ad is requested here; the spin itself begins in StartBonus.
  GameMgr::gt = AdGetType::FreeBonus;
  GameManager::ShowRewardedAd(AdGetType::FreeBonus);
}

void Bonus::StartBonus() {
  if (isStart) return;
  isStart = true;
  SetActives(false);
  // The free spin is used (or paid for): its pulse stops.
  Pulse(false);
  engine::Random& rng = world().random();
  const float s = float(rng.Int(1200, 1599));
  const float t = float(rng.Int(8, 11));
  // Must be worked out before the sequence starts, because SetDisc changes angle_ on every frame.
  const int prize = SegmentAt(angle_ + SpinAngle(s, t));
  if (auto* prefs = world().Service<engine::Prefs>()) {
    prefs->SetInt(kPendingKey, prize);
    prefs->Flush();
  }
  StartSequence("Spin", StartBounsRotate(s, t, prize));
  if (auto* c = CarsView::Instance.get()) c->UpdateTickets();
  Sound(MusicName::lottery);
}

// Places the disc from the elapsed time instead of adding up steps, so frame rate does not shift
// the end point. Halfway through a spin of 1200, 8 and power 2 it has turned 3200 * (1 - 0.125) =
// 2800 degrees.
engine::Sequence Bonus::StartBounsRotate(float s, float t, int prize) {
  const float from = angle_;
  float tau = 0.f;
  while (tau < t) {
    co_await engine::NextFrame();
    // Capping at t makes the last step land exactly on the full SpinAngle.
    tau = std::min(t, tau + world().time().deltaTime());
    const float u = tau / t;
    const float turned = s * t * (1.f - std::pow(1.f - u, curvePower_ + 1.f)) / (curvePower_ + 1.f);
    SetDisc(from + turned);
  }
  GetAward(prize);
}

// Also called from Start with no spin running. The buttons are released before the player check,
// so a missing wallet cannot leave them locked; the pending key then stays for a later start.
void Bonus::GetAward(int awardId) {
  isStart = false;
  SetActives(true);
  auto* pm = PlayerManager::Instance;
  engine::Prefs* prefs = world().Service<engine::Prefs>();
  if (!pm) return;
  // The prize and the end of its spin are saved together: granted exactly once.
  if (prefs) prefs->BeginBatch();
  switch (awardId) {
    case 0:
      pm->AddCoins(1500);
      break;
    case 1:
      pm->AddCoins(3000);
      break;
    case 2:
      pm->AddCoins(6000);
      break;
    case 3:
      pm->AddTickets(20);
      break;
    case 4:
      pm->AddTickets(50);
      break;
    case 5:
      pm->AddNos(3);
      break;
    case 6:
      pm->AddNos(8);
      break;
    case 7:
      pm->AddTickets(5);
      break;
    default:
      break;
  }
  if (prefs) prefs->SetInt(kPendingKey, -1);
  // When saving fails the method leaves before the sound and the prize window, so nothing unsaved
  // is announced.
  if (prefs && !prefs->EndBatch()) {
    engine::Log::Error("Bonus: the prize {} was not saved", awardId);
    pm->Reload();
    Toast(SdkAppPurchasing::CouldNotSaveText());
    return;
  }
  engine::Log::Info("Bonus: prize {} ({})", awardId, PrizeText(awardId));
  Sound(MusicName::lucky);
  if (auto* w = MessageWindow::Instance.get()) {
    std::shared_ptr<engine::Sprite> sprite;
    if (awardId >= 0 && awardId < kSegments)
      if (auto* img = imgBonus[std::size_t(awardId)].get()) sprite = img->sprite();
    w->ShowGiftOrAward(sprite, PrizeText(awardId));
  }
  if (auto* c = CarsView::Instance.get(); c && c->isShown()) {
    c->UpdateCoinsWithAni(1.f);
    c->UpdateNosWithAni(1.f);
    c->UpdateTicWithAni(1.f);
  }
  // Tested after the prize is added: winning 20 tickets with none left does not start the pulse.
  if (pm->Tickets() < kPrice) Pulse(true);
}

}  // namespace game
