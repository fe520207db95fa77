#pragma once

#include "platform/social/Social.h"

namespace platform {

// A social interface with no platform behind it: nobody is signed in and every report
// fails at once.
class NullSocial : public Social {
 public:
  bool IsAuthenticated() const override { return false; }
  void Authenticate(Done done) override {
    if (done) done(false);
  }
  void ReportScore(long long, std::string_view, Done done) override {
    if (done) done(false);
  }
  void ReportProgress(std::string_view, double, Done done) override {
    if (done) done(false);
  }
  void ShowLeaderboardUI() override {}
  void ShowAchievementsUI() override {}

  static NullSocial& Shared();
};

}  // namespace platform
