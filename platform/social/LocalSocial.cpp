/*
 * Turns callback-style social calls into direct calls on the local game services and holds each
 * outcome in due_ until Tick delivers it. Reports, and an Authenticate made while already signed
 * in, queue their result at once. An Authenticate that has to sign in parks its callback in
 * waitingForLogin_, and the login signals move the parked callbacks to due_ with the result.
 */
#include "platform/social/LocalSocial.h"

#include "platform/gameservices/LocalGameServices.h"

namespace platform {

LocalSocial::LocalSocial(LocalGameServices& services) : services_(services) {
  auto finish = [this](bool success) {
    // One signal answers every parked callback, so several Authenticate calls share the outcome of
    // one login.
    std::vector<Done> waiting = std::move(waitingForLogin_);
    waitingForLogin_.clear();
    for (auto& done : waiting) due_.emplace_back(std::move(done), success);
  };
  loginOk_ = services_.OnLoginSucceeded().Connect([finish] { finish(true); });
  loginFailed_ = services_.OnLoginFailed().Connect([finish] { finish(false); });
}

LocalSocial::~LocalSocial() = default;

bool LocalSocial::IsAuthenticated() const {
  return services_.IsInitialized();
}

void LocalSocial::Authenticate(Done done) {
  if (services_.IsInitialized()) {
    due_.emplace_back(std::move(done), true);
    return;
  }
  // Parked before Initialize, so that a login signal raised inside that call still finds the
  // callback.
  waitingForLogin_.push_back(std::move(done));
  services_.Initialize();
}

void LocalSocial::ReportScore(long long score, std::string_view leaderboardId, Done done) {
  due_.emplace_back(std::move(done), services_.SubmitScore(leaderboardId, score));
}

void LocalSocial::ReportProgress(std::string_view achievementId, double progress, Done done) {
  due_.emplace_back(std::move(done), services_.SubmitProgress(achievementId, progress));
}

void LocalSocial::ShowLeaderboardUI() {
  services_.ShowLeaderboard();
}

void LocalSocial::ShowAchievementsUI() {
  services_.ShowAchievements();
}

void LocalSocial::Tick() {
  // Callbacks may report again; those run next frame.
  std::vector<std::pair<Done, bool>> due = std::move(due_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before callbacks
  // add to it.
  due_.clear();
  for (auto& [done, success] : due)
    if (done) done(success);
}

void LocalSocial::BeginFrame(engine::World&) {
  Tick();
}

}  // namespace platform
