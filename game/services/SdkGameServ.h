#pragma once

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

namespace platform {
class GameServices;
}

namespace game {

// The game services: sign-in with its toasts, the coin leaderboard and the leaderboard
// screen. Persistent: the first instance survives scene loads, later copies destroy
// themselves.
class SdkGameServ : public engine::Component {
 public:
  static inline engine::Ref<SdkGameServ> instance;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnLoginSucceeded();
  void OnLoginFailed();
  // Signed out: signs in and shows nothing yet; signed in: shows the leaderboards.
  void ShowRanking();
  void GameServSignOut();
  void RankingReportScore(int num);

 private:
  platform::GameServices* services_ = nullptr;
  engine::Connection okId_;
  engine::Connection failId_;
};

}  // namespace game
