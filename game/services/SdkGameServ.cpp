/*
 * Turns sign-in results into analytics events and toasts, and forwards ranking calls to the game
 * services. Awake keeps the first instance, OnEnable connects that one's handlers to the world's
 * service, and OnDisable undoes it. ShowRanking, GameServSignOut and RankingReportScore look the
 * service up on each call through ServicesOf instead of using services_, so they do not depend on
 * the connection.
 */
#include "game/services/SdkGameServ.h"

#include "engine/core/ServiceOr.h"
#include "engine/core/World.h"
#include "game/services/ServiceNotice.h"
#include "game/shell/GameManager.h"
#include "game/shell/ServiceSettings.h"
#include "platform/gameservices/NullGameServices.h"

namespace game {
namespace {

platform::GameServices& ServicesOf(engine::World& world) {
  return engine::ServiceOr<platform::GameServices, platform::NullGameServices>(world);
}

}  // namespace

void SdkGameServ::Awake() {
  if (instance) {
    world().Destroy(sceneObject());
    return;
  }
  instance = this;
  world().DontDestroyOnLoad(sceneObject().root());
}

void SdkGameServ::OnEnable() {
  // Keeps a duplicate from listening and an enabled instance from connecting twice, which would
  // show each login toast twice.
  if (instance.get() != this || services_) return;
  services_ = world().Service<platform::GameServices>();
  if (!services_) return;
  engine::Ref<SdkGameServ> self(this);
  okId_ = services_->OnLoginSucceeded().Connect([self] {
    if (SdkGameServ* s = self.get()) s->OnLoginSucceeded();
  });
  failId_ = services_->OnLoginFailed().Connect([self] {
    if (SdkGameServ* s = self.get()) s->OnLoginFailed();
  });
}

void SdkGameServ::OnDisable() {
  if (!services_) return;
  okId_.Disconnect();
  failId_.Disconnect();
  services_ = nullptr;
}

void SdkGameServ::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void SdkGameServ::OnLoginSucceeded() {
  GameManager::GaEvent("RankingLogin", "Succeeded");
  ServiceNotice::Toast("Logged in successfully");
}

void SdkGameServ::OnLoginFailed() {
  GameManager::GaEvent("RankingLogin", "Failed");
  ServiceNotice::Toast("Login failed");
}

void SdkGameServ::ShowRanking() {
  platform::GameServices& services = ServicesOf(world());
  // The request to show the screen is not remembered: after the sign-in, ShowRanking has to be
  // called again.
  if (!services.IsInitialized()) {
    services.Initialize();
    return;
  }
  GameManager::GaEvent("RankingLogin", "Show");
  services.ShowLeaderboard();
}

void SdkGameServ::GameServSignOut() {
  ServiceNotice::Toast("Sign Out!!");
  ServicesOf(world()).SignOut();
}

void SdkGameServ::RankingReportScore(int num) {
  // The leaderboard id is read from the current settings at each report, not stored here.
  ServicesOf(world()).ReportScore(ServiceSettings::Current().coinLeaderboard, num);
}

}  // namespace game
