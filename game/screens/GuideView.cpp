#include "game/screens/GuideView.h"

#include <algorithm>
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
// The scheme's brake (a steered brake at speed drifts) and nitro buttons.
const char* BrakeButton(bool arrows) {
  return arrows ? "btnBrakeA1" : "btnBrakeG";
}
const char* DriftButton(bool arrows) {
  return arrows ? "btnBrakeA2" : "btnBrakeG";
}
const char* NitroButton(bool arrows) {
  return arrows ? "btnFullA1" : "btnFullG";
}

void Click() {
  if (auto* s = SoundManager::Instance.get()) s->PlayAudio(MusicName::click);
}

}  // namespace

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
  if (guideAction) {
    auto action = guideAction;  // it may clear itself
    action();
  }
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
  guideAction = nullptr;
  step_ = Step::Done;
  if (auto* pm = PlayerManager::Instance) pm->SetGuideEd(true);
  GameManager::GaEvent("Guide", "Skip");
  Freeze(false);
  GameMgr::bp = BackPanel::Cars;
  world().LoadScene(kSkipScene);
}

// ---- step 2: steering

engine::Sequence GuideView::SteerLessonLater() {
  co_await engine::Wait(2.0);
  Freeze(true);
  t = 0.f;
  // Skip stays on the first hint, under the hint box.
  PlaceSkip(kSkipUnderHint);
  if (arrows_) {
    ShowMessage("Top to control direction");
    SetImgHandRight(true, RaceButton("btnSteerRight"));
    SetImgHandLeft(true, RaceButton("btnSteerLeft"));
    SetSteering(true);
    guideAction = [this] {
      if (std::fabs(Steer()) > kSteerDeadZone) OnBtnStreeClick();
    };
  } else {
    ShowMessage("Tilt device to control direction");
    guideAction = [this] { CheckInputSteer(); };
  }
}

void GuideView::CheckInputSteer() {
  if (std::fabs(Steer()) > kSteerDeadZone) t += world().time().unscaledDeltaTime();
  if (t <= kHoldToLearn) return;
  Freeze(false);
  HideMessage();
  guideAction = nullptr;
  t = 0.f;
  // The car steers from the arrows and keys too, whatever the scheme.
  SetSteering(true);
  step_ = Step::Idle;
  engine::Log::Info("tutorial: steering learnt");
}

void GuideView::OnBtnStreeClick() {
  guideAction = nullptr;
  ForbiddenBtn();
  Freeze(false);
  SetSteering(true);
  SetImgHandRight(false, nullptr);
  SetImgHandLeft(false, nullptr);
  HideMessage();
  step_ = Step::Idle;
  engine::Log::Info("tutorial: steering learnt");
}

// ---- step 3: the brake

void GuideView::ShowHintForBtnBrake() {
  if (brakeLessonSeen_ || step_ == Step::Done) return;
  brakeLessonSeen_ = true;
  // A lesson still waiting for its input ends here: the new one takes the screen.
  StopSequence("Steer");
  guideAction = nullptr;
  step_ = Step::BrakeLesson;
  Show();
  ForbiddenBtn();
  ShowMessage("Tap to brake or reserver");
  Freeze(true);
  SetImgHandLeft(false, nullptr);
  SetImgHandRight(true, RaceButton(BrakeButton(arrows_)));
  SetBtn(BrakeButton(arrows_), true);
  guideAction = [this] {
    if (BrakeHeld()) OnBtnBrakeClick();
  };
  engine::Log::Info("tutorial: the brake lesson");
}

void GuideView::OnBtnBrakeClick() {
  guideAction = nullptr;
  Freeze(false);
  HideMessage();
  SetImgHandRight(false, nullptr);
  SetImgHandLeft(false, nullptr);
  SetSteering(true);
  SetBtn(BrakeButton(arrows_), false);
  step_ = Step::Idle;
  engine::Log::Info("tutorial: braking learnt");
}

// ---- step 4: the drift

