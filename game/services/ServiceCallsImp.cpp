/*
 * Forwards the façade's service calls to HostCall, except the privacy call, which chooses between
 * the consent window and the policy page by the player's location flag.
 */
#include "game/services/ServiceCallsImp.h"

#include "engine/core/World.h"
#include "game/services/AdsIds.h"
#include "game/services/ConsentAdmob.h"
#include "game/services/ConsentUI.h"
#include "game/services/HostCall.h"
#include "game/shell/GameManager.h"
#include "platform/host/Host.h"

namespace game {

void ServiceCallsImp::ProvideTo(engine::World& world) {
  // Stateless: one shared instance serves every world.
  static ServiceCallsImp instance;
  world.Provide<ServiceCalls>(&instance);
}

void ServiceCallsImp::OpenPrivacy() {
  // Inside this branch a missing ConsentUI means nothing opens; it does not fall through to the
  // web page.
  if (ConsentAdmob::isLocationInEea) {
    if (ConsentUI* ui = ConsentUI::consentUI.get()) ui->ShowConsent(true, true);
    return;
  }
  // The class keeps no world of its own, so it asks GameManager for one. With no world or no host
  // the call does nothing.
  engine::World* world = GameManager::world();
  if (platform::Host* host = world ? world->Service<platform::Host>() : nullptr)
    host->OpenUrl(AdsIds::privacyPolicyUrl);
}

void ServiceCallsImp::RateGame() {
  HostCall::RateGame();
}

void ServiceCallsImp::ShareOther() {
  HostCall::ShareOther();
}

void ServiceCallsImp::OpenDownload(const std::string& package) {
  HostCall::OpenDownload(package);
}

void ServiceCallsImp::ShowLeaderboards(int maxlevel, int type) {
  HostCall::ShowLeaderboardsRequested(maxlevel, type);
}

}  // namespace game
