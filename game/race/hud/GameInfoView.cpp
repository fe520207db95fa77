/*
 * Turns the race's calls into what the HUD shows. Awake looks up the named children and offers the
 * panel to the world as its RaceHud; from then on the setters write digits, labels and fill bars
 * at once. The timed effects work in two halves: a Show call arms a timer or flag, and Update
 * counts it down, scales or blinks the object and hides it at the end. Widgets are held as refs
 * and checked before use, so the elimination boxes can be destroyed while the rest keeps running.
 */
#include "game/race/hud/GameInfoView.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ServiceOr.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/race/GameControll.h"
#include "game/race/hud/HudDigits.h"
#include "game/race/input/GameView.h"
#include "game/race/input/RacePause.h"
#include "game/shell/GameMgr.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"

namespace game {

namespace {

// Does nothing when no SoundManager is present, so the HUD also runs silently.
void Sound(const char* name) {
  if (auto* s = SoundManager::Instance.get()) s->PlayAudio(name);
}

void Active(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}

// Scales in the plane of the screen only; z stays 1.
void Scale(const engine::Ref<engine::SceneObject>& o, float s) {
  if (auto* g = o.get()) g->transform().SetLocalScale(glm::vec3(s, s, 1.f));
}

}  // namespace

void GameInfoView::Awake() {
  PanelBase<GameInfoView>::Awake();
  auto digits = [this](const char* n) { return engine::Ref<HudDigits>(Require<HudDigits>(n)); };
  auto txt = [this](const char* n) { return engine::Ref<engine::Text>(Require<engine::Text>(n)); };
  auto img = [this](const char* n) {
    return engine::Ref<engine::Image>(Require<engine::Image>(n));
  };
  auto obj = [this](const char* n) { return engine::Ref<engine::SceneObject>(RequireObject(n)); };
  digRank = digits("digRank");
  digMinute = digits("digMinute");
  digSecond = digits("digSecond");
  digHundredths = digits("digMilliSecond");
  digSpeed = digits("digCurrentSpeed");
  digElim = digits("digNexteltminationTime");
  digOutTime = digits("digPlayerOutTime");
  txtCarsNum = txt("txtCarsNum");
  txtLap = txt("txtLap");
  txtLapNum = txt("txtLapNum");
  txtNos = txt("txtNos");
  txtOneStar = txt("txtOneStar");
  txtOut = txt("txtOut");
  imgFuel = img("imgFuel");
  imgNostime = img("imgNostime");
  imgNixing = obj("imgNixing");
  elimBox = obj("EliminationBox");
  outTimeBox = obj("PlayerOutTime");
  outBox = obj("OutBox");
  fullGlow = obj("FullAAni");
  nitroGlow = obj("NitroReady");
  rankBox = obj("RankBox");
  btnUseFull = engine::Ref<engine::Button>(Require<engine::Button>("btnUseFull"));

  // The race is looked up at each press, not captured here, so the button follows whichever race
  // GameMgr holds at that moment. A bottle is used only once that race has started.
  RegisterBtn(btnUseFull.get(), RegisterNull([] {
                auto* mgr = GameMgr::Instance;
                auto* race = mgr ? dynamic_cast<GameControll*>(mgr->gameControll.get()) : nullptr;
                if (race && race->start)
                  race->UseFullInGame(true);
                else
                  engine::Log::Info("hud: no race runs to use a nitro bottle in");
              }));

  // The notices start hidden and the clock and rank get neutral values, which stand until ShowInfo
  // and the race's own calls replace them.
  Active(imgNixing, false);
  Active(outTimeBox, false);
  Active(outBox, false);
  Active(fullGlow, false);
  Active(nitroGlow, false);
  Active(elimBox, false);
  if (auto* t = txtOneStar.get()) t->sceneObject().SetActive(false);
  SetClock(0, 0, 0, 0);
  SetRank(1);
  // Comes last, so whoever finds the service gets a HUD with its widgets bound.
  world().Provide<RaceHud>(this);
}

void GameInfoView::OnDestroy() {
  // Withdraws only its own registration: if another HUD has taken over the service by now, that
  // one must stay.
  if (world().Service<RaceHud>() == this) world().Provide<RaceHud>(nullptr);
}

void GameInfoView::Update() {
  const float dt = world().time().deltaTime();
  if (show_) {
    blink_ -= dt;
    if (blink_ <= 0.f) {
      // Adding the half period instead of setting it keeps the overshoot: at -0.01 the next phase
      // lasts 0.49 s, so the blink doesn't drift.
      blink_ += kBlinkHalf;
      const bool on = !(imgNixing && imgNixing->activeSelf());
      Active(imgNixing, on);
      // Sounds on the lit phase only, about once a second with a half period of 0.5 s.
      if (on) Sound(MusicName::wrong);
    }
  }
  if (outLeft_ > 0.f) {
    outLeft_ -= dt;
    if (outLeft_ <= 0.f) Active(outBox, false);
  }
  if (countLeft_ > 0.f) {
    countLeft_ -= dt;
    // Pops in at one and a half times its size, settles to its own, then gone.
    const float t = 1.f - std::max(countLeft_, 0.f) / kCountdown;
    // t runs from 0 to 1 over kCountdown. The scale drops from 1.5 to about 1 by t = 0.15, then
    // shrinks slowly to about 0.79 until the box is hidden.
    Scale(outTimeBox, t < 0.15f ? 1.5f - 3.3f * t : 1.f - 0.25f * (t - 0.15f));
    if (countLeft_ <= 0.f) Active(outTimeBox, false);
  }
  if (popLeft_ > 0.f) {
    // Stopping at exactly 0 makes the last scale 1 + 0.2 * sin(0) = 1, so the box ends at its own
    // size. Halfway through it peaks at 1.2.
    popLeft_ = std::max(popLeft_ - dt, 0.f);
    const float t = popLeft_ / kRankPop;
    Scale(rankBox, 1.f + 0.2f * std::sin(t * 3.14159265f));
  }
  if (fullGlow && fullGlow->activeSelf()) {
    glowClock_ += dt;
    // Swings between 0.92 and 1.08 of full size, one beat in about 0.8 s.
    const float pulse = 1.f + 0.08f * std::sin(glowClock_ * 8.f);
    Scale(fullGlow, pulse);
  }
}

void GameInfoView::ShowInfo(int first, int cars, int laps) {
  // Uses SetRank rather than ShowRankChange, so the starting place appears without a pop.
  SetRank(first);
  SetCarsNum(cars);
  if (auto* t = txtLapNum.get()) {
    // The longest int takes 11 characters; with the slash and the terminator that is 13, so 16 is
    // enough.
    char buf[16];
    std::snprintf(buf, sizeof buf, "/%d", laps);
    t->SetText(buf);
  }
  SetLap(1);
  Show();
}

void GameInfoView::SetRank(int rank) {
  if (auto* d = digRank.get()) d->SetValue(rank);
}

void GameInfoView::ShowRankChange(int rank) {
  SetRank(rank);
  // A further change during a pop starts it again from the beginning.
  popLeft_ = kRankPop;
}

void GameInfoView::SetLap(int lap) {
  if (auto* t = txtLap.get()) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", lap);
    t->SetText(buf);
  }
}

