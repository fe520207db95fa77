/*
 * Drives a toast, a confirm dialog and a gift display that share one root object. Bind looks up
 * the parts, Init publishes the window through Instance and closes it, and the Show methods switch
 * the root on and fill their own part. A toast then runs as the sequence ShowTusi, which switches
 * the root off at its end unless a dialog or gift is open; those two wait for a button that leads
 * to Hide. Init has to run before Toast can reach the window.
 */
#include "game/ui/MessageWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"
#include "game/ui/TimeWJ.h"

namespace game {

// Awake and Init both call this, in either order; bound_ makes the later call do nothing.
void MessageWindow::Bind() {
  if (bound_) return;
  bound_ = true;
  tusi = RequireObject("tusi");
  txtMessageTuSi = Require<engine::Text>("txtMessageTuSi");
  tanchang = RequireObject("tanchang");
  txtMessageTanKuang = Require<engine::Text>("txtMessageTanKuang");
  btnBuy = Require<engine::Button>("btnBuy");
  btnCanel = Require<engine::Button>("btnCanel");
  Props = RequireObject("Props");
  gift = Require<engine::Image>("gift");
  giftnum = Require<engine::Text>("giftnum");
  // Looked up without Require because this button is optional: a missing one leaves btnClose empty
  // and Init skips it.
  if (auto* close = sceneObject().FindDescendant("btnClose"))
    btnClose = close->GetComponent<engine::Button>();
}

void MessageWindow::Awake() {
  Bind();
}

void MessageWindow::OnDestroy() {
  // Another window may have taken over Instance in its own Init, and must stay reachable when this
  // one goes.
  if (Instance.get() == this) Instance.reset();
}

void MessageWindow::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "timeA", timeA);
  ctx.Read(settings, "wait", wait);
  ctx.Read(settings, "timerV", timerV);
}

void MessageWindow::Init() {
  Bind();
  Instance = engine::Ref<MessageWindow>(this);
  sceneObject().SetActive(false);
  if (auto* t = tusi.get()) t->transform().SetLocalScale(glm::vec3(0.f));
  if (wired_) return;  // a second Init must not close the window twice per click
  wired_ = true;
  // The listeners hold a Ref instead of this, so a click after the window is destroyed finds null
  // and does nothing.
  engine::Ref<MessageWindow> self(this);
  auto hide = [self] {
    if (auto* w = self.get()) w->Hide();
  };
  if (auto* b = btnCanel.get()) b->onClick().AddListener(hide);
  if (auto* b = btnClose.get()) b->onClick().AddListener(hide);
}

void MessageWindow::Toast(std::string_view text) {
  // The signal carries a std::string, and the copy stays valid even if the view points into text
  // that showing the toast changes.
  const std::string copy(text);
  if (MessageWindow* window = Instance.get())
    window->ShowMessageTusi(copy);
  else
    engine::Log::Debug("toast with no message window in the scene: {}", copy);
  Toasted().Emit(copy);
}

engine::Signal<const std::string&>& MessageWindow::Toasted() {
  // Built on the first call and shared by the whole program, so listeners can connect before a
  // window exists.
  static engine::Signal<const std::string&> signal;
  return signal;
}

void MessageWindow::ShowMessageTusi(std::string_view mes) {
  sceneObject().SetActive(true);
  if (auto* t = tusi.get()) t->SetActive(true);
  if (auto* d = tanchang.get()) d->SetActive(false);
  if (auto* label = txtMessageTuSi.get()) label->SetText(mes);
  if (!world().FindObjectOfType<TimeWJ>())
    engine::Log::Warn("MessageWindow: no TimeWJ in the scene; the toast cannot grow or shrink");
  // A toast still running is stopped first; otherwise two sequences would both scale tusi and the
  // older would end the newer one early.
  StopSequence("ShowTusi");
  StartSequence("ShowTusi", ShowTusi());
}

void MessageWindow::ShowMessageTangKuang(std::string_view msg, std::function<void()> action) {
  sceneObject().SetActive(true);
  if (auto* t = tusi.get()) t->SetActive(false);
  if (auto* d = tanchang.get()) d->SetActive(true);
  if (auto* b = btnBuy.get()) {
    // Drops the previous dialog's action and close listener, which would otherwise run again on
    // this click. An empty action leaves a button that just closes.
    b->onClick().RemoveAllListeners();
    if (action) b->onClick().AddListener(std::move(action));
    engine::Ref<MessageWindow> self(this);
    b->onClick().AddListener([self] {
      if (auto* w = self.get()) w->Hide();
    });
  }
  if (auto* label = txtMessageTanKuang.get()) label->SetText(msg);
}

void MessageWindow::ShowGiftOrAward(std::shared_ptr<engine::Sprite> sp, std::string_view str) {
  sceneObject().SetActive(true);
  if (auto* p = Props.get()) p->SetActive(true);
  if (auto* g = gift.get()) g->SetSprite(std::move(sp));
  if (auto* label = giftnum.get()) label->SetText(str);
}

void MessageWindow::Hide() {
  if (auto* sound = SoundManager::Instance.get()) sound->PlayAudio(MusicName::confirm);
  if (auto* d = tanchang.get()) d->SetActive(false);
  if (auto* p = Props.get()) p->SetActive(false);
  sceneObject().SetActive(false);
}

engine::Sequence MessageWindow::ShowTusi() {
  const glm::vec3 from = transform().localScale();
  float t = 0.f;
  // The clamp stops the last step exactly at the end: with timeA 0.3, t at 0.32 gives f = 1, not
  // 1.07. A timeA of 0 skips the loop and with it the division.
  while (t < timeA) {
    t += TimeWJ::DeltaTime;
    const float f = std::min(t / timeA, 1.f);
    if (auto* g = tusi.get()) g->transform().SetLocalScale(from + (glm::vec3(1.f) - from) * f);
    co_await engine::NextFrame();
  }
  co_await engine::Wait(wait);
  t = 0.f;
  while (t < timerV) {
    t += TimeWJ::DeltaTime;
    const float f = std::min(t / timerV, 1.f);
    if (auto* g = tusi.get()) g->transform().SetLocalScale(from - from * f);
    co_await engine::NextFrame();
  }
  // Only the toast ends: a gift or a dialog opened meanwhile waits for its own button.
  if (auto* g = tusi.get()) g->SetActive(false);
  // This local is a flag for Props and hides the Image member of the same name. Both flags are
  // read after the shrink, so they tell what is open now.
  const bool gift = Props.get() && Props.get()->activeSelf();
  const bool dialog = tanchang.get() && tanchang.get()->activeSelf();
  if (!gift && !dialog) sceneObject().SetActive(false);
}

}  // namespace game
