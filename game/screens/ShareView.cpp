/*
 * Runs one dialog in two forms, a quit question and a list of promoted games. Awake connects the
 * buttons and hides the dialog. ShowPanel opens the quit form, and ShowPanelAndMore starts from
 * that form and alters it. The Yes and No buttons and the place of the game cards change together,
 * so each opening sets both again.
 */
#include "game/screens/ShareView.h"

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenHelpers.h"
#include "game/shell/GameManager.h"
#include "game/shell/ServiceSettings.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"

namespace game {

namespace {}  // namespace

void ShareView::Awake() {
  PanelBase<ShareView>::Awake();
  auto btn = [this](const char* n) {
    return engine::Ref<engine::Button>(Require<engine::Button>(n));
  };
  btnGame1 = btn("btnGame1");
  btnGame2 = btn("btnGame2");
  btnClose = btn("btnClose");
  btnYes = btn("btnYes");
  btnNo = btn("btnNo");
  txtTitle = engine::Ref<engine::Text>(Require<engine::Text>("txtTitle"));
  games_ = engine::Ref<engine::SceneObject>(RequireObject("Games"));
  engine::Ref<ShareView> self(this);
  // One callback serves both cards; the number registered with each button, 1 or 2, tells them
  // apart.
  auto game = RegisterNum([self](int i) {
    if (auto* v = self.get()) v->OnBtnGameClick(i);
  });
  RegisterBtn(btnGame1.get(), game, 1);
  RegisterBtn(btnGame2.get(), game, 2);
  auto hide = RegisterNull([self] {
    if (auto* v = self.get()) v->HidePanel();
  });
  RegisterBtn(btnClose.get(), hide);
  RegisterBtn(btnNo.get(), hide);
  RegisterBtn(btnYes.get(), RegisterNull([self] {
                if (auto* v = self.get()) {
                  engine::Log::Info("quit: the player leaves the game");
                  v->world().Quit(0);
                }
              }));
  Hide();
}

void ShareView::ShowPanel() {
  Sound(MusicName::click);
  Show();
  ShowYesNo();
  if (auto* t = txtTitle.get()) t->SetText("QUIT");
}

void ShareView::ShowPanelAndMore() {
  // Must come first: ShowPanel brings back Yes and No and the title "QUIT", which the next lines
  // then replace.
  ShowPanel();
  HideYesNo();
  if (auto* t = txtTitle.get()) t->SetText("MORE");
}

void ShareView::HidePanel() {
  Sound(MusicName::click);
  Hide();
}

void ShareView::ShowYesNo() {
  SetActive(btnYes, true);
  SetActive(btnNo, true);
  PlaceGames(0.f);
}

void ShareView::HideYesNo() {
  SetActive(btnYes, false);
  SetActive(btnNo, false);
  PlaceGames(kMoreDrop);
}

// A positive drop moves the cards down, because anchored y grows upwards: kMoreDrop of 70 gives
// (0, -70). Any authored offset is overwritten, so 0 means the anchor itself.
void ShareView::PlaceGames(float dropY) {
  auto* g = games_.get();
  if (auto* r = g ? dynamic_cast<engine::RectTransform*>(&g->transform()) : nullptr)
    r->SetAnchoredPosition(glm::vec2(0.f, -dropY));
}

void ShareView::OnBtnGameClick(int i) {
  if (i != 1 && i != 2) return;
  Sound(MusicName::click);
  // The card number matters only for this event; the page opened below is the same for both.
  GameManager::GaEvent("Btn_MoreGame", i == 1 ? "ClickGame1" : "ClickGame2");
  const auto& packages = ServiceSettings::Current().promotedPackages;
  // The list needs at least two entries, as the second one is used; with fewer, the press is only
  // logged.
  if (packages.size() >= 2)
    GameManager::OpenDownload(packages[1]);  // promoted game B
  else
    engine::Log::Info("more games: promoted game B has no package id");
}

}  // namespace game
