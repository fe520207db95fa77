/*
 * Sends scores and achievement progress to the world's social service, or to NullSocial where none
 * is provided. Each request first stores its inputs and sets showType, then submits from those
 * fields, so SignInCallback can submit again without its caller's arguments. The leaderboard
 * screen waits for the score report's callback, while the achievements screen opens straight after
 * the progress reports are sent.
 */
#include "game/services/SocialAndroid.h"

#include "engine/core/Log.h"
#include "engine/core/ServiceOr.h"
#include "engine/core/World.h"
#include "game/shell/ServiceSettings.h"
#include "platform/social/NullSocial.h"

namespace game {
namespace {

platform::Social& SocialOf(engine::World& world) {
  return engine::ServiceOr<platform::Social, platform::NullSocial>(world);
}

}  // namespace

void SocialAndroid::Start() {
  socialAndroid = this;
}

void SocialAndroid::OnDestroy() {
  // A newer instance may have taken the static reference since, so it is cleared just when it
  // still names this one.
  if (socialAndroid.get() == this) socialAndroid.reset();
}

void SocialAndroid::ShowLeaderboardsRequested(int maxlevel, int type) {
  showType = 0;
  tmpscore = maxlevel;
  tmptype = type;
  submitScorex();
}

void SocialAndroid::submitScorex() {
  if (tmptype == 1) DoPostScore(tmpscore, ServiceSettings::Current().levelLeaderboard);
}

void SocialAndroid::DoPostScore(int score, const std::string& gpgid) {
  // The callback may run after this component is gone, so it holds a Ref and tests it before
  // opening the screen.
  engine::Ref<SocialAndroid> self(this);
  SocialOf(world()).ReportScore(score, gpgid, [self, score](bool success) {
    engine::Log::Info("SocialAndroid: score {} {}", score, success ? "reported" : "not reported");
    if (SocialAndroid* s = self.get()) s->DoLeaderboardUI();
  });
}

void SocialAndroid::ShowAchievementsRequested(int maxLevel, int nos, int coins, int diamonds,
                                              int cars) {
  cjmaxLevel = maxLevel;
  usedNos = nos;
  getcoins = coins;
  useddiamond = diamonds;
  carunlockednum = cars;
  showType = 1;
  SubmitAchievementE();
}

void SocialAndroid::SubmitAchievementE() {
  const auto& ids = ServiceSettings::Current().achievements;
  // The limits mix strict and inclusive tests: level 5 reports nothing and level 6 does, while 30
  // nos is already enough. The ids are matched by position, so their order in the settings must
  // follow these five lines.
  if (cjmaxLevel > kLevelsAbove) DoAchievementUnlock(ids[0], float(cjmaxLevel));
  if (usedNos >= kNosAtLeast) DoAchievementUnlock(ids[1], float(usedNos));
  if (getcoins > kCoinsAbove) DoAchievementUnlock(ids[2], float(getcoins));
  if (useddiamond >= kDiamondsAtLeast) DoAchievementUnlock(ids[3], float(useddiamond));
  if (carunlockednum > kCarsAbove) DoAchievementUnlock(ids[4], float(carunlockednum));
  DoAchievementUI();
}

void SocialAndroid::DoAchievementUnlock(const std::string& gpdid, float score) {
  SocialOf(world()).ReportProgress(gpdid, double(score), [](bool) {});
}

void SocialAndroid::DoLeaderboardUI() {
  SocialOf(world()).ShowLeaderboardUI();
}

void SocialAndroid::DoAchievementUI() {
  SocialOf(world()).ShowAchievementsUI();
}

void SocialAndroid::SignInCallback(bool success) {
  // With no request made yet, showType and tmptype are both 0, so a successful sign-in reaches
  // submitScorex and posts nothing.
  if (!success) return;
  if (showType != 0)
    SubmitAchievementE();
  else
    submitScorex();
}

}  // namespace game
