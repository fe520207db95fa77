/*
 * Turns button, key and pad presses into race actions and serves them to the shell as the world's
 * RaceView. Awake wires the buttons and registers the view; OnDestroy withdraws it. Steering and
 * brake buttons set state in InputSystem, which applies it to the car in its own update, while the
 * other buttons act at once through the same On... methods that Update calls for the keys.
 */
#include "game/race/input/GameView.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ServiceOr.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerListener.h"
#include "game/race/GameControll.h"
#include "game/race/hud/GameInfoView.h"
#include "game/race/input/InputSystem.h"
#include "game/race/input/RacePause.h"
#include "game/shell/GameMgr.h"
#include "game/shell/PhotoMode.h"
#include "vehicle/camera/VPC_Camera.h"

namespace game {

namespace {

constexpr const char* kHeld[] = {"btnSteerLeft", "btnSteerRight", "btnBrakeA1", "btnBrakeA2",
                                 "btnBrakeG"};
constexpr const char* kNitro[] = {"btnFullA1", "btnFullA2", "btnFullG"};

// Null when there is no manager or when its current game control is of another type, so callers
// need one check.
GameControll* Race() {
  auto* mgr = GameMgr::Instance;
  return mgr ? dynamic_cast<GameControll*>(mgr->gameControll.get()) : nullptr;
}

bool Is(const engine::SceneObject& o, const char* name) {
  return o.name() == name;
}

}  // namespace

void GameView::Awake() {
  PanelBase<GameView>::Awake();
  keyP_ = engine::Input::KeyCode("p");
  keyN_ = engine::Input::KeyCode("n");
  keyC_ = engine::Input::KeyCode("c");
  keyTab_ = engine::Input::KeyCode("tab");
  // The callbacks hold this Ref rather than a bare pointer and test it on each event, because a
  // button may fire when the view is gone.
  engine::Ref<GameView> self(this);
  for (const char* name : kHeld) {
    engine::SceneObject* o = RequireObject(name);
    // A missing held button is skipped and the others still get wired.
    if (!o) continue;
    auto& l = engine::PointerListener::Get(*o);
    l.onDown = [self](engine::SceneObject& b) {
      if (auto* v = self.get()) v->Hold(b, true);
    };
    l.onUp = [self](engine::SceneObject& b) {
      if (auto* v = self.get()) v->Hold(b, false);
    };
  }
  // Binds a button to a member function; passing the method in lets the three nitro buttons share
  // one handler.
  auto tap = [this, self](const char* name, void (GameView::*f)()) {
    RegisterBtn(Require<engine::Button>(name), RegisterNull([self, f] {
                  if (auto* v = self.get()) (v->*f)();
                }));
  };
  for (const char* name : kNitro) tap(name, &GameView::OnNitro);
  tap("btnPause", &GameView::OnPause);
  tap("btnCamera", &GameView::OnCamera);
  tap("btnControll", &GameView::OnControll);
  tap("btnJieTu", &GameView::OnPhoto);
  tap("btnScreenshot", &GameView::OnScreenshot);
  world().Provide<RaceView>(this);
}

void GameView::InitInGameScene() {
  if (auto* in = Input()) in->ReleaseAll();
}

void GameView::OnDestroy() {
  // Withdraws the service only if it is still this view, so a successor that registered earlier in
  // the same world is not wiped out.
  if (world().Service<RaceView>() == this) world().Provide<RaceView>(nullptr);
}

InputSystem* GameView::Input() const {
  auto* in = InputSystem::Instance.get();
  // The instance is global, so one that belongs to another world is refused; callers must expect
  // null.
  return in && &in->world() == &world() ? in : nullptr;
}

void GameView::Hold(engine::SceneObject& b, bool down) {
  InputSystem* in = Input();
  if (!in) return;
  if (Is(b, "btnSteerLeft")) {
    // Just a flag: the steering itself builds up over time in InputSystem::Drive, and only in the
    // arrows scheme.
    in->left = down;
  } else if (Is(b, "btnSteerRight")) {
    in->right = down;
  } else if (Is(b, "btnBrakeA1") || Is(b, "btnBrakeA2") || Is(b, "btnBrakeG")) {
    // The three brake buttons share one source, kept apart from the keys, so letting go of a
    // button does not drop a brake still held on the keyboard.
    in->HoldBrake(InputSystem::ButtonBrake, down);
  }
}

void GameView::Update() {
  auto* input = world().Service<engine::Input>();
  // A view that is not shown ignores the keys and the pad, including pause.
  if (!input || !isShown()) return;
  if (input->GetKeyDown(keyP_) || input->GetPadButtonDown(engine::PadButton::Start)) OnPause();
  if (input->GetKeyDown(keyN_) || input->GetPadButtonDown(engine::PadButton::Y)) OnNitro();
  if (input->GetKeyDown(keyC_) || input->GetPadButtonDown(engine::PadButton::Back)) OnCamera();
  if (input->GetKeyDown(keyTab_)) OnControll();
  // F9 opens the photo mode, F12 saves a screenshot (the buttons call the same).
  static const int kF9 = engine::Input::KeyCode("f9"), kF12 = engine::Input::KeyCode("f12");
  if (input->GetKeyDown(kF9)) OnPhoto();
  if (input->GetKeyDown(kF12)) OnScreenshot();
}

void GameView::OnNitro() {
  auto* race = Race();
  // Nitro needs a race that has started; a press during the countdown just logs a line.
  if (race && race->start)
    race->UseFullInGame();
  else
    engine::Log::Info("race buttons: no race runs to use nitro in");
}

void GameView::OnPhoto() {
  engine::ServiceOr<PhotoMode, NullPhotoMode>(world()).OpenPhotoMode();
}

void GameView::OnScreenshot() {
  engine::ServiceOr<PhotoMode, NullPhotoMode>(world()).SaveScreenshot();
}

void GameView::OnPause() {
  auto& pause = engine::ServiceOr<RacePause, NullRacePause>(world());
  // Pressing pause again while paused does nothing here; this method never resumes the race.
  if (!pause.paused()) pause.ShowPanel();
}

void GameView::OnCamera() {
  // The manager, when there is one, takes the request; without it the camera is switched directly.
  // OnControll follows the same pattern.
  if (auto* mgr = GameMgr::Instance)
    mgr->SetCamera();
  else
    NextCameraView();
}

void GameView::OnControll() {
  if (auto* mgr = GameMgr::Instance)
    mgr->SetControll();
  else if (auto* in = Input())
    SwitchControlScheme(in->scheme() == InputSystem::Arrows ? InputSystem::Tilt
                                                            : InputSystem::Arrows);
}

void GameView::ShowRacePanels(bool shown) {
  // Let go of every held input first, so a pause never leaves a brake or a turn on.
  if (!shown)
    if (auto* in = Input()) in->ReleaseAll();
  if (shown)
    Show();
  else
    Hide();
  if (auto* hud = GameInfoView::Instance.get()) {
    if (shown)
      hud->Show();
    else
      hud->Hide();
  }
}

void GameView::NextCameraView() {
  if (auto* cam = vehicle::VPC_Camera::Instance.get()) cam->PlayerChangeCamera();
}

// Applies the scheme to the driving input directly, without going through the manager.
void GameView::SwitchControlScheme(int scheme) {
  if (auto* in = Input())
    in->SwitchController(scheme);
  else
    engine::Log::Info("race buttons: no driving input for control scheme {}", scheme);
}

void GameView::SetNosText(const std::string& text) {
  if (auto* hud = GameInfoView::Instance.get()) hud->SetNosText(text);
}

}  // namespace game
