#pragma once

#include <functional>
#include <string_view>

namespace platform {

// The runtime's social interface to the platform game services: the local user's
// authentication, scores, achievement progress and the two screens. Every report ends with
// its completion callback (success or not), on a later frame.
class Social {
 public:
  using Done = std::function<void(bool success)>;

  virtual ~Social() = default;

  virtual bool IsAuthenticated() const = 0;
  virtual void Authenticate(Done done) = 0;
  virtual void ReportScore(long long score, std::string_view leaderboardId, Done done) = 0;
  virtual void ReportProgress(std::string_view achievementId, double progress, Done done) = 0;
  virtual void ShowLeaderboardUI() = 0;
  virtual void ShowAchievementsUI() = 0;
};

}  // namespace platform
