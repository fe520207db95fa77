#pragma once

#include <functional>
#include <string_view>

namespace platform {

// Game services: sign-in, leaderboards and achievements with their screens.
class GameServices {
 public:
  // Called when a sign-in attempt ends.
  using SignInListener = std::function<void(bool success)>;

  virtual ~GameServices() = default;

  virtual bool IsInitialized() const = 0;
  // Starts the service and signs the player in.
  virtual void Initialize() = 0;
  virtual void SignOut() = 0;

  virtual void ReportScore(std::string_view leaderboard, long long score) = 0;
  virtual void ShowLeaderboard() = 0;
  virtual void ReportAchievement(std::string_view achievement, double progress) = 0;
  virtual void ShowAchievements() = 0;

  void SetSignInListener(SignInListener listener) { signIn_ = std::move(listener); }

 protected:
  void NotifySignIn(bool success) {
    if (signIn_) signIn_(success);
  }

 private:
  SignInListener signIn_;
};

}  // namespace platform
