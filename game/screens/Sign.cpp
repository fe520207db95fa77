/*
 * Turns the stored claim count and last claim time into the sign-in panel's state, and pays out
 * the gifts. Init loads both values, ShowSign draws the slots and then either offers the claim
 * button or starts UpdateTime to wait for the next date, and GetArardAndUplastSign grants the
 * gift. signNum is both the number of claims made and the index of the next gift. The members move
 * on only after the batch is saved, so until then they describe the previous claim.
 */
#include "game/screens/Sign.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/data/Car.h"
#include "game/data/CarManager.h"
#include "game/data/PlayerManager.h"
#include "game/garage/CarsView.h"
#include "game/screens/ScreenHelpers.h"
#include "game/services/SdkAppPurchasing.h"
#include "game/shell/GameManager.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"
#include "game/text_audio/TextLuangerManager.h"
#include "game/ui/MessageWindow.h"
#include "game/ui/UIAnimation.h"

namespace game {

// Compares day numbers, so the time of day plays no part: after a claim at 23:59 the next is due
// at 00:01, two minutes later, while a claim at 00:01 blocks the rest of that day.
bool Sign::ClaimDue(const engine::DateTime& lastSign, const engine::DateTime& now) {
  return now.DayNumber() > lastSign.DayNumber();
}

engine::DateTime Sign::Now() {
  return world().clock().Now();
}

void Sign::Awake() {
  PanelBase<Sign>::Awake();
  btnSign = engine::Ref<engine::Button>(Require<engine::Button>("btnSign"));
  btnClose = engine::Ref<engine::Button>(Require<engine::Button>("btnClose"));
  // An entry is added for each day even when its object is missing, because Refresh and ShowSign
  // index these lists by day up to kDays without checking their size.
  for (int i = 0; i < kDays; ++i) {
    auto* slot = RequireObject(fmt::format("Day{}", i));
    slots_.emplace_back(slot);
    Geteds.emplace_back(slot ? slot->FindDescendant("Geted") : nullptr);
    Locked.emplace_back(slot ? slot->FindDescendant("Locked") : nullptr);
  }
  engine::Ref<Sign> self(this);
  RegisterBtn(btnSign.get(), RegisterNull([self] {
                if (auto* s = self.get()) s->OnBtnSignClick();
              }));
  RegisterBtn(btnClose.get(), RegisterNull([self] {
                if (auto* s = self.get()) s->OnBtnCloseClick();
              }));
}

void Sign::Start() {
  Init();
}

void Sign::Init() {
  engine::Prefs* prefs = world().Service<engine::Prefs>();
  const engine::DateTime d = DefaultLastSign();
  if (prefs) {
    // A stored count outside the range is pulled back into it: 9 becomes 7, which counts as
    // finished, and -1 becomes 0.
    signNum = std::clamp(prefs->GetInt(SIGNNUM, 0), 0, kDays);
    lastSign = {prefs->GetInt(Year, d.year),     prefs->GetInt(Month, d.month),
                prefs->GetInt(Day, d.day),       prefs->GetInt(Hour, d.hour),
                prefs->GetInt(Minute, d.minute), prefs->GetInt(Second, d.second)};
  }
  inited_ = true;
  Hide();
  // After the seventh claim there is nothing left to offer, so the garage loses its button and the
  // date is not looked at.
  if (signNum >= kDays) {
    canSign = false;
    HideGarageSignButton();
    return;
  }
  canSign = ClaimDue(lastSign, Now());
}

bool Sign::CanSignNow() {
  // The question can come before Start has run; without this load it would be answered from the
  // default date and a count of zero.
  if (!inited_) Init();
  // Worked out again on each call, since the date may have changed after Init.
  canSign = signNum < kDays && ClaimDue(lastSign, Now());
  return canSign;
}

bool Sign::OfferDue() {
  return !holdOffer && CanSignNow();
}

void Sign::HideGarageSignButton() {
  if (auto* c = CarsView::Instance.get())
    if (auto* b = c->sceneObject().FindDescendant("btnShowSign")) b->SetActive(false);
}

void Sign::Refresh() {
  for (int i = 0; i < kDays; ++i) {
    // With signNum 2 and a claim due, days 0 and 1 are marked, day 2 is open and days 3 to 6 are
    // covered. With no claim due, day 2 is covered as well.
    SetActive(Geteds[std::size_t(i)], i < signNum);
    SetActive(Locked[std::size_t(i)], i >= signNum && !(i == signNum && canSign));
  }
}

void Sign::ShowSign() {
  if (!inited_) Init();
  Show();
  // Ends the wait left by an earlier opening before a new one may start; the button then stays
  // hidden until a claim is known to be due.
  StopSequence("UpdateTime");
  if (auto* b = btnSign.get()) b->sceneObject().SetActive(false);
  if (signNum < kDays) canSign = ClaimDue(lastSign, Now());
  auto* anim = UIAnimation::Instance.get();
  for (int i = 0; i < kDays; ++i) {
    // The slots turn in one after another.
    if (auto* s = slots_[std::size_t(i)].get(); s && anim)
      anim->TransfromRatote(&s->transform(), {0.f, -90.f, 0.f}, {0.f, 0.f, 0.f}, 0.2f, i * 0.2f);
  }
  Refresh();
  // With all gifts taken the panel shows only its marks, with neither a button nor a wait.
  if (signNum >= kDays) return;
  if (!canSign)
    StartSequence("UpdateTime", UpdateTime());
  else if (auto* b = btnSign.get())
    b->sceneObject().SetActive(true);
}

// Asks the clock again after each second of waiting and opens the slot and button in place once
// the date turns, so the player need not reopen the panel.
engine::Sequence Sign::UpdateTime() {
  while (!ClaimDue(lastSign, Now())) co_await engine::WaitReal(1.0);
  canSign = true;
  Refresh();
  if (auto* b = btnSign.get()) b->sceneObject().SetActive(true);
}

void Sign::OnBtnSignClick() {
  GameManager::GaEvent("Btn_Sign", "Sign");
  GetArardAndUplastSign();
}

void Sign::GetArardAndUplastSign() {
  // One claim a day: a second press, or a press once the clock was turned back, grants
  // nothing.
  const engine::DateTime now = Now();
  if (signNum >= kDays || !ClaimDue(lastSign, now)) {
    if (auto* b = btnSign.get()) b->sceneObject().SetActive(false);
    return;
  }
  engine::Prefs* prefs = world().Service<engine::Prefs>();
  auto* pm = PlayerManager::Instance;
  if (!prefs || !pm) return;
  std::string toast;
  // The gift and the claim are saved together, or neither is.
  engine::Log::Info("Sign: claiming the gift of day {}", signNum + 1);
  prefs->BeginBatch();
  // signNum is still the count before this claim, so case 0 is the first day. The guard above
  // rules out 7 and more, which leaves only 6 for the default.
  switch (signNum) {
    case 0:
      pm->AddNos(5);
      toast = "+ 5 N2O";
      break;
    case 1:
      pm->AddCoins(6000);
      toast = "+ 6000 Coins";
      break;
    case 2:
      pm->AddTickets(10);
      toast = "+ 10 Diamonds";
      break;
    case 3:
      pm->AddNos(10);
      toast = "+ 10 N2O";
      break;
    case 4:
      pm->AddTickets(20);
      toast = "+ 20 Diamond";
      break;
    case 5:
      pm->AddCoins(24000);
      toast = "+ 24000 Coins";
      break;
    default:
      if (auto* cm = CarManager::Instance; cm && std::size_t(kCarOfDay7) < cm->cars.size())
        cm->cars[kCarOfDay7]->SetLocked(false);
      toast = TextLuangerManager::GetStringByTag(TextTag::Log_in_7_days_to_get_Vortex)
                  .value_or("Log_in_7_days_to_get_Vortex");
      break;
  }
  // The count and all the date parts are written from the same reading of the clock that passed
  // the check above.
  prefs->SetInt(SIGNNUM, signNum + 1);
  prefs->SetInt(Year, now.year);
  prefs->SetInt(Month, now.month);
  prefs->SetInt(Day, now.day);
  prefs->SetInt(Hour, now.hour);
  prefs->SetInt(Minute, now.minute);
  prefs->SetInt(Second, now.second);
  // After a failed save the player's data and the claim are read again, dropping what was granted
  // in memory. Init also hides the panel, and the return skips the success toast and sound.
  if (!prefs->EndBatch()) {
    engine::Log::Error("Sign: the claim of day {} was not saved", signNum + 1);
    pm->Reload();
    Init();
    Toast(SdkAppPurchasing::CouldNotSaveText());
    return;
  }
  engine::Log::Info("Sign: the gift of day {} is saved", signNum + 1);
  Toast(toast);
  if (auto* s = SoundManager::Instance.get()) s->PlayAudio(MusicName::reward);
  lastSign = now;
  signNum += 1;
  canSign = false;
  Refresh();
  if (auto* b = btnSign.get()) b->sceneObject().SetActive(false);
  if (signNum >= kDays) HideGarageSignButton();
  Hide();
  if (auto* c = CarsView::Instance.get()) {
    c->UpdateCoins();
    c->UpdateNos();
    c->UpdateTickets();
  }
}

// The wait is stopped here so that it does not go on polling and switching the button behind a
// hidden panel.
void Sign::OnBtnCloseClick() {
  StopSequence("UpdateTime");
  if (auto* c = CarsView::Instance.get()) {
    c->UpdateCoins();
    c->UpdateNos();
    c->UpdateTickets();
  }
  Hide();
}

}  // namespace game
