/*
 * Freezes a running race behind a pause page or a nitro offer page and lets it go again after a
 * countdown. ShowPanel and ShowGetNos both go through Freeze, which stops the game and silences
 * the scene; Resume starts the count, Update runs it down in real time, and Unfreeze undoes the
 * freeze. Two fields carry the state: paused_ holds from Freeze to Unfreeze, and countLeft_ is
 * above zero while the figures count. The menu and restart buttons leave the scene instead,
 * guarded by leaving_.
 */
#include "game/screens/PauseView.h"

#include <glm/glm.hpp>

#include <cstdio>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ServiceOr.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/Map.h"
#include "game/data/MapManager.h"
#include "game/data/PlayerManager.h"
#include "game/screens/GoodMono.h"
#include "game/screens/JieTu.h"
#include "game/screens/LoadImg.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/ScreenshotFile.h"
#include "game/screens/SetView.h"
#include "game/shell/AdGetType.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameMgr.h"
#include "game/shell/RaceView.h"
#include "game/shell/ServiceSettings.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"
#include "game/ui/MessageWindow.h"

namespace game {

namespace {

constexpr const char* kMessages = "RaceMessages";
constexpr const char* kSettings = "SetView";

void SetLabel(engine::SceneObject& root, const char* name, const std::string& s) {
  if (auto* o = root.FindDescendant(name))
    if (auto* t = o->GetComponent<engine::Text>()) t->SetText(s);
}

}  // namespace

void PauseView::Awake() {
  PanelBase<PauseView>::Awake();
  imgPause = engine::Ref<engine::SceneObject>(RequireObject("imgPause"));
  imgNos = engine::Ref<engine::SceneObject>(RequireObject("imgNos"));
  count_ = engine::Ref<engine::SceneObject>(RequireObject("Count"));
  char name[16];
  for (int i = 0; i < 3; ++i) {
    std::snprintf(name, sizeof name, "%d", i + 1);
    // Slot i holds the figure named i + 1, so figures_[2] is the "3"; Update counts on this
    // offset.
    if (auto* c = count_.get()) figures_[std::size_t(i)] = engine::Ref(c->FindChild(name));
    std::snprintf(name, sizeof name, "btnNos%d", i + 1);
    if (auto* o = RequireObject(name))
      btnNos_[std::size_t(i)] = engine::Ref(o->GetComponent<GoodMono>());
  }
  engine::Ref<PauseView> self(this);
  // The handlers hold a Ref to the page, so one that runs after the page has gone does nothing.
  auto on = [self](void (PauseView::*f)()) {
    return RegisterNull([self, f] {
      if (auto* v = self.get()) (v->*f)();
    });
  };
  RegisterBtn(Require<engine::Button>("btnResume"), on(&PauseView::OnBtnResumeClick));
  RegisterBtn(Require<engine::Button>("btnNosResume"), on(&PauseView::OnBtnResumeClick));
  // One handler serves two buttons; the bool given at registration tells menu (true) from restart
  // (false).
  auto load = RegisterBool([self](bool menu) {
    if (auto* v = self.get()) v->OnBtnLoadScen(menu);
  });
  RegisterBtn(Require<engine::Button>("btnMenu"), load, true);
  RegisterBtn(Require<engine::Button>("btnRestart"), load, false);
  RegisterBtn(Require<engine::Button>("btnSet"), on(&PauseView::OnBtnShwoSetClick));
  RegisterBtn(Require<engine::Button>("btnGetFreeNos"), on(&PauseView::OnBtnGetFreeNosClick));
  RegisterBtn(Require<engine::Button>("btnGetFreeCoins"), on(&PauseView::OnBtnGetFreeCoinsClick));
  // An optional second free-nitro button authored on the pause page.
  if (auto* o = sceneObject().FindDescendant("btnGetFreeNosP"))
    RegisterBtn(o->GetComponent<engine::Button>(), on(&PauseView::OnBtnGetFreeNosClick));
  // Nitro bought or won on the frozen race shows on the HUD's bottle count at once.
  if (auto* pm = PlayerManager::Instance) {
    engine::World* w = &world();
    // Captures the world and not the page. ServiceOr supplies a null view when the scene has no
    // race view, so a change of the count is harmless there.
    nosChanged_ = pm->countersChanged.Connect([w](PlayerManager::Counter c, int value) {
      if (c == PlayerManager::Counter::Nos)
        engine::ServiceOr<RaceView, NullRaceView>(*w).SetNosText("X" + std::to_string(value));
    });
  }
  Hide();
  world().Provide<RacePause>(this);
  world().Provide<PhotoMode>(this);
  // Toasts need a message window; the race scenes bring none of their own.
  if (!MessageWindow::Instance.get() && world().templates().Get(kMessages))
    world().Instantiate(kMessages);
}

void PauseView::Start() {
  Init();
}

void PauseView::OnDestroy() {
  // Each service is withdrawn only if it is still this page, so a page registered later is not
  // knocked out.
  if (world().Service<RacePause>() == this) world().Provide<RacePause>(nullptr);
  if (world().Service<PhotoMode>() == this) world().Provide<PhotoMode>(nullptr);
}

// Pairs the three buttons with the entries of kNosGoods by index. A button whose good turns out
// invalid is hidden, so the player cannot press an offer that has nothing behind it.
void PauseView::Init() {
  for (std::size_t i = 0; i < btnNos_.size(); ++i) {
    auto* good = btnNos_[i].get();
    if (!good) continue;
    good->Init(kNosGoods[i]);
    if (!good->valid()) {
      good->sceneObject().SetActive(false);
      continue;
    }
    // A fixed button shows nothing by itself: the amount and the store price.
    const GoodInfo& g = good->info();
    SetLabel(good->sceneObject(), "txtInfoGet", "x" + std::to_string(g.nosnum));
    SetLabel(good->sceneObject(), "money", g.money);
  }
}

// The common way into a pause. It returns false and changes nothing when no race has started or
// the photo mode is open in this world; callers set up their own page only after true.
bool PauseView::Freeze() {
  auto* mgr = GameMgr::Instance;
  if (!mgr || !mgr->gameControll || !mgr->gameControll->start) {
    engine::Log::Info("pause: no race runs");
    return false;
  }
  // The photo mode holds the race frozen already; its Continue lets it run on.
  if (auto* photo = JieTu::Instance.get(); photo && &photo->world() == &world()) return false;
  paused_ = true;
  // Clears any rest of a countdown, since a value above zero would make Update run toward
  // Unfreeze.
  countLeft_ = 0.f;
  Show();
  if (auto* c = count_.get()) c->SetActive(false);
  mgr->GamePause(false);  // time scale 0, race buttons and HUD hidden
  HushScene();
  return true;
}

void PauseView::HushScene() {
  // Only the race scene's own objects: the music and the interface channels sit on the
  // persistent game object and keep playing.
  std::vector<engine::AudioSource*> sources;
  engine::Scene& scene = world().activeScene();
  for (std::size_t i = 0; i < scene.rootCount(); ++i)
    scene.root(i).GetComponentsInChildren(sources);
  for (engine::AudioSource* a : sources) {
    // Sources that were already off are not recorded, so WakeScene does not switch on something
    // that was silent before the pause.
    if (!a->enabled()) continue;
    a->SetEnabled(false);
    hushed_.emplace_back(a);
  }
}

// Turns back on exactly what HushScene recorded. A source destroyed during the pause gives a null
// reference and is skipped, and the list is emptied so that the next freeze starts afresh.
void PauseView::WakeScene() {
  for (auto& ref : hushed_)
    if (engine::AudioSource* a = ref.get()) {
      a->SetEnabled(true);
      // A looping source (an engine's note) plays on; a one-shot cut by the freeze stays cut.
      if (a->loop() && a->isActiveAndEnabled() && !a->isPlaying()) a->Play();
    }
  hushed_.clear();
}

void PauseView::ShowPanel() {
  // The order matters: while paused_ is set Freeze is not called again, which would reset a
  // countdown under way.
  if (paused_ || !Freeze()) return;
  if (auto* p = imgPause.get()) p->SetActive(true);
  if (auto* n = imgNos.get()) n->SetActive(false);
  Sound(MusicName::click);
  engine::Log::Info("pause: the race is frozen");
}

void PauseView::ShowGetNos() {
  if (paused_ || !Freeze()) return;
  if (auto* p = imgPause.get()) p->SetActive(false);
  if (auto* n = imgNos.get()) n->SetActive(true);
  Sound(MusicName::wrong);
  engine::Log::Info("pause: out of nitro, the nitro offers are open");
}

// True while the freeze was opened for nitro. The paused_ test is needed because activeSelf tells
// of imgNos alone, not of whether a pause is on.
bool PauseView::nosPage() const {
  auto* n = imgNos.get();
  return paused_ && n && n->activeSelf();
}

void PauseView::OnBtnResumeClick() {
  // A press during the countdown is ignored; otherwise it would start the count over.
  if (!paused_ || countLeft_ > 0.f) return;
  Sound(MusicName::click);
  GameManager::DestroyBannerAd();
  if (auto* p = imgPause.get()) p->SetActive(false);
  if (auto* n = imgNos.get()) n->SetActive(false);
  // A settings page opened over the pause is closed first, or it would stay over the countdown.
  // One from another world is left alone.
  if (auto* s = SetView::Instance.get(); s && &s->world() == &world() && s->isShown())
    s->OnBtnCloseClick();
  if (auto* c = count_.get()) c->SetActive(true);
  // Three steps, one for each figure. The race stays frozen until Update has used them up.
  countLeft_ = 3.f * kCountStep;
}

void PauseView::Update() {
  auto* input = world().Service<engine::Input>();
  // The key and the pad button work only while paused with no count running. The handler sets
  // countLeft_, so the test below passes and the count begins in this same frame.
  if (paused_ && countLeft_ <= 0.f && input &&
      (input->GetKeyDown("p") || input->GetPadButtonDown(engine::PadButton::Start)))
    OnBtnResumeClick();
  if (countLeft_ <= 0.f) return;
  // Real time: the race stays frozen while the figures count down.
  countLeft_ -= world().time().unscaledDeltaTime();
  // With 2.4 steps left figure is 2, which shows the "3", and 0.4 of a step remains, for a scale
  // of 1.24. Each figure shrinks from 1.6 toward 1 during its step. At zero or below, -1 matches
  // no slot and hides all three.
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

// Clears the state and wakes the sounds before the game is set running, so the race does not
// resume under a page that still counts as paused.
void PauseView::Unfreeze() {
  countLeft_ = 0.f;
  paused_ = false;
  Hide();
  WakeScene();
  if (auto* mgr = GameMgr::Instance) mgr->GamePause(true);
  engine::Log::Info("pause: the race runs on");
}

// Leaves the race for the garage or starts it over. A second press is ignored while leaving_ is
// set; a failed load clears it so the buttons answer again.
void PauseView::OnBtnLoadScen(bool menu) {
  if (leaving_) return;
  leaving_ = true;
  Sound(MusicName::click);
  GameManager::DestroyBannerAd();
  GameManager::GaPageEnd("Gameing");
  GameManager::GaPageBegin("Cars");
  if (auto* s = SetView::Instance.get(); s && &s->world() == &world() && s->isShown())
    s->CloseApply();
  std::string scene = menu ? "Garage" : world().activeSceneName();
  if (menu) GameMgr::bp = BackPanel::Normal;
  // Restart goes through the loading card when this is the current map's race; the race
  // stays frozen under it and the card starts the new one at normal speed.
  const Map* map = MapManager::Instance ? MapManager::Instance->currentMap : nullptr;
  // Returns early only if the loading card really opened; in any other case the plain load below
  // takes over.
  if (!menu && map && std::to_string(map->sceneId) == scene && LoadImg::Open(world())) return;
  // The freeze left time at a standstill, so it is put back to normal before the next scene loads.
  world().time().SetTimeScale(1.f);
  if (!world().LoadScene(scene)) {
    leaving_ = false;
    engine::Log::Error("pause: the scene \"{}\" cannot be loaded", scene);
  }
}

void PauseView::OnBtnGetFreeNosClick() {
  Sound(MusicName::click);
  GameManager::ShowRewardedAd(AdGetType::Nos);
}

void PauseView::OnBtnGetFreeCoinsClick() {
  Sound(MusicName::click);
  GameManager::GetFreeCoint();
}

void PauseView::OnBtnShwoSetClick() {
  // The settings page is made from its template on first use and reused afterwards. An instance
  // from another world does not count, and a missing template or component ends in the warning.
  auto* view = SetView::Instance.get();
  if (!view || &view->world() != &world()) {
    engine::SceneObject* o =
        world().templates().Get(kSettings) ? world().Instantiate(kSettings) : nullptr;
    view = o ? o->GetComponent<SetView>() : nullptr;
  }
  if (!view) {
    engine::Log::Warn("pause: there is no settings page");
    return;
  }
  view->ShowSeting();
}

void PauseView::OnBtnOpenGame(int i) {
  const auto& packages = ServiceSettings::Current().promotedPackages;
  // Game 1 maps to package 2 and game 2 to package 1; any other number gives the largest size_t
  // and is dropped on the next line. The list may be shorter than that, hence the size check.
  const std::size_t index = i == 1 ? 2 : i == 2 ? 1 : std::size_t(-1);  // C, B
  if (index == std::size_t(-1)) return;
  if (index < packages.size())
    GameManager::OpenDownload(packages[index]);
  else
    engine::Log::Info("pause: promoted game {} has no package id", i == 1 ? "C" : "B");
}

void PauseView::OpenPhotoMode() {
  // Pause and photo mode exclude each other: this refuses during a pause, and Freeze refuses while
  // the photo mode is open.
  if (paused_) return;
  JieTu::Open(world());
}

void PauseView::SaveScreenshot() {
  // The callback captures nothing, so it does not depend on this page still being there when the
  // save ends. A failed save gives neither sound nor toast here.
  ScreenshotFile::Save(world(), [](bool ok, const std::string& shown) {
    if (!ok) return;
    Sound(MusicName::confirm);
    MessageWindow::Toast(ScreenshotFile::SavedText(shown));
  });
}

}  // namespace game
