#pragma once

#include <utility>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/System.h"
#include "platform/social/Social.h"

namespace platform {

class LocalGameServices;

// The desktop social interface, backed by the local game services: the same sign-in, the
// same SQLite leaderboards and achievements, the same screens. Completion callbacks run at
// the start of the next frame.
class LocalSocial : public Social, public engine::System {
 public:
  // `services` must outlive this object.
  explicit LocalSocial(LocalGameServices& services);
  ~LocalSocial() override;

  bool IsAuthenticated() const override;
  void Authenticate(Done done) override;
  void ReportScore(long long score, std::string_view leaderboardId, Done done) override;
  void ReportProgress(std::string_view achievementId, double progress, Done done) override;
  void ShowLeaderboardUI() override;
  void ShowAchievementsUI() override;

  // Runs the callbacks that are due.
  void Tick();
  void BeginFrame(engine::World& world) override;

 private:
  LocalGameServices& services_;
  std::vector<std::pair<Done, bool>> due_;
  std::vector<Done> waitingForLogin_;
  engine::Connection loginOk_;
  engine::Connection loginFailed_;
};

}  // namespace platform