void GuideView::ShowHintForDift() {
  if (driftLessonSeen_ || step_ == Step::Done) return;
  driftLessonSeen_ = true;
  StopSequence("Steer");
  guideAction = nullptr;
  step_ = Step::DriftLesson;
  Show();
  Freeze(true);
  isSet = false;
  t = 0.f;
  ForbiddenBtn();
  if (arrows_) {
    ShowMessage("Hold steering wheel and brake gently to complete drift");
    SetBtn("btnSteerLeft", true);
    SetBtn(DriftButton(arrows_), true);
    SetImgHandRight(true, RaceButton("btnSteerLeft"));
    SetImgHandLeft(true, RaceButton(DriftButton(arrows_)));
    // Only the left turn with the drift (or the brake) completes it.
    guideAction = [this] {
      if (Steer() < -kSteerDeadZone && (DriftHeld() || BrakeHeld())) HintOver();
    };
  } else {
    ShowMessage("Tilt device and brake gently to complete drift");
    SetBtn(DriftButton(arrows_), true);
    SetImgHandRight(false, nullptr);
    SetImgHandLeft(true, RaceButton(DriftButton(arrows_)));
    guideAction = [this] { CheckInputSteerDift(); };
  }
  engine::Log::Info("tutorial: the drift lesson");
}

void GuideView::CheckInputSteerDift() {
  if (std::fabs(Steer()) <= kSteerDeadZone) return;
  isSet = true;
  if (DriftHeld() || BrakeHeld()) t += world().time().unscaledDeltaTime();
  if (t > kHoldToLearn) HintOver();
}

void GuideView::HintOver() {
  guideAction = nullptr;
  Freeze(false);
  HideMessage();
  SetImgHandRight(false, nullptr);
  SetImgHandLeft(false, nullptr);
  EnableAll();
  t = 0.f;
  step_ = Step::Idle;
  engine::Log::Info("tutorial: drifting learnt");
  StartSequence("Nitro", NitroLessonLater());
}

// ---- the nitro lesson, after the drift

engine::Sequence GuideView::NitroLessonLater() {
  co_await engine::Wait(2.5);
  ShowHintForBtnFull();
}

void GuideView::ShowHintForBtnFull() {
  GameControll* race = GameControll::Current();
  if (!race || !race->start || step_ == Step::Done) return;
  // The lesson brings its own nitro: the tank holds what one tap burns.
  if (!race->useFull) race->AddFull(kLessonFuel);
  step_ = Step::NitroFirst;
  Show();
  Freeze(true);
  ShowMessage("Tap to use Nitro sprint");
  if (arrows_) SetSteering(false);
  SetImgHandRight(true, RaceButton(NitroButton(arrows_)));
  SetBtn(NitroButton(arrows_), true);
  guideAction = [this] {
    if (GameControll* r = GameControll::Current(); r && r->useFull) OnFullClickOnce();
  };
  engine::Log::Info("tutorial: the nitro lesson");
}

void GuideView::OnFullClickOnce() {
  guideAction = nullptr;
  Freeze(false);
  HideMessage();
  SetImgHandRight(false, nullptr);
  SetImgHandLeft(false, nullptr);
  if (arrows_) SetSteering(true);
  StartSequence("Nitro", SecondNitroLater());
}

engine::Sequence GuideView::SecondNitroLater() {
  co_await engine::WaitUntil([] {
    GameControll* r = GameControll::Current();
    return !r || !r->useFull;
  });
  co_await engine::Wait(0.8);
  GameControll* race = GameControll::Current();
  if (!race || !race->start) co_return;
  race->AddFull(kLessonFuel);
  step_ = Step::NitroSecond;
  Freeze(true);
  ShowMessage("Tap again to use");
  if (arrows_) SetSteering(false);
  SetImgHandRight(true, RaceButton(NitroButton(arrows_)));
  guideAction = [this] {
    if (GameControll* r = GameControll::Current(); r && r->useFull) OnFullClickTwice();
  };
}

void GuideView::OnFullClickTwice() {
  guideAction = nullptr;
  Freeze(false);
  HideMessage();
  SetImgHandRight(false, nullptr);
  SetImgHandLeft(false, nullptr);
  // The lessons are over: every driving button to the finish.
  EnableAll();
  step_ = Step::Done;
  Hide();
  engine::Log::Info("tutorial: nitro learnt; free driving to the finish");
}

}  // namespace game
