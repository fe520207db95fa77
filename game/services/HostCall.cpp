/*
 * Routes store, sharing and ranking requests from static calls to the host service of the current
 * world. Host() looks the service up afresh on each call and falls back to a NullHost, so its
 * callers need no null check. RateGame and OpenDownload both end in OpenGooglePlay, and ranking
 * requests go on to SocialAndroid only when GameManager::bVelaRank is set.
 */
#include "game/services/HostCall.h"

#include "engine/core/Log.h"
#include "engine/core/ServiceOr.h"
#include "engine/core/World.h"
#include "game/services/ServiceNotice.h"
#include "game/services/SocialAndroid.h"
#include "game/shell/GameLc.h"
#include "game/shell/GameManager.h"
#include "game/shell/ServiceSettings.h"
#include "platform/host/Host.h"
#include "platform/host/NullHost.h"

namespace game {
namespace {

platform::Host& Host() {
  engine::World* world = GameManager::world();
  return world ? engine::ServiceOr<platform::Host, platform::NullHost>(*world)
               : platform::NullHost::Shared();
}

}  // namespace

void HostCall::RateGame() {
  OpenGooglePlay(GameLc::packageName);
}

void HostCall::OpenDownload(const std::string& pName) {
  OpenGooglePlay(pName);
}

// The package id is appended to the link prefix with nothing between them, so both configured
// prefixes must end exactly where the id begins.
void HostCall::OpenGooglePlay(const std::string& pName) {
  const ServiceSettings& s = ServiceSettings::Current();
  if (ChecakPacakge(s.storeAppPackage)) {
    Host().OpenInApp(s.storeAppPackage, s.storeAppLink + pName);
    return;
  }
  // Without the store app its own links lead nowhere: the store's web page opens instead.
  Host().OpenUrl(s.storeWebLink + pName);
}

bool HostCall::ChecakPacakge(const std::string& pName) {
  return Host().IsPackageInstalled(pName);
}

std::string HostCall::ShareText() {
  const ServiceSettings& s = ServiceSettings::Current();
  return s.productName + " Great Game. Download Url " + s.storeWebLink + GameLc::packageName;
}

void HostCall::ShareOther() {
  // The host's result picks the toast, so the player also gets a message when sharing fails.
  bool shared =
      Host().ShareText("Share Games", ServiceSettings::Current().productName, ShareText());
  ServiceNotice::Toast(shared ? kShareCopied : kShareFailed);
}

void HostCall::ShowLeaderboardsRequested(int maxlevel, int type) {
  // With the flag off, a log line is the only effect; with it on but no SocialAndroid instance
  // alive, the request ends silently.
  if (!GameManager::bVelaRank) {
    engine::Log::Info("HostCall: no activity to show the leaderboards on this platform");
    return;
  }
  if (SocialAndroid* social = SocialAndroid::socialAndroid.get())
    social->ShowLeaderboardsRequested(maxlevel, type);
}

void HostCall::ShowAchievementsRequested(int cv1, int cv2, int cv3, int cv4, int cv5) {
  if (!GameManager::bVelaRank) {
    engine::Log::Info("HostCall: no activity to show the achievements on this platform");
    return;
  }
  if (SocialAndroid* social = SocialAndroid::socialAndroid.get())
    social->ShowAchievementsRequested(cv1, cv2, cv3, cv4, cv5);
}

}  // namespace game
