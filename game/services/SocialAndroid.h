#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Scores and achievement progress through the social interface, each followed by its
// screen. A request waits in the pending fields so that a sign-in can repeat it.
class SocialAndroid : public engine::Component {
 public:
  static inline engine::Ref<SocialAndroid> socialAndroid;

  // Achievement thresholds: a condition that holds reports its input as the progress.
  static constexpr int kLevelsAbove = 5;
  static constexpr int kNosAtLeast = 30;
  static constexpr int kCoinsAbove = 99999;
  static constexpr int kDiamondsAtLeast = 2000;
  static constexpr int kCarsAbove = 1;

  int tmpscore = 0;
  int tmptype = 0;
  int showType = 0;  // 0 score request, 1 achievement request
  int cjmaxLevel = 0;
  int usedNos = 0;
  int getcoins = 0;
  int useddiamond = 0;
  int carunlockednum = 0;

  void Start() override;
  void OnDestroy() override;

  void ShowLeaderboardsRequested(int maxlevel, int type);
  // Only the level leaderboard (type 1) takes a score.
  void submitScorex();
  // Reports, then shows the leaderboard screen whether the report succeeded or not.
  void DoPostScore(int score, const std::string& gpgid);
  void ShowAchievementsRequested(int maxLevel, int usedNos, int getcoins, int useddiamond,
                                 int carunlockednum);
  void SubmitAchievementE();
  void DoAchievementUnlock(const std::string& gpdid, float score);
  void DoLeaderboardUI();
  void DoAchievementUI();
  // On success repeats the pending request.
  void SignInCallback(bool success);
  void SignIn() {}
  void SetPlayGame() {}
};

}  // namespace game
