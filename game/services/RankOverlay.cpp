/*
 * Shows the local game services' leaderboards or achievements as plain text in one panel. Each
 * Update reads which screen the service has open, matches the panel to it and builds the text only
 * when the screen changes. The close button merely asks the service to close its screen; the panel
 * follows at the next Update.
 */
#include "game/services/RankOverlay.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/gameservices/LocalGameServices.h"

namespace game {

void RankOverlay::Awake() {
  RankPanel = RequireObject("RankPanel");
  RankTitle = Require<engine::Text>("RankTitle");
  RankList = Require<engine::Text>("RankList");
  btnRankClose = Require<engine::Button>("btnRankClose");
  if (engine::Button* close = btnRankClose.get()) {
    engine::Ref<RankOverlay> self(this);
    close->onClick().AddListener([self] {
      if (RankOverlay* o = self.get())
        if (platform::LocalGameServices* s = o->services()) s->CloseScreen();
    });
  }
  Update();
}

platform::LocalGameServices* RankOverlay::services() const {
  return world().Service<platform::LocalGameServices>();
}

std::string RankOverlay::LeaderboardText(const platform::LocalGameServices& services) {
  std::string text;
  for (const auto& board : services.Leaderboards()) {
    text += board.info.title + "\n";
    if (board.scores.empty()) text += "   no scores yet\n";
    // Each score takes one indented line: rank 1, player Ann and score 500 give "1. Ann   500"
    // after three spaces.
    for (const auto& s : board.scores)
      text += fmt::format("   {}. {}   {}\n", s.rank, s.player, s.score);
  }
  return text;
}

std::string RankOverlay::AchievementText(const platform::LocalGameServices& services) {
  std::string text;
  // "Locked" is padded to the eight characters of "Unlocked", so titles start at the same
  // character position.
  for (const auto& a : services.Achievements())
    text += fmt::format("{}  {}\n", a.unlocked ? "Unlocked" : "Locked  ", a.info.title);
  return text;
}

void RankOverlay::Update() {
  platform::LocalGameServices* s = services();
  const auto screen = s ? s->screen() : platform::LocalGameServices::Screen::None;
  const bool open = screen != platform::LocalGameServices::Screen::None;
  if (engine::SceneObject* panel = RankPanel.get(); panel && panel->activeSelf() != open)
    panel->SetActive(open);
  if (!open) {
    // Clearing this on closing lets the same screen be built again, with current data, when it is
    // next opened.
    shown_ = 0;
    return;
  }
  // While a screen stays open its text is not refreshed; a score added meanwhile appears after
  // reopening or switching screens.
  if (shown_ == int(screen)) return;
  shown_ = int(screen);
  const bool boards = screen == platform::LocalGameServices::Screen::Leaderboards;
  if (engine::Text* t = RankTitle.get()) t->SetText(boards ? "Leaderboards" : "Achievements");
  if (engine::Text* t = RankList.get())
    t->SetText(boards ? LeaderboardText(*s) : AchievementText(*s));
}

}  // namespace game
