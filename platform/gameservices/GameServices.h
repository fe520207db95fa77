#pragma once

#include <string_view>

#include "engine/core/Signal.h"

namespace platform {

// Game services: sign-in, leaderboards and achievements with their screens. "Initialised"
// means signed in: a failed sign-in leaves the service uninitialised, and Initialize may be
// called again.
class GameServices {
 public:
  using LoginSignal = engine::Signal<>;

  virtual ~GameServices() = default;

  virtual bool IsInitialized() const = 0;
  // Starts the service and signs the player in; the login event follows on a later frame.
  virtual void Initialize() = 0;
  virtual void SignOut() = 0;

  // Reports to a leaderboard by name or id; ignored while signed out.
  virtual void ReportScore(std::string_view leaderboard, long long score) = 0;
  virtual void ShowLeaderboard() = 0;
  virtual void ReportAchievement(std::string_view achievement, double progress) = 0;
  virtual void ShowAchievements() = 0;

  LoginSignal& OnLoginSucceeded() { return loginSucceeded_; }
  LoginSignal& OnLoginFailed() { return loginFailed_; }

 protected:
  void NotifyLogin(bool success) { (success ? loginSucceeded_ : loginFailed_).Emit(); }

 private:
  LoginSignal loginSucceeded_;
  LoginSignal loginFailed_;
};

}  // namespace platform
