#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace platform {
class LocalGameServices;
}

namespace game {

// Draws the desktop game services' screens over everything: "RankPanel" with its title
// "RankTitle", the list "RankList" (leaderboards with their best scores, or achievements
// with their state) and the close button "btnRankClose".
class RankOverlay : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  // The list's text for the current screen.
  static std::string LeaderboardText(const platform::LocalGameServices& services);
  static std::string AchievementText(const platform::LocalGameServices& services);

  engine::Ref<engine::SceneObject> RankPanel;
  engine::Ref<engine::Text> RankTitle;
  engine::Ref<engine::Text> RankList;
  engine::Ref<engine::Button> btnRankClose;

 private:
  platform::LocalGameServices* services() const;
  int shown_ = 0;  // the screen last filled in
};

}  // namespace game
