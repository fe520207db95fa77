/*
 * Picks one of the authored cards at random, fills its two images and name, and opens the download
 * of the game behind it. ShowPanel stores the picked index, and a press on the card's button later
 * turns that same index into a package id through TargetOf. The showings are counted on GameMgr,
 * not on the panel.
 */
#include "game/screens/PopularizeView.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenHelpers.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameMgr.h"
#include "game/shell/ServiceSettings.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"

namespace game {

// The three lists run in parallel by card index. The length of icons sets how many cards can be
// drawn.
void PopularizeView::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  PanelCore::Configure(s, ctx);
  icons = ReadNames(s, "icons", ctx);
  xcs = ReadNames(s, "xcs", ctx);
  tgNane = ReadNames(s, "tgNane", ctx);
}

void PopularizeView::Awake() {
  PanelBase<PopularizeView>::Awake();
  btnClose = engine::Ref<engine::Button>(Require<engine::Button>("btnClose"));
  btnGame3 = engine::Ref<engine::Button>(Require<engine::Button>("btnGame3"));
  txtTgName = engine::Ref<engine::Text>(Require<engine::Text>("txtTgName"));
  TGIcon = engine::Ref<engine::Image>(Require<engine::Image>("TGIcon"));
  TGXc = engine::Ref<engine::Image>(Require<engine::Image>("TGXc"));
  engine::Ref<PopularizeView> self(this);
  RegisterBtn(btnClose.get(), RegisterNull([self] {
                if (auto* v = self.get()) v->Hide();
              }));
  RegisterBtn(btnGame3.get(), RegisterNull([self] {
                if (auto* v = self.get()) v->OnBtnGame3Click();
              }));
  // The base version is called so that the panel starts hidden without the click sound that this
  // class's own Hide plays.
  PanelCore::Hide();
}

void PopularizeView::ShowPanel() {
  auto* mgr = GameMgr::Instance;
  // Counted before any check, so a call that shows nothing counts too. Calls 1 to 3 pass and the
  // fourth returns; with no GameMgr the count stays 1 and the limit never applies.
  const int count = mgr ? ++mgr->tgcount : 1;
  if (count > kMaxShowings) {
    engine::Log::Debug("promoted game: shown {} times this run already", kMaxShowings);
    return;
  }
  // An empty list would give the draw below an upper bound of -1.
  if (icons.empty()) return;
  index_ = world().random().Int(0, int(icons.size()) - 1);
  const auto i = std::size_t(index_);
  if (auto* t = TGIcon.get()) t->SetSprite(icons[i]);
  // A shorter list is allowed: a card past its end leaves the element as it was.
  if (auto* t = TGXc.get(); t && i < xcs.size()) t->SetSprite(xcs[i]);
  if (auto* t = txtTgName.get(); t && i < tgNane.size()) t->SetText(tgNane[i]);
  Show();
  engine::Log::Info("promoted game: card {} ({})", index_, i < tgNane.size() ? tgNane[i] : "");
}

// The card order differs from the settings order: card 0 takes promotedPackages[0], card 2 takes
// promotedPackages[1], and card 1 is this game's own package.
std::string PopularizeView::TargetOf(int i) {
  const ServiceSettings& s = ServiceSettings::Current();
  switch (i) {
    case 0:
      return s.promotedPackages.size() > 0 ? s.promotedPackages[0] : std::string();
    case 1:
      return s.gamePackage;
    case 2:
      return s.promotedPackages.size() > 1 ? s.promotedPackages[1] : std::string();
    default:
      return {};
  }
}

void PopularizeView::OnBtnGame3Click() {
  const std::string target = TargetOf(index_);
  // Without a package id, neither the event nor the download is sent.
  if (target.empty()) return;
  GameManager::GaEvent("AdsDownloadGame_", target);
  GameManager::OpenDownload(target);
}

void PopularizeView::Hide() {
  PanelCore::Hide();
  if (auto* s = SoundManager::Instance.get()) s->PlayAudio(MusicName::click);
}

}  // namespace game
