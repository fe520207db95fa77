/*
 * Ties each service component class to the name templates use for it, in one function that fills
 * the given registry.
 */
#include "game/services/ServiceComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "game/services/AdmobAds.h"
#include "game/services/AdmobMediationAds.h"
#include "game/services/AdsFromResume.h"
#include "game/services/AdsIds.h"
#include "game/services/AdsManager.h"
#include "game/services/AdsTest.h"
#include "game/services/ChartboostAds.h"
#include "game/services/ConsentAdmob.h"
#include "game/services/ConsentUI.h"
#include "game/services/HostCall.h"
#include "game/services/HouseAdOverlay.h"
#include "game/services/LcAds.h"
#include "game/services/LogsLc.h"
#include "game/services/RankOverlay.h"
#include "game/services/SaveTroubleNotice.h"
#include "game/services/SdkAppPurchasing.h"
#include "game/services/SdkGameServ.h"
#include "game/services/SocialAndroid.h"
#include "game/services/StoreConfirmOverlay.h"
#include "game/services/VelaAds.h"
#include "game/shell/GameManager.h"
#include "platform/host/Host.h"

namespace game {

// A name here is a contract with the template data: the class can be renamed freely, but changing
// the string breaks templates that still carry the old one. A new service component needs its own
// line and its header above.
void RegisterServiceComponents(engine::ComponentRegistry& registry) {
  registry.Register<AdsManager>("AdsManager");
  // SdkAppPurchasing, SaveTroubleNotice and SdkGameServ each keep a single active instance in
  // Awake, so a template may place them in more than one scene.
  registry.Register<SdkAppPurchasing>("SdkAppPurchasing");
  registry.Register<SaveTroubleNotice>("SaveTroubleNotice");
  registry.Register<SdkGameServ>("SdkGameServ");
  registry.Register<SocialAndroid>("SocialAndroid");
  registry.Register<VelaAds>("VelaAds");
  registry.Register<ConsentAdmob>("ConsentAdmob");
  registry.Register<ConsentUI>("ConsentUI");
  registry.Register<AdsFromResume>("AdsFromResume");
  registry.Register<AdsTest>("AdsTest");
  registry.Register<AdmobAdsI>("AdmobAdsI");
  registry.Register<AdmobAds>("AdmobAds");
  registry.Register<AdmobMediationAds>("AdmobMediationAds");
  registry.Register<ChartboostAds>("ChartboostAds");
  registry.Register<LcAds>("LcAds");
  registry.Register<LogsLc>("LogsLc");
  // The overlays are registered unconditionally; nothing here tests which ad, store or game
  // service the world provides.
  registry.Register<HouseAdOverlay>("HouseAdOverlay");
  registry.Register<StoreConfirmOverlay>("StoreConfirmOverlay");
  registry.Register<RankOverlay>("RankOverlay");
}

}  // namespace game