void GameInfoView::ShowLapText() {
  if (auto* t = txtLap.get()) t->sceneObject().SetActive(true);
}

void GameInfoView::SetCarsNum(int racers) {
  if (auto* t = txtCarsNum.get()) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "/%d", racers);
    t->SetText(buf);
  }
}

void GameInfoView::SetClock(int minute, int second, int hundredths, int speed) {
  if (auto* d = digMinute.get()) d->SetValue(minute);
  if (auto* d = digSecond.get()) d->SetValue(second);
  if (auto* d = digHundredths.get()) d->SetValue(hundredths);
  if (auto* d = digSpeed.get()) d->SetValue(speed);
}

void GameInfoView::SetNosText(std::string_view text) {
  if (auto* t = txtNos.get()) t->SetText(text);
}

void GameInfoView::SetFuelFill(float fill) {
  // Values outside 0..1 are held at an empty or full bar.
  if (auto* i = imgFuel.get()) i->SetFillAmount(std::clamp(fill, 0.f, 1.f));
}

void GameInfoView::SetNosTimeFill(float fill) {
  if (auto* i = imgNostime.get()) i->SetFillAmount(std::clamp(fill, 0.f, 1.f));
}

void GameInfoView::ShowFullAAni(bool shown) {
  Active(fullGlow, shown);
  // Update pulses the glow only while it is active, so without this it would keep whatever size
  // the pulse had reached.
  if (!shown) Scale(fullGlow, 1.f);
}

