#include "game/screens/GuideView.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ServiceOr.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerManager.h"
#include "game/data/SetManager.h"
#include "game/race/GameControll.h"
#include "game/race/input/GameView.h"
#include "game/race/input/InputSystem.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/UIStart.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameMgr.h"
#include "game/shell/RaceView.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"

namespace game {

namespace {

constexpr const char* kGuideScene = "Guide";
constexpr float kSteerDeadZone = 0.05f;
constexpr float kHoldToLearn = 0.5f;  // seconds of real time a tilt lesson needs
constexpr float kHandAbove = 100.f;   // a hand points down at its button from above
constexpr int kLessonFuel = 2;        // seconds of tank each nitro tap of the lesson burns
// Skip below the choice card, then below the first hint's box (from the top centre).
constexpr glm::vec2 kSkipUnderChoice{0.f, -640.f};
constexpr glm::vec2 kSkipUnderHint{250.f, -208.f};
constexpr const char* kSteerButtons[] = {"btnSteerLeft", "btnSteerRight"};

void Click() {
  Sound(MusicName::click);
}

}  // namespace

// What completes a lesson.
enum class GuideView::Learn {
  Steer,      // a steer past the dead zone
  SteerHeld,  // steering past the dead zone for kHoldToLearn of real time, in all
  Brake,      // the brake held
  DriftLeft,  // a left steer with the drift (or the brake) held
  DriftHeld,  // steering with the drift (or the brake) held for kHoldToLearn, in all
  Nitro,      // the nitro burning
};

// One lesson in one control scheme: its hint, the race buttons the right and the left hand
// point at (null: that hand hides), the buttons that go off as it shows and the ones that
// take a finger, and the input that completes it.
struct GuideView::Scheme {
  const char* hint;
  const char* rightHand;
  const char* leftHand;
  Buttons off;
  const char* on[2];
  Learn learn;
};

// A lesson: it freezes the clock and shows its scheme's part until its input comes; then
// the clock runs, the hint and hands hide, `after` opens (Steering: the steering buttons,
// the brakes stay off; All: every driving button), the log says what was learnt and the
// tutorial goes on to `next`, and to the sequence `then` that brings the next lesson. A
// nitro lesson fills the tank for one tap first.
struct GuideView::Lesson {
  Step step;
  Scheme tilt, arrows;
  bool fuel;
  const char* shown;   // log line as it shows (null: none)
  const char* learnt;  // log line once learnt (null: none)
  Buttons after;
  Step next;
  engine::Sequence (GuideView::*then)();  // the next lesson, later (null: none)
};

const GuideView::Lesson& GuideView::LessonOf(Step step) {
  using B = Buttons;
  using L = Learn;
  // In the order the tutorial gives them. Each scheme: hint, right hand, left hand, off, on,
  // what completes it.
  // clang-format off
  static const Lesson kLessons[] = {
      {Step::SteerLesson,
       {"Tilt device to control direction", nullptr, nullptr, B::None, {}, L::SteerHeld},
       {"Top to control direction", "btnSteerRight", "btnSteerLeft", B::None,
        {"btnSteerLeft", "btnSteerRight"}, L::Steer},
       false, nullptr, "tutorial: steering learnt", B::Steering, Step::Idle, nullptr},
      {Step::BrakeLesson,
       {"Tap to brake or reserver", "btnBrakeG", nullptr, B::SteerAndBrake, {"btnBrakeG"}, L::Brake},
       {"Tap to brake or reserver", "btnBrakeA1", nullptr, B::SteerAndBrake, {"btnBrakeA1"}, L::Brake},
       false, "tutorial: the brake lesson", "tutorial: braking learnt", B::Steering, Step::Idle,
       nullptr},
      {Step::DriftLesson,
       {"Tilt device and brake gently to complete drift", nullptr, "btnBrakeG", B::SteerAndBrake,
        {"btnBrakeG"}, L::DriftHeld},
       {"Hold steering wheel and brake gently to complete drift", "btnSteerLeft", "btnBrakeA2",
        B::SteerAndBrake, {"btnSteerLeft", "btnBrakeA2"}, L::DriftLeft},
       false, "tutorial: the drift lesson", "tutorial: drifting learnt", B::All, Step::Idle,
       &GuideView::NitroLessonLater},
      {Step::NitroFirst,
       {"Tap to use Nitro sprint", "btnFullG", nullptr, B::None, {"btnFullG"}, L::Nitro},
       {"Tap to use Nitro sprint", "btnFullA1", nullptr, B::Steering, {"btnFullA1"}, L::Nitro},
       true, "tutorial: the nitro lesson", nullptr, B::All, Step::NitroFirst,
       &GuideView::SecondNitroLater},
      {Step::NitroSecond,
       {"Tap again to use", "btnFullG", nullptr, B::None, {"btnFullG"}, L::Nitro},
       {"Tap again to use", "btnFullA1", nullptr, B::Steering, {"btnFullA1"}, L::Nitro},
       true, nullptr, "tutorial: nitro learnt; free driving to the finish", B::All, Step::Done,
       nullptr},
  };
  // clang-format on
  for (const auto& l : kLessons)
    if (l.step == step) return l;
  assert(false && "a step without a lesson");
  return kLessons[0];
}

void GuideView::Awake() {
  PanelBase<GuideView>::Awake();
  if (world().activeSceneName() != kGuideScene) {
    Disable();
    return;
  }
  btnG = engine::Ref<engine::Button>(Require<engine::Button>("btnG"));
  btnA = engine::Ref<engine::Button>(Require<engine::Button>("btnA"));
  btnSkip = engine::Ref<engine::Button>(Require<engine::Button>("btnSkip"));
  imgSelectControll = engine::Ref<engine::SceneObject>(RequireObject("imgSelectControll"));
  imgHandRight = engine::Ref<engine::SceneObject>(RequireObject("imgHandRight"));
  imgHandLeft = engine::Ref<engine::SceneObject>(RequireObject("imgHandLeft"));
  txtDes = engine::Ref<engine::Text>(Require<engine::Text>("txtDes"));
  if (auto* d = txtDes.get()) hintBox = engine::Ref<engine::SceneObject>(d->sceneObject().parent());
  engine::Ref<GuideView> self(this);
  auto on = [self](void (GuideView::*f)()) {
    return RegisterNull([self, f] {
      if (auto* v = self.get()) (v->*f)();
    });
  };
  RegisterBtn(btnG.get(), on(&GuideView::OnBtnGClick));
  RegisterBtn(btnA.get(), on(&GuideView::OnBtnAClick));
  RegisterBtn(btnSkip.get(), on(&GuideView::OnBtnSkipClick));
  SetActive(imgSelectControll, false);
  SetActive(imgHandRight, false);
  SetActive(imgHandLeft, false);
  SetActive(hintBox, false);
  SetActive(btnSkip, false);
  Hide();
  world().Provide<RaceGuide>(this);
}

void GuideView::OnDestroy() {
  if (frozen_) world().time().SetTimeScale(1.f);
  if (world().Service<RaceGuide>() == this) world().Provide<RaceGuide>(nullptr);
}

void GuideView::Disable() {
  // Outside the tutorial scene no part of the overlay is ever shown.
  if (auto* root = UIRoot.get()) world().Destroy(*root);
  SetEnabled(false);
}

// ---- common

void GuideView::Freeze(bool frozen) {
  frozen_ = frozen;
  world().time().SetTimeScale(frozen ? 0.f : 1.f);
  // A pause during a frozen lesson would hand the clock back early.
  SetBtn("btnPause", !frozen);
}

void GuideView::ShowMessage(const std::string& s) {
  if (auto* d = txtDes.get()) d->SetText(s);
  SetActive(hintBox, true);
}

bool GuideView::hintShown() const {
  auto* box = hintBox.get();
  return box && box->activeInHierarchy();
}

void GuideView::PlaceSkip(glm::vec2 at) {
  auto* b = btnSkip.get();
  if (!b) return;
  b->sceneObject().SetActive(true);
  if (auto* r = b->sceneObject().GetComponent<engine::RectTransform>()) r->SetAnchoredPosition(at);
}

void GuideView::HideMessage() {
  SetActive(hintBox, false);
  if (auto* b = btnSkip.get()) b->sceneObject().SetActive(false);
}

engine::SceneObject* GuideView::RaceButton(const char* name) const {
  auto* buttons = GameView::Instance.get();
  return buttons ? buttons->sceneObject().FindDescendant(name) : nullptr;
}

void GuideView::SetBtn(const char* name, bool enabled) {
  engine::SceneObject* o = RaceButton(name);
  if (!o) return;
  if (auto* b = o->GetComponent<engine::Button>()) b->SetInteractable(enabled);
  if (auto* i = o->GetComponent<engine::Image>()) {
    // A disabled button fades to a third of its authored opacity, and gets it back.
    auto it = std::find_if(authoredAlpha_.begin(), authoredAlpha_.end(),
                           [o](const auto& a) { return a.first == o; });
    if (it == authoredAlpha_.end()) it = authoredAlpha_.insert(it, {o, i->color().a});
    i->SetRaycastTarget(enabled);
    glm::vec4 c = i->color();
    c.a = enabled ? it->second : it->second / 3.f;
    i->SetColor(c);
  }
}

void GuideView::SetSteering(bool enabled) {
  for (const char* name : kSteerButtons) SetBtn(name, enabled);
}

void GuideView::ForbiddenBtn() {
  for (const char* name : {"btnBrakeA1", "btnBrakeA2", "btnBrakeG"}) SetBtn(name, false);
  SetSteering(false);
}

void GuideView::EnableAll() {
  for (const char* name : {"btnSteerLeft", "btnSteerRight", "btnBrakeA1", "btnBrakeA2", "btnBrakeG",
                           "btnFullA1", "btnFullA2", "btnFullG"})
    SetBtn(name, true);
}

void GuideView::SetHand(engine::Ref<engine::SceneObject>& hand, bool state,
                        engine::SceneObject* target) {
  auto* h = hand.get();
  if (!h) return;
  h->SetActive(state && target);
  if (!state || !target) return;
  auto* rect = h->GetComponent<engine::RectTransform>();
  auto* parent = h->parent() ? h->parent()->GetComponent<engine::RectTransform>() : nullptr;
  auto* at = target->GetComponent<engine::RectTransform>();
  glm::vec2 local{0.f};
  if (rect && parent && at && parent->ScreenToLocal(at->screenCenter(), local))
    rect->SetAnchoredPosition(local + glm::vec2(0.f, kHandAbove));
}

void GuideView::SetImgHandRight(bool state, engine::SceneObject* target) {
  SetHand(imgHandRight, state, target);
}

void GuideView::SetImgHandLeft(bool state, engine::SceneObject* target) {
  SetHand(imgHandLeft, state, target);
}

// ---- input, from the race buttons (through the driving input), the keys or a controller

float GuideView::Steer() const {
  auto* input = world().Service<engine::Input>();
  if (!input) return 0.f;
  float keys = input->GetAxis("Horizontal");
  if (auto* in = InputSystem::Instance.get(); in && (in->left || in->right))
    keys = in->left ? -1.f : 1.f;
  const float tilt = input->tilt();
  return std::fabs(tilt) > std::fabs(keys) ? tilt : keys;
}

bool GuideView::BrakeHeld() const {
  auto* input = world().Service<engine::Input>();
  auto* in = InputSystem::Instance.get();
  return (in && in->braking()) ||
         (input && (input->GetAxisRaw("Vertical") < -0.5f ||
                    input->GetPadAxis(engine::PadAxis::TriggerLeft) > 0.1f));
}

bool GuideView::DriftHeld() const {
  auto* input = world().Service<engine::Input>();
  auto* in = InputSystem::Instance.get();
  return (in && in->braking()) ||
         (input && (input->GetKey("space") || input->GetPadButton(engine::PadButton::A)));
}

void GuideView::Update() {
  // The race's start shows the race buttons after the choice has hidden them.
  if (step_ == Step::Choice)
    if (auto* buttons = GameView::Instance.get(); buttons && buttons->isShown())
      engine::ServiceOr<RaceView, NullRaceView>(world()).ShowRacePanels(false);
  if (lesson_ && Learnt(Current().learn)) EndLesson(lesson_->step);
}

// ---- step 1: the control choice

void GuideView::ShowSelectControll() {
  step_ = Step::Choice;
  engine::ServiceOr<RaceView, NullRaceView>(world()).ShowRacePanels(false);
  StartSequence("Choice", ChoiceAfterIntro());
}

engine::Sequence GuideView::ChoiceAfterIntro() {
  // The race intro fades out over the start on game time: the clock stops once it is gone,
  // or its black card would stay over the choice.
  co_await engine::WaitUntil([this] { return !world().FindObjectOfType<UIStart>(); });
  Show();
  SetActive(imgSelectControll, true);
  PlaceSkip(kSkipUnderChoice);
  Freeze(true);
  engine::Log::Info("tutorial: the control choice");
}

void GuideView::OnBtnGClick() {
  Choose(false);
}

void GuideView::OnBtnAClick() {
  Choose(true);
}

void GuideView::Choose(bool arrows) {
  if (step_ != Step::Choice) return;
  Click();
  arrows_ = arrows;
  // The scheme, stored and on the race buttons: 0 tilt, 1 arrows.
  if (auto* set = SetManager::Instance) set->SetControlType(arrows ? 1 : 0);
  auto& view = engine::ServiceOr<RaceView, NullRaceView>(world());
  view.SwitchControlScheme(arrows ? 1 : 0);
  SetActive(imgSelectControll, false);
  if (auto* b = btnSkip.get()) b->sceneObject().SetActive(false);
  step_ = Step::SteerLesson;
  view.ShowRacePanels(true);
  Freeze(false);
  ForbiddenBtn();
  engine::Log::Info("tutorial: {} chosen", arrows ? "arrows" : "tilt");
  StartSequence("Steer", SteerLessonLater());
}

void GuideView::OnBtnSkipClick() {
  Click();
  engine::Log::Info("tutorial: skipped");
  lesson_ = nullptr;
  step_ = Step::Done;
  if (auto* pm = PlayerManager::Instance) pm->SetGuideEd(true);
  GameManager::GaEvent("Guide", "Skip");
  Freeze(false);
  GameMgr::bp = BackPanel::Cars;
  world().LoadScene(kSkipScene);
}

// ---- the lessons

const GuideView::Scheme& GuideView::Current() const {
  return arrows_ ? lesson_->arrows : lesson_->tilt;
}

void GuideView::Off(Buttons buttons) {
  switch (buttons) {
    case Buttons::None:
      break;
    case Buttons::Steering:
      SetSteering(false);
      break;
    case Buttons::SteerAndBrake:
      ForbiddenBtn();
      break;
    case Buttons::All:
      ForbiddenBtn();
      for (const char* name : {"btnFullA1", "btnFullA2", "btnFullG"}) SetBtn(name, false);
      break;
  }
}

void GuideView::BeginLesson(Step step) {
  const Lesson& lesson = LessonOf(step);
  if (lesson.fuel) {
    // The lesson brings its own nitro: the tank holds what one tap burns.
    GameControll* race = GameControll::Current();
    if (!race || !race->start) return;
    if (!race->useFull) race->AddFull(kLessonFuel);
  }
  lesson_ = &lesson;
  step_ = step;
  t = 0.f;
  const Scheme& scheme = Current();
  Show();
  Freeze(true);
  Off(scheme.off);
  ShowMessage(scheme.hint);
  SetImgHandRight(scheme.rightHand != nullptr,
                  scheme.rightHand ? RaceButton(scheme.rightHand) : nullptr);
  SetImgHandLeft(scheme.leftHand != nullptr,
                 scheme.leftHand ? RaceButton(scheme.leftHand) : nullptr);
  for (const char* name : scheme.on)
    if (name) SetBtn(name, true);
  if (lesson.shown) engine::Log::Info("{}", lesson.shown);
}

bool GuideView::Learnt(Learn how) {
  const float steer = Steer();
  const bool steering = std::fabs(steer) > kSteerDeadZone;
  const float dt = world().time().unscaledDeltaTime();
  switch (how) {
    case Learn::Steer:
      return steering;
    case Learn::SteerHeld:
      if (steering) t += dt;
      return t > kHoldToLearn;
    case Learn::Brake:
      return BrakeHeld();
    case Learn::DriftLeft:
      return steer < -kSteerDeadZone && (DriftHeld() || BrakeHeld());
    case Learn::DriftHeld:
      if (steering && (DriftHeld() || BrakeHeld())) t += dt;
      return t > kHoldToLearn;
    case Learn::Nitro: {
      GameControll* race = GameControll::Current();
      return race && race->useFull;
    }
  }
  return false;
}

void GuideView::EndLesson(Step step) {
  if (!lesson_ || lesson_->step != step) return;
  const Lesson& lesson = *lesson_;
  lesson_ = nullptr;
  t = 0.f;
  Freeze(false);
  HideMessage();
  SetImgHandRight(false, nullptr);
  SetImgHandLeft(false, nullptr);
  if (lesson.after == Buttons::All) {
    EnableAll();
  } else {
    // The car steers from the arrows and keys too, whatever the scheme; the brakes wait.
    ForbiddenBtn();
    SetSteering(true);
  }
  if (lesson.learnt) engine::Log::Info("{}", lesson.learnt);
  step_ = lesson.next;
  if (step_ == Step::Done) Hide();
  if (lesson.then) StartSequence("Next", (this->*lesson.then)());
}

// ---- step 2: steering

engine::Sequence GuideView::SteerLessonLater() {
  co_await engine::Wait(2.0);
  // Skip stays on the first hint, under the hint box.
  PlaceSkip(kSkipUnderHint);
  BeginLesson(Step::SteerLesson);
}

void GuideView::OnBtnStreeClick() {
  EndLesson(Step::SteerLesson);
}

// ---- step 3: the brake, from the track's trigger

void GuideView::ShowHintForBtnBrake() {
  if (brakeLessonSeen_ || step_ == Step::Done) return;
  brakeLessonSeen_ = true;
  // A lesson still waiting for its input ends here: the new one takes the screen.
  StopSequence("Steer");
  BeginLesson(Step::BrakeLesson);
}

void GuideView::OnBtnBrakeClick() {
  EndLesson(Step::BrakeLesson);
}

// ---- step 4: the drift, from the track's trigger

void GuideView::ShowHintForDift() {
  if (driftLessonSeen_ || step_ == Step::Done) return;
  driftLessonSeen_ = true;
  StopSequence("Steer");
  BeginLesson(Step::DriftLesson);
}

void GuideView::HintOver() {
  EndLesson(Step::DriftLesson);
}

// ---- the nitro lesson, after the drift: two taps

engine::Sequence GuideView::NitroLessonLater() {
  co_await engine::Wait(2.5);
  ShowHintForBtnFull();
}

void GuideView::ShowHintForBtnFull() {
  if (step_ != Step::Done) BeginLesson(Step::NitroFirst);
}

void GuideView::OnFullClickOnce() {
  EndLesson(Step::NitroFirst);
}

engine::Sequence GuideView::SecondNitroLater() {
  co_await engine::WaitUntil([] {
    GameControll* r = GameControll::Current();
    return !r || !r->useFull;
  });
  co_await engine::Wait(0.8);
  BeginLesson(Step::NitroSecond);
}

void GuideView::OnFullClickTwice() {
  EndLesson(Step::NitroSecond);
}

}  // namespace game
