/*
 * Runs the main menu and decides which front-end panel a scene start opens. Awake finds the
 * widgets, binds their clicks and provides the router as the FrontEndRoutes service; Start then
 * runs FirstFrame, which resets the run's config and calls ShowPanel. From there GameMgr::bp picks
 * the menu, the garage or map select. Play stays disabled from Awake until the delayed SetBtnPaly
 * enables it. The chosen language is kept in SetManager, and the flag and button colours are
 * redrawn from there.
 */
#include "game/screens/MenuView.h"

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ServiceOr.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/data/CarManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/SetManager.h"
#include "game/garage/CarsView.h"
#include "game/garage/FrontEndText.h"
#include "game/garage/MetaPanels.h"
#include "game/screens/MapView.h"
#include "game/screens/ScreenHelpers.h"
#include "game/services/HostCall.h"
#include "game/services/SdkGameServ.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameMgr.h"
#include "game/shell/NullTutorialLauncher.h"
#include "game/shell/ServiceSettings.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"
#include "game/text_audio/TextLuangerManager.h"
#include "game/ui/MessageWindow.h"
#include "platform/host/Host.h"

namespace game {

namespace {

// Shared by the rank and level buttons, which differ only in the event they report. With no
// service instance the click just leaves a log line.
void ShowRanking() {
  if (auto* s = SdkGameServ::instance.get())
    s->ShowRanking();
  else
    engine::Log::Info("menu: the leaderboard is not available");
}

// Indexed by the LanguageType value. A null slot has no button, so its entry in btnLanguages stays
// empty and the loops over that array have to test for it.
constexpr const char* kMenuLanguageButtons[kLanguageCount] = {
    "btnLgEnglish", nullptr,        "btnLgFrench", "btnLgSpainish", "btnLgPortuguese",
    "btnLgGerman",  "btnLgRussian", "btnLgArabic", "btnLgJapanese", "btnLgKorean"};

}  // namespace

void MenuView::Awake() {
  PanelBase<MenuView>::Awake();
  if (auto* go = world().Find("GameContext1"))
    gameccn = engine::Ref<GameContext>(go->GetComponent<GameContext>());
  TextLuangerManager::Clear();
  auto btn = [this](const char* n) {
    return engine::Ref<engine::Button>(Require<engine::Button>(n));
  };
  btnPlay = btn("btnPlay");
  btnMore = btn("btnMore");
  btnExit = btn("btnExit");
  btnRate = btn("btnRate");
  btnShare = btn("btnShare");
  btnRank = btn("btnRank");
  btnLevel = btn("btnLevel");
  btnGame1 = btn("btnGame1");
  btnGame2 = btn("btnGame2");
  btnOpenWeb = btn("btnOpenWeb");
  btnSelecteLanguage = btn("btnSelecteLanguage");
  for (int i = 0; i < kLanguageCount; ++i)
    if (kMenuLanguageButtons[i]) btnLanguages[std::size_t(i)] = btn(kMenuLanguageButtons[i]);
  imgCurrentLanguage = engine::Ref<engine::Image>(Require<engine::Image>("imgCurrentLanguage"));
  imgLanguages = engine::Ref<engine::SceneObject>(RequireObject("imgLanguages"));
  if (auto* l = imgLanguages.get()) l->SetActive(false);

  // The handlers hold a Ref instead of a bare this, so a click that arrives after the menu is
  // destroyed finds it empty and does nothing.
  engine::Ref<MenuView> self(this);
  auto on = [self](void (MenuView::*f)()) {
    return RegisterNull([self, f] {
      if (auto* v = self.get()) (v->*f)();
    });
  };
  RegisterBtn(btnMore.get(), on(&MenuView::OnBtnMoreClick));
  RegisterBtn(btnExit.get(), on(&MenuView::OnBtnExitClick));
  RegisterBtn(btnOpenWeb.get(), RegisterNull([self] {
                if (!self) return;
                Sound(MusicName::click);
                // Read on the click and not when the handler is bound, so the current setting
                // applies. An empty address, no host and a refused open all end in the same log
                // line.
                const std::string& url = ServiceSettings::Current().webUrl;
                auto* host = self->world().Service<platform::Host>();
                if (url.empty() || !host || !host->OpenUrl(url))
                  engine::Log::Info("menu: the web page '{}' cannot be opened here", url);
              }));
  // One handler serves both game buttons; the number given at registration, 1 or 2, is what
  // reaches OnBtnGameClick.
  auto game = RegisterNum([self](int n) {
    if (auto* v = self.get()) v->OnBtnGameClick(n);
  });
  RegisterBtn(btnGame1.get(), game, 1);
  RegisterBtn(btnGame2.get(), game, 2);
  RegisterBtn(btnSelecteLanguage.get(), on(&MenuView::OnBtnSelecteLanguageClick));
  RegisterBtn(btnPlay.get(), on(&MenuView::OnBtnPlayClick));
  // Play cannot be pressed until FirstFrame's SetBtnPaly(true) has run its delay.
  if (auto* b = btnPlay.get()) b->SetInteractable(false);
  for (int i = 0; i < kLanguageCount; ++i)
    if (btnLanguages[std::size_t(i)])
      RegisterBtn(btnLanguages[std::size_t(i)].get(),
                  RegisterButtonLanguage([self](LanguageType lt) {
                    if (auto* v = self.get()) v->ChangeLanguage(lt);
                  }),
                  LanguageType(i));
  RegisterBtn(btnRate.get(), RegisterNull([] {
                Sound(MusicName::click);
                GameManager::RateGame();
              }));
  RegisterBtn(btnShare.get(), RegisterNull([] {
                Sound(MusicName::click);
                GameManager::ShareOther();
              }));
  RegisterBtn(btnRank.get(), on(&MenuView::OnBtnRankClick));
  RegisterBtn(btnLevel.get(), on(&MenuView::OnBtnLevelClick));

  // The scene's message window is initialised by its host (MessageWindowHost) on creation.
  world().Provide<FrontEndRoutes>(&router_);

  if (auto* scaler = sceneObject().GetComponentInParent<engine::CanvasScaler>())
    if (auto* ui = world().GetSystem<engine::UiSystem>()) {
      // Screens narrower than 16:9 scale by width (0), the others by height (1): 1024 by 768 is
      // 1.33 and gives 0, 2400 by 1080 is 2.22 and gives 1. The test on s.y avoids a division by
      // zero and falls to 1.
      const glm::vec2 s = ui->screenSize();
      scaler->SetMatchWidthOrHeight(s.y > 0.f && s.x / s.y < 1.7777778f ? 0.f : 1.f);
    }
}

// The service points at a member of this object, so it must be withdrawn before the menu goes. The
// comparison leaves the service alone if something else has been provided in the meantime.
void MenuView::OnDestroy() {
  if (world().Service<FrontEndRoutes>() == &router_) world().Provide<FrontEndRoutes>(nullptr);
}

void MenuView::Start() {
  StartSequence("FirstFrame", FirstFrame());
}

// Has no wait inside, so the steps run in one go; co_return is what makes it a coroutine. The
// config is reset before ShowPanel, because that call may open map select straight away.
engine::Sequence MenuView::FirstFrame() {
  GameManager::GaPageBegin("Menu");
  if (auto* ctx = gameccn.get()) ctx->gameConfig.Reset();
  ShowPanel();
  SetBtnPaly(true);
  co_return;
}

// Opens exactly one of the panels for the BackPanel values listed, hiding the menu for all but
// Normal. bp is read here and not cleared, so a second call takes the same branch unless other
// code has changed it.
void MenuView::ShowPanel() {
  UpdateImgLanguage();
  // The time scale belongs to the world, so a value left by earlier code would still slow or stop
  // the front end.
  world().time().SetTimeScale(1.f);
  switch (GameMgr::bp) {
    case BackPanel::Normal:
      Show();
      // The current car stands behind the menu; the garage takes it over when it opens.
      if (auto* c = CarsView::Instance.get();
          c && CarManager::Instance && CarManager::Instance->currentCar)
        c->ShowCar(CarManager::Instance->currentCar->iid, CarManager::Instance->currentCar);
      break;
    case BackPanel::NextCar:
      // The next car has to be fetched before the garage opens, hence the fall through to the
      // garage case after it.
      if (auto* cm = CarManager::Instance) cm->GetNextCar();
      [[fallthrough]];
    // The next panel opens in the same frame, so no frame shows the bare scene.
    case BackPanel::Cars:
    case BackPanel::CarUP:
    case BackPanel::Gift:
      Hide();
      if (auto* c = CarsView::Instance.get()) c->ShowPanel();
      break;
    case BackPanel::Map:
      Hide();
      if (auto* m = MapView::Instance.get()) m->ShowPanelSelectedMap();
      break;
  }
  GameManager::GameStart();
}

void MenuView::HidePanel() {
  Hide();
}

// Stops the pending change first, so the last call wins. The new state, even false, arrives after
// kPlayCooldown, 0.5 seconds; code that needs Play off at once calls SetInteractable itself, as
// OnBtnPlayClick does.
void MenuView::SetBtnPaly(bool b) {
  StopSequence("Play");
  StartSequence("Play", PlayLater(b));
}

engine::Sequence MenuView::PlayLater(bool b) {
  co_await engine::Wait(kPlayCooldown);
  // The button is looked up again after the wait, since it may have gone in the meantime.
  if (auto* p = btnPlay.get()) p->SetInteractable(b);
}

// Without a PlayerManager, or once the guide is done, this goes to the garage. Play is turned off
// at once and back on half a second later, so a quick second click does nothing. The tutorial
// branch returns early and does not schedule that.
void MenuView::OnBtnPlayClick() {
  // The first Play of a new player is the tutorial race.
  if (auto* pm = PlayerManager::Instance; pm && !pm->GuideEd()) {
    if (auto* p = btnPlay.get()) p->SetInteractable(false);
    Sound(MusicName::start);
    engine::ServiceOr<TutorialLauncher, NullTutorialLauncher>(world()).StartTutorial();
    return;
  }
  GameManager::GaPageEnd("Menu");
  GameManager::GaPageBegin("Cars");
  if (auto* p = btnPlay.get()) p->SetInteractable(false);
  SetBtnPaly(true);
  Sound(MusicName::start);
  HidePanel();
  if (auto* c = CarsView::Instance.get()) c->ShowPanel();
}

// Toggles the list, so ChangeLanguage can use it to close the list after a choice, click sound
// included.
void MenuView::OnBtnSelecteLanguageClick() {
  if (auto* l = imgLanguages.get()) l->SetActive(!l->activeSelf());
  Sound(MusicName::click);
}

// Call it while the list is open, because the last step toggles it. The language is stored before
// the redraw, since UpdateImgLanguage reads it back from SetManager.
void MenuView::ChangeLanguage(LanguageType lt) {
  if (auto* s = SetManager::Instance) s->SetLanguage(lt);
  TextLuangerManager::ChangeLuanage(lt);
  UpdateImgLanguage();
  OnBtnSelecteLanguageClick();
}

// Whitens all the buttons first, so the previous choice loses its mark.
void MenuView::UpdateImgLanguage() {
  for (auto& b : btnLanguages)
    if (auto* p = b.get())
      if (auto* i = p->GetComponent<engine::Image>()) i->SetColor(glm::vec4(1.f));
  const int stored = SetManager::Instance ? int(SetManager::Instance->Language()) : 0;
  // Slot 1 has no button, so a stored 1 shows slot 0. A value out of range, say -1, also shows
  // slot 0's flag, but known is false and no button is greyed.
  int index = stored <= 1 ? 0 : stored;
  const bool known = stored >= 0 && stored < kLanguageCount;
  if (!known) index = 0;
  auto* button = btnLanguages[std::size_t(index)].get();
  if (!button) return;
  // The picture is copied from the button's own "flag" child; if that is missing, the current
  // picture stays.
  auto* flag = button->sceneObject().FindDescendant("flag");
  auto* flagImg = flag ? flag->GetComponent<engine::Image>() : nullptr;
  if (auto* cur = imgCurrentLanguage.get(); cur && flagImg) cur->SetSprite(flagImg->sprite());
  if (known)
    if (auto* i = button->GetComponent<engine::Image>())
      i->SetColor(glm::vec4(109.f / 255.f, 109.f / 255.f, 109.f / 255.f, 1.f));
}

void MenuView::OnBtnRankClick() {
  GameManager::GaEvent("Btn_Achievements", "OpenRank_M");
  Sound(MusicName::click);
  ShowRanking();
}

void MenuView::OnBtnLevelClick() {
  GameManager::GaEvent("Btn_Achievements", "Open_M");
  Sound(MusicName::click);
  ShowRanking();
}

void MenuView::OnBtnMoreClick() {
  GameManager::GaEvent("Btn_MoreGame", "click");
  MetaPanels::Of(world()).ShowMore();
  Sound(MusicName::click);
}

// Sign-out, the ad and the page end happen on the click itself, before the question is answered.
// The quit dialog is preferred, then the message window; with neither, the game quits at once.
void MenuView::OnBtnExitClick() {
  if (auto* s = SdkGameServ::instance.get()) s->GameServSignOut();
  Sound(MusicName::click);
  GameManager::ShowInterstitialAd();
  GameManager::GaPageEnd("Menu");
  if (world().Service<MetaPanels>()) return MetaPanels::Of(world()).ShowQuit();
  // Until the quit dialog is built the message window asks.
  engine::World* w = &world();
  if (auto* mw = MessageWindow::Instance.get())
    mw->ShowMessageTangKuang(FrontEndText(TextTag::Exit, "Exit") + "?", [w] { w->Quit(0); });
  else
    world().Quit(0);
}

// The number counts from 1 and the list from 0, so game 2 needs at least two packages and opens
// packages[1]. Other numbers return before any sound or event; a missing package is logged after
// the event has been sent.
void MenuView::OnBtnGameClick(int i) {
  const auto& packages = ServiceSettings::Current().promotedPackages;
  if (i != 1 && i != 2) return;
  Sound(MusicName::click);
  GameManager::GaEvent("AdsDownloadGame_", i == 1 ? "game1" : "game2");
  if (std::size_t(i) <= packages.size())
    GameManager::OpenDownload(packages[std::size_t(i - 1)]);
  else
    engine::Log::Info("menu: promoted game {} has no package id", i);
}

}  // namespace game
