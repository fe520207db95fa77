#include "game/screens/PauseView.h"

#include <glm/glm.hpp>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/data/MapManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameMgr.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"

namespace game {

namespace {

void Sound(const char* name) {
  if (auto* s = SoundManager::Instance.get()) s->PlayAudio(name);
}

}  // namespace

void PauseView::Awake() {
  PanelBase<PauseView>::Awake();
  imgPause = engine::Ref<engine::SceneObject>(RequireObject("imgPause"));
  count_ = engine::Ref<engine::SceneObject>(RequireObject("Count"));
  char name[4];
  for (int i = 0; i < 3; ++i) {
    std::snprintf(name, sizeof name, "%d", i + 1);
    if (auto* c = count_.get()) figures_[std::size_t(i)] = engine::Ref(c->FindChild(name));
  }
  engine::Ref<PauseView> self(this);
  RegisterBtn(Require<engine::Button>("btnResume"), RegisterNull([self] {
                if (auto* v = self.get()) v->OnBtnResumeClick();
              }));
  auto load = RegisterBool([self](bool menu) {
    if (auto* v = self.get()) v->OnBtnLoadScen(menu);
  });
  RegisterBtn(Require<engine::Button>("btnMenu"), load, true);
  RegisterBtn(Require<engine::Button>("btnRestart"), load, false);
  Hide();
  world().Provide<RacePause>(this);
}

void PauseView::OnDestroy() {
  if (world().Service<RacePause>() == this) world().Provide<RacePause>(nullptr);
}

void PauseView::ShowPanel() {
  if (paused_) return;
  auto* mgr = GameMgr::Instance;
  if (!mgr || !mgr->gameControll || !mgr->gameControll->start) {
    engine::Log::Info("pause: no race runs");
    return;
  }
  paused_ = true;
  countLeft_ = 0.f;
  Show();
  if (auto* p = imgPause.get()) p->SetActive(true);
  if (auto* c = count_.get()) c->SetActive(false);
  mgr->GamePause(false);  // time scale 0, race buttons and HUD hidden
  Sound(MusicName::click);
  engine::Log::Info("pause: the race is frozen");
}

void PauseView::OnBtnResumeClick() {
  if (!paused_ || countLeft_ > 0.f) return;
  Sound(MusicName::click);
  if (auto* p = imgPause.get()) p->SetActive(false);
  if (auto* c = count_.get()) c->SetActive(true);
  countLeft_ = 3.f * kCountStep;
}

void PauseView::Update() {
  auto* input = world().Service<engine::Input>();
  if (paused_ && countLeft_ <= 0.f && input &&
      (input->GetKeyDown("p") || input->GetPadButtonDown(engine::PadButton::Start)))
    OnBtnResumeClick();
  if (countLeft_ <= 0.f) return;
  // Real time: the race stays frozen while the figures count down.
  countLeft_ -= world().time().unscaledDeltaTime();
  const int figure = countLeft_ > 0.f ? int(countLeft_ / kCountStep) : -1;  // 2, 1, 0
  const float within = countLeft_ - float(figure) * kCountStep;
  for (int i = 0; i < 3; ++i)
    if (auto* f = figures_[std::size_t(i)].get()) {
      f->SetActive(i == figure);
      const float s = 1.f + 0.6f * (within / kCountStep);
      f->transform().SetLocalScale(glm::vec3(s, s, 1.f));
    }
  if (countLeft_ <= 0.f) Unfreeze();
}

void PauseView::Unfreeze() {
  countLeft_ = 0.f;
  paused_ = false;
  Hide();
  if (auto* mgr = GameMgr::Instance) mgr->GamePause(true);
  engine::Log::Info("pause: the race runs on");
}

void PauseView::OnBtnLoadScen(bool menu) {
  if (leaving_) return;
  leaving_ = true;
  Sound(MusicName::click);
  world().time().SetTimeScale(1.f);
  std::string scene = menu ? "Garage" : world().activeSceneName();
  if (menu) GameMgr::bp = BackPanel::Normal;
  if (!world().LoadScene(scene)) {
    leaving_ = false;
    engine::Log::Error("pause: the scene \"{}\" cannot be loaded", scene);
  }
}

}  // namespace game
