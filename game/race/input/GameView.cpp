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
#include "game/race/input/RacePause.h"
#include "game/shell/GameMgr.h"
#include "vehicle/camera/VPC_Camera.h"

namespace game {

namespace {

constexpr const char* kButtons[] = {"btnLeft", "btnRight", "btnGas", "btnBrake", "btnDrift"};
constexpr const char* kKeys[] = {"left", "right", "up", "down", "space"};

GameControll* Race() {
  auto* mgr = GameMgr::Instance;
  return mgr ? dynamic_cast<GameControll*>(mgr->gameControll.get()) : nullptr;
}

}  // namespace

void GameView::Awake() {
  PanelBase<GameView>::Awake();
  engine::Ref<GameView> self(this);
  for (int h = 0; h < kHolds; ++h) {
    engine::SceneObject* o = RequireObject(kButtons[h]);
    if (!o) continue;
    auto& l = engine::PointerListener::Get(*o);
    l.onDown = [self, h](engine::SceneObject&) {
      if (auto* v = self.get()) v->Press(Hold(h), true);
    };
    l.onUp = [self, h](engine::SceneObject&) {
      if (auto* v = self.get()) v->Press(Hold(h), false);
    };
  }
  auto tap = [this, self](const char* name, void (GameView::*f)()) {
    RegisterBtn(Require<engine::Button>(name), RegisterNull([self, f] {
                  if (auto* v = self.get()) (v->*f)();
                }));
  };
  tap("btnNitro", &GameView::OnNitro);
  tap("btnPause", &GameView::OnPause);
  tap("btnCamera", &GameView::NextCameraView);
  world().Provide<RaceView>(this);
}

void GameView::OnDestroy() {
  for (int h = 0; h < kHolds; ++h)
    if (held_[std::size_t(h)]) Press(Hold(h), false);
  if (world().Service<RaceView>() == this) world().Provide<RaceView>(nullptr);
}

void GameView::Press(Hold h, bool down) {
  if (held_[std::size_t(h)] == down) return;
  held_[std::size_t(h)] = down;
  if (auto* input = world().Service<engine::Input>()) input->SetKey(kKeys[h], down);
}

void GameView::Update() {
  auto* input = world().Service<engine::Input>();
  if (!input) return;
  if (input->GetKeyDown("p") || input->GetPadButtonDown(engine::PadButton::Start)) OnPause();
  if (input->GetKeyDown("n") || input->GetPadButtonDown(engine::PadButton::Y)) OnNitro();
}

void GameView::OnNitro() {
  auto* race = Race();
  if (race && race->start)
    race->UseFullInGame();
  else
    engine::Log::Info("race buttons: no race runs to use nitro in");
}

void GameView::OnPause() {
  auto& pause = engine::ServiceOr<RacePause, NullRacePause>(world());
  if (!pause.paused()) pause.ShowPanel();
}

void GameView::ShowRacePanels(bool shown) {
  // Let go of every held button first, so a pause never leaves the gas on.
  if (!shown)
    for (int h = 0; h < kHolds; ++h) Press(Hold(h), false);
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

void GameView::SwitchControlScheme(int scheme) {
  engine::Log::Info("race buttons: control scheme {}", scheme);
}

void GameView::SetNosText(const std::string& text) {
  if (auto* hud = GameInfoView::Instance.get()) hud->SetNosText(text);
}

}  // namespace game
