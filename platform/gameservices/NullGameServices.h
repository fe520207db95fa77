#pragma once

#include "platform/gameservices/GameServices.h"

namespace platform {

// Game services that keep nothing and show nothing; the sign-in always succeeds.
class NullGameServices : public GameServices {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Initialize() override { initialized_ = true; }
  void SignOut() override { initialized_ = false; }
  void ReportScore(std::string_view, long long) override {}
  void ShowLeaderboard() override {}
  void ReportAchievement(std::string_view, double) override {}
  void ShowAchievements() override {}

  static NullGameServices& Shared();

 private:
  bool initialized_ = false;
};

}  // namespace platform