void GameInfoView::ShowNiXing(bool shown) {
  // Repeated calls with the same state must not touch blink_: resetting it every frame would make
  // the warning flip every frame.
  if (shown == show_) return;
  show_ = shown;
  // Zero makes the next Update light the warning at once instead of after half a period.
  blink_ = 0.f;
  if (!shown) Active(imgNixing, false);
}

void GameInfoView::DestroySomeThing() {
  // Only the elimination race has these; elsewhere they are gone for good.
  for (auto* r : {&elimBox, &outTimeBox, &outBox})
    if (auto* o = r->get()) {
      o->SetActive(false);
      world().Destroy(*o);
    }
}

void GameInfoView::ShowLimitTime(float passTime) {
  auto* t = txtOneStar.get();
  if (!t) return;
  const float clamped = std::max(passTime, 0.f);
  const int whole = int(clamped);
  // Rounding can reach 100, as with 9.999 s, so it is capped and shows 00:09:99. 75.5 s shows
  // 01:15:50.
  const int hundredths = std::min(int(std::lround((clamped - float(whole)) * 100.f)), 99);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", whole / 60, whole % 60, hundredths);
  t->SetText(buf);
  t->sceneObject().SetActive(true);
}

void GameInfoView::ShowEliminationBox(int secondsLeft) {
  Active(elimBox, true);
  SetEliminationTime(secondsLeft);
}

void GameInfoView::SetEliminationTime(int secondsLeft) {
  if (auto* d = digElim.get()) d->SetValue(secondsLeft);
}

void GameInfoView::ShowPlayerOutTime(int secondsLeft) {
  if (!outTimeBox) return;
  // The same number again while its box is still shrinking is dropped; otherwise the sound and the
  // pop would restart on each call.
  if (secondsLeft == lastSecondsLeft_ && countLeft_ > 0.f) return;
  lastSecondsLeft_ = secondsLeft;
  Sound(MusicName::timeout);
  if (auto* d = digOutTime.get()) d->SetValue(secondsLeft);
  Active(outTimeBox, true);
  countLeft_ = kCountdown;
  Scale(outTimeBox, 1.5f);
}

void GameInfoView::ShowOut(std::string_view text) {
  // Without the box the timer isn't armed either. A new notice during an old one replaces its text
  // and gets the full kOutShown.
  if (!outBox) return;
  if (auto* t = txtOut.get()) t->SetText(text);
  Active(outBox, true);
  outLeft_ = kOutShown;
}

void GameInfoView::ShowColorAAni(bool shown) {
  Active(nitroGlow, shown);
}

void GameInfoView::ShowRacePanel() {
  Show();
}

void GameInfoView::InitInGameScene() {
  // Undoes InitInGuideScene, which hides the nitro button.
  if (auto* b = btnUseFull.get()) b->sceneObject().SetActive(true);
  if (auto* buttons = GameView::Instance.get()) buttons->InitInGameScene();
}

void GameInfoView::InitInGuideScene() {
  if (auto* b = btnUseFull.get()) b->sceneObject().SetActive(false);
}

void GameInfoView::ShowGetNos() {
  engine::Log::Info("hud: out of nitro bottles");
  engine::ServiceOr<RacePause, NullRacePause>(world()).ShowGetNos();
}

void GameInfoView::HideRace() {
  // Clears the flag as well as the image, so a later ShowRacePanel doesn't resume the blinking.
  ShowNiXing(false);
  Hide();
  // The race buttons go with the HUD: the results page has its own.
  if (auto* buttons = GameView::Instance.get()) buttons->ShowRacePanels(false);
}

}  // namespace game
