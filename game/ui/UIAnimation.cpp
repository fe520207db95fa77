/*
 * Runs timed changes of UI elements as coroutines. The Transfrom and TransFont methods turn raw
 * pointers into Refs, build a sequence and start it; the position, scale, rotation, colour and
 * font size sequences wrap a write step from WriteWhileAlive and leave the timing to Tween, while
 * number counting, the tip pop and delayed switching have bodies of their own. Elements are looked
 * up again after each wait because they may be destroyed between frames. The showing_ flag is the
 * only state shared between sequences, and it admits one tip pop at a time.
 */
#include "game/ui/UIAnimation.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/LoadContext.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

template <typename V>
V Lerp(const V& from, const V& to, float f) {
  // The last step writes the target itself, not a value rounded near it.
  return f >= 1.f ? to : from + (to - from) * f;
}

// The decimal form of a number truncated toward zero.
std::string WholeNumber(float v) {
  // The cast drops the fraction and the sign of a negative zero: 12.9 gives "12" and -0.5 gives
  // "0", not "-0".
  return fmt::format("{}", static_cast<long long>(std::trunc(v)));
}

// One tween step: writes the eased value into the target while it lives, and tells the tween
// to stop once it is gone. With `show`, an inactive target is switched on before the write.
template <typename T, typename Write>
auto WriteWhileAlive(engine::Ref<T> target, bool show, Write write) {
  // The closure owns its Ref and a copy of the writer, so it stays valid after the function that
  // built it has returned.
  return [target, show, write](float f) {
    T* o = target.get();
    if (!o) return false;
    // Checked on every step, so an element that something else hides in the middle of a tween is
    // switched on again at the next step.
    if (show && !o->sceneObject().activeSelf()) o->sceneObject().SetActive(true);
    write(*o, f);
    return true;
  };
}

}  // namespace

void UIAnimation::Awake() {
  // The last component to awake takes over Instance.
  Instance = engine::Ref<UIAnimation>(this);
}

void UIAnimation::OnDisable() {
  // Deactivation stops the tip pop with everything else; let the next one run.
  showing_ = false;
}

void UIAnimation::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  anic.Read(settings, "anic", ctx);
  ctx.Read(settings, "tipTime", tipTime);
}

// The closures are taken by value so that they live in the coroutine's frame; references to the
// caller's locals would dangle after the first wait.
engine::Sequence UIAnimation::Tween(float waitTime, float t, std::function<bool(float)> write,
                                    std::function<void()> end) {
  co_await engine::Wait(waitTime);
  float timer = 0.f;
  // A time of zero skips the loop, which also keeps timer / t from dividing by zero.
  while (timer < t) {
    co_await engine::NextFrame();
    timer += world().time().deltaTime();
    // The fraction is capped because the last frame usually overshoots: with t 0.5 and frames of
    // 0.2 s the steps are 0.4, 0.8 and 1, not 1.2. Leaving here also skips end().
    if (!write(std::min(timer / t, 1.f))) co_return;
  }
  if (end) end();
}

engine::Sequence UIAnimation::TransPos(engine::Ref<engine::RectTransform> rct, glm::vec3 from,
                                       glm::vec3 to, float t, float waitTime) {
  // Not a coroutine itself: it only builds the write step and returns Tween's sequence. An
  // inactive element is moved but stays inactive.
  auto write = WriteWhileAlive(rct, false, [from, to](engine::RectTransform& r, float f) {
    r.SetLocalPosition(Lerp(from, to, f));
  });
  return Tween(waitTime, t, std::move(write), nullptr);
}

engine::Sequence UIAnimation::TransPos(engine::Ref<engine::RectTransform> rct, glm::vec3 from,
                                       glm::vec3 to, float t, float waitTime, bool hide) {
  auto write = WriteWhileAlive(rct, true, [from, to](engine::RectTransform& r, float f) {
    r.SetLocalPosition(Lerp(from, to, f));
  });
  // Looks the element up again rather than relying on the last write, since with a zero time no
  // write has checked it.
  auto end = [rct, hide] {
    if (auto* r = rct.get(); r && hide) r->sceneObject().SetActive(false);
  };
  return Tween(waitTime, t, std::move(write), std::move(end));
}

engine::Sequence UIAnimation::TransScale(engine::Ref<engine::RectTransform> rct, glm::vec3 from,
                                         glm::vec3 to, float t, float waitTime) {
  auto write = WriteWhileAlive(rct, false, [from, to](engine::RectTransform& r, float f) {
    r.SetLocalScale(Lerp(from, to, f));
  });
  return Tween(waitTime, t, std::move(write), nullptr);
}

engine::Sequence UIAnimation::TransRotate(engine::Ref<engine::Transform> tran, glm::vec3 from,
                                          glm::vec3 to, float t, float waitTime) {
  // No shortest way round is taken: from 350 to 10 degrees the angle runs down through 180 at half
  // time, a turn of 340 degrees. To go 20 degrees forward, pass 370 as the target.
  auto write = WriteWhileAlive(tran, false, [from, to](engine::Transform& r, float f) {
    r.SetLocalEulerAngles(Lerp(from, to, f));
  });
  return Tween(waitTime, t, std::move(write), nullptr);
}

engine::Sequence UIAnimation::TransColor(engine::Ref<engine::Image> img, glm::vec4 from,
                                         glm::vec4 to, float t, float waitTime) {
  // An inactive image is switched on at the first step, so it stays hidden during the delay.
  auto write = WriteWhileAlive(
      img, true, [from, to](engine::Image& i, float f) { i.SetColor(Lerp(from, to, f)); });
  return Tween(waitTime, t, std::move(write), nullptr);
}

engine::Sequence UIAnimation::TransSize(engine::Ref<engine::Text> txt, float from, float to,
                                        float t, float waitTime, bool hide) {
  auto write = WriteWhileAlive(txt, false, [from, to](engine::Text& label, float f) {
    // Font sizes are whole numbers, so the size moves in jumps: from 20 to 31, half time gives
    // 25.5 and the label gets 25.
    label.SetFontSize(static_cast<int>(std::trunc(Lerp(from, to, f))));
  });
  auto end = [txt, hide] {
    if (auto* label = txt.get(); label && hide) label->sceneObject().SetActive(false);
  };
  return Tween(waitTime, t, std::move(write), std::move(end));
}

engine::Sequence UIAnimation::TransNum(engine::Ref<engine::Text> txt, float from, float to, float t,
                                       float waitTime) {
  // Unlike Tween, a zero delay awaits nothing here, so a fall to a lower number is written without
  // giving up a frame first.
  if (waitTime != 0.f) co_await engine::Wait(waitTime);
  if (from > to) {
    // The label must not keep a number above the new value (a wallet that went down): show
    // the new value at once; only rises are counted.
    if (auto* label = txt.get()) label->SetText(WholeNumber(to));
    co_return;
  }
  float timer = 0.f;
  // Stays false when the loop never ran, which tells the last lines that the target is still to be
  // written.
  bool wroteTarget = false;
  while (timer < t && from < to) {
    co_await engine::NextFrame();
    timer += world().time().deltaTime();
    auto* label = txt.get();
    if (!label) co_return;
    const float f = std::min(timer / t, 1.f);
    // Counting from 10 to 20, the fraction 0.55 gives 15.5 and shows "15"; the target appears only
    // on the last step.
    label->SetText(WholeNumber(Lerp(from, to, f)));
    wroteTarget = f >= 1.f;
  }
  // A zero duration still lands on the new value.
  if (!wroteTarget && from < to)
    if (auto* label = txt.get()) label->SetText(WholeNumber(to));
}

engine::Sequence UIAnimation::ShowOrHideObj(engine::Ref<engine::SceneObject> go, float waittime,
                                            bool show) {
  co_await engine::Wait(waittime);
  if (auto* o = go.get()) o->SetActive(show);
}

engine::Sequence UIAnimation::Ani(engine::Ref<engine::RectTransform> rct) {
  // TipViewAni refuses another pop until this is lowered, at the end below or in OnDisable.
  showing_ = true;
  // The current frame already counts: with tipTime 0.5 and frames of 0.1 s the first scale is
  // taken at 0.2 / 0.5 = 0.4 of the curve.
  float timer = world().time().deltaTime();
  while (timer < tipTime) {
    co_await engine::NextFrame();
    timer += world().time().deltaTime();
    auto* r = rct.get();
    // Breaks instead of returning, so that showing_ is still lowered; otherwise a destroyed tip
    // would block later ones.
    if (!r) break;
    // The fraction is not capped: with tipTime 0.5 and frames of 0.2 s the curve is asked at 0.8
    // and then at 1.2.
    const float c = anic.Evaluate(timer / tipTime);
    r->SetLocalScale({c, c, 0.f});
  }
  if (auto* r = rct.get()) r->sceneObject().SetActive(false);
  showing_ = false;
}

void UIAnimation::TransfromPosition(engine::RectTransform* rct, glm::vec3 from, glm::vec3 to,
                                    float time, float waitTime) {
  StartSequence("TransPos", TransPos(rct, from, to, time, waitTime));
}

void UIAnimation::TransfromPosition(engine::RectTransform* rct, glm::vec3 from, glm::vec3 to,
                                    float time, float waitTime, bool hide) {
  StartSequence("TransPos", TransPos(rct, from, to, time, waitTime, hide));
}

void UIAnimation::TransfromScale(engine::RectTransform* rct, glm::vec3 from, glm::vec3 to,
                                 float time, float waitTime) {
  StartSequence("TransScale", TransScale(rct, from, to, time, waitTime));
}

void UIAnimation::TransfromRatote(engine::Transform* tran, glm::vec3 from, glm::vec3 to, float time,
                                  float waitTime) {
  // The sequence writes nothing until the first frame after the delay, so without this the old
  // angles would show while it waits.
  if (tran) tran->SetLocalEulerAngles(from);
  StartSequence("TransRotate", TransRotate(tran, from, to, time, waitTime));
}

void UIAnimation::TransfromColor(engine::Image* img, glm::vec4 from, glm::vec4 to, float time,
                                 float waitTime) {
  StartSequence("TransColor", TransColor(img, from, to, time, waitTime));
}

void UIAnimation::TransFontSize(engine::Text* txt, float from, float to, float time, bool hide) {
  // There is no delay parameter, but the zero wait still goes through Tween.
  StartSequence("TransSize", TransSize(txt, from, to, time, 0.f, hide));
}

void UIAnimation::TransFontNum(engine::Text* txt, float from, float to, float time,
                               float waitTime) {
  if (from == to) return;
  StartSequence("TransNum", TransNum(txt, from, to, time, waitTime));
}

void UIAnimation::ShowOrHideObject(engine::SceneObject* go, float time, bool show) {
  StartSequence("ShowOrHideObj", ShowOrHideObj(go, time, show));
}

void UIAnimation::TipViewAni(engine::RectTransform* rct) {
  // A request during a running pop is dropped, not queued, even if it is for another element.
  if (showing_) return;
  StartSequence("Ani", Ani(rct));
}

}  // namespace game
