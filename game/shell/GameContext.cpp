/*
 * Brings the game's shell up and takes it down again. Awake starts the outside services, lets a
 * duplicate remove itself, applies the start options and then calls CreateManagers, which builds
 * the managers on top of the preferences, resources and goods data. The order matters, because
 * later managers take earlier ones as constructor arguments or reach them through their static
 * Instance. OnDestroy undoes this for the live instance alone. The remaining methods look up rival
 * car templates and map store product ids to shop items.
 */
#include "game/shell/GameContext.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ServiceOr.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/system/SystemInfo.h"
#include "game/data/CarManager.h"
#include "game/data/CarTemplate.h"
#include "game/data/GameDataGet.h"
#include "game/data/MapManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PreferenceStore.h"
#include "game/data/SetManager.h"
#include "game/shell/GameInterfaceImp.h"
#include "game/shell/GameLc.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameMgr.h"
#include "game/shell/GameOptions.h"
#include "game/shell/PoolManager.h"
#include "game/shell/ResManager.h"
#include "game/shell/ServiceSettings.h"
#include "game/shell/ShopGrant.h"
#include "game/text_audio/SoundManager.h"
#include "game/text_audio/TextLuangerManager.h"
#include "platform/ads/NullAds.h"
#include "platform/analytics/NullAnalytics.h"
#include "platform/gameservices/NullGameServices.h"
#include "platform/purchasing/NullPurchasing.h"

namespace game {

engine::Ref<GameContext> GameContext::gameContext;

// Owned in creation order; released in reverse.
struct GameContext::Managers {
  std::unique_ptr<GameInterfaceImp> dispatcher;
  std::unique_ptr<GameDataGet> data;
  std::unique_ptr<PlayerManager> player;
  std::unique_ptr<SetManager> settings;
  std::unique_ptr<GameMgr> run;
  std::unique_ptr<ResManager> resources;
  std::unique_ptr<MapManager> maps;
  std::unique_ptr<CarManager> cars;

  // The data manager goes after the player, maps and cars, which were constructed with it. A new
  // manager needs a line here, placed before those of the managers it depends on.
  ~Managers() {
    cars.reset();
    maps.reset();
    resources.reset();
    run.reset();
    settings.reset();
    player.reset();
    data.reset();
    dispatcher.reset();
  }
};

namespace {

using engine::ServiceOr;

void ReadNames(const nlohmann::json& settings, const char* field, std::vector<std::string>& out,
               engine::LoadContext& ctx) {
  auto it = settings.find(field);
  // A missing field, or one that is not a list, leaves the names already in `out` untouched.
  if (it == settings.end()) return;
  if (!it->is_array()) {
    ctx.Error(std::string("GameContext: ") + field + " must be a list of template names");
    return;
  }
  // From here the authored list replaces the old one. Entries that are not strings are reported
  // and skipped, so one bad entry does not lose the rest.
  out.clear();
  for (const auto& name : *it) {
    if (name.is_string())
      out.push_back(name.get<std::string>());
    else
      ctx.Error(std::string("GameContext: ") + field + " holds " + name.dump() +
                ", not a template name");
  }
}

}  // namespace

// The constructor and destructor are defined here because the unique_ptr to Managers needs the
// complete type, which the header only declares.
GameContext::GameContext() = default;
GameContext::~GameContext() = default;

void GameContext::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "isTest", isTest);
  ctx.Read(settings, "deleteData", deleteData);
  ReadNames(settings, "carTemplates", carTemplates, ctx);
  ReadNames(settings, "AICars", AICars, ctx);
}

// Runs for every copy of the context, before the duplicate check, so it must bear repeating: the
// IsInitialized tests and the "UmName" key keep the set-up from being done twice.
void GameContext::StartServices() {
  engine::World& w = world();
  auto& ads = ServiceOr<platform::Ads, platform::NullAds>(w);
  auto& purchasing = ServiceOr<platform::Purchasing, platform::NullPurchasing>(w);
  auto& services = ServiceOr<platform::GameServices, platform::NullGameServices>(w);
  auto& analytics = ServiceOr<platform::Analytics, platform::NullAnalytics>(w);

  // 1. The mobile services (ads with their consent check, purchases, game services).
  if (!ads.IsInitialized()) ads.Initialize();
  if (!purchasing.IsInitialized()) purchasing.Initialize();
  if (!services.IsInitialized()) services.Initialize();
  // 2. Analytics.
  const ServiceSettings& settings = ServiceSettings::Current();
  // An empty key in the settings falls back to the built-in one; the channel is passed on as it
  // is.
  analytics.Start(settings.analyticsAppKey.empty() ? kAnalyticsAppKey : settings.analyticsAppKey,
                  settings.analyticsChannel);
  // 3. First-run defaults; they win over the settings store's own defaults.
  engine::Prefs& prefs = *w.Service<engine::Prefs>();
  // "UmName" doubles as the first-run marker. While it is stored, the control and music values
  // chosen by the player are not overwritten. Awake has already checked that the preferences
  // service exists.
  if (!prefs.HasKey("UmName")) {
    prefs.SetInt("STR_CONTROL", 1);
    prefs.SetString("UmName",
                    engine::SystemInfo::HostName() + std::to_string(w.random().Int(1, 9998)));
    prefs.SetFloat("STR_MUSIC_VOLUME", 0.4f);
  }
  // 4. The analytics profile.
  analytics.ProfileSignIn(prefs.GetString("UmName"));
  analytics.SetLogEnabled(false);
  analytics.SetEncryptEnabled(false);
}

// Without preferences or resources nothing is started and gameContext stays empty. The optional
// wipe comes after StartServices but before CreateManagers, so the managers start from empty
// preferences, and the next launch finds no "UmName" and writes the first-run values again.
void GameContext::Awake() {
  engine::World& w = world();
  if (!w.Service<engine::Prefs>() || !w.Service<engine::Resources>()) {
    engine::Log::Error("GameContext: the preferences and resources services are missing");
    return;
  }
  StartServices();

  // 5. A later copy removes itself; the managers are never made twice.
  if (gameContext) {
    // The copy returns before it creates managers or takes over gameContext, so its own OnDestroy
    // finds another instance there and does nothing.
    w.Destroy(sceneObject());
    return;
  }
  const GameOptions* options = w.Service<GameOptions>();
  if (options) {
    // The options can switch these flags on but not off: an authored true stays true.
    isTest = isTest || options->testBuild;
    deleteData = deleteData || options->deleteData;
  }
  // 6. Wipe every stored preference (the first-run values just written too).
  if (deleteData) w.Service<engine::Prefs>()->DeleteAll();
  // 7. Survive scene loads.
  w.DontDestroyOnLoad(sceneObject().root());
  gameContext = this;
  // 8. The screen stays on.
  engine::SystemInfo::KeepScreenAwake();
  // 9. This game's store package id.
  const std::string& package = ServiceSettings::Current().gamePackage;
  GameManager::SetPackage(package.empty() ? GameLc::kGamePackage : package);
  CreateManagers();
}

// Relies on Awake's check of the preferences and resources services, since both pointers are
// dereferenced untested.
void GameContext::CreateManagers() {
  engine::World& w = world();
  engine::Resources& resources = *w.Service<engine::Resources>();
  PreferenceStore prefs(*w.Service<engine::Prefs>());
  auto& analytics = ServiceOr<platform::Analytics, platform::NullAnalytics>(w);
  auto& services = ServiceOr<platform::GameServices, platform::NullGameServices>(w);

  // 10. The product dictionary and the (not yet registered) reward dispatcher.
  ProDictionary.clear();
  managers_ = std::make_unique<Managers>();
  managers_->dispatcher = std::make_unique<GameInterfaceImp>(w);
  // 11. In this order; each stores itself as its class's Instance.
  managers_->data = std::make_unique<GameDataGet>(resources);
  // Has to follow the line above: it reads the product ids through GameDataGet::Instance and
  // returns with an empty dictionary when that is not set.
  SetProdducts();
  managers_->player = std::make_unique<PlayerManager>(prefs, *managers_->data, analytics, services);
  std::vector<std::string> languages = engine::SystemInfo::PreferredLanguages();
  // The first preferred system language is handed over, or an empty string when the system lists
  // none.
  managers_->settings =
      std::make_unique<SetManager>(prefs, languages.empty() ? "" : languages.front());
  managers_->run = std::make_unique<GameMgr>(w);
  managers_->resources = std::make_unique<ResManager>(resources);
  // 12.
  GameInterface::SetInterface(managers_->dispatcher.get());
  // 13.
  gameConfig = GameConfig{};
  // 14.
  managers_->maps = std::make_unique<MapManager>(*managers_->data, prefs);
  // The cars keep the order of carTemplates. A name without a template still adds an entry holding
  // just that name, so the cars after it do not move to other indexes.
  std::vector<CarTemplate> cars;
  for (const auto& name : carTemplates) {
    const nlohmann::json* doc = w.templates().Get(name);
    if (doc) {
      cars.push_back(CarTemplate::FromDocument(*doc, resources));
    } else {
      engine::Log::Error("GameContext: there is no car template \"{}\"", name);
      cars.push_back(CarTemplate{name});
    }
  }
  managers_->cars = std::make_unique<CarManager>(cars, prefs, *managers_->data);
  // 15. A test build owns everything.
  if (isTest) {
    // This needs both the cars and the maps, so it comes after the last manager is made.
    managers_->cars->UnLockedAllCar();
    for (int e = 0; e < static_cast<int>(managers_->maps->Episodes.size()); ++e)
      managers_->maps->UnLockedEpisode(e);
  }
  // 16. The sound manager on this object; 17. the texts of the stored language.
  auto* sound = GetComponent<SoundManager>();
  // An authored SoundManager on this object is reused; one is added only when there is none.
  if (!sound) sound = &sceneObject().AddComponent<SoundManager>();
  sound->Init();
  if (auto* resources = world().Service<engine::Resources>())
    TextLuangerManager::Init(*resources, SetManager::Instance);
}

void GameContext::OnDestroy() {
  // A duplicate being destroyed must not tear down the live instance's managers.
  if (gameContext.get() != this) return;
  PoolManager::Shutdown();
  // The dispatcher is the last manager to be released, so it is unregistered first; otherwise a
  // reward could still reach it while the player manager is already gone. Another registered
  // dispatcher is left in place.
  if (managers_ && GameInterface::gameInterface == managers_->dispatcher.get())
    GameInterface::SetInterface(nullptr);
  managers_.reset();
  gameContext.reset();
}

// Compares `carname` with the template's "name" field, or with the template's own name when the
// field or the document is absent. What it returns is the template name: if template "rival_a" has
// the name "Falcon", asking for "Falcon" gives "rival_a".
std::optional<std::string> GameContext::GetAICarByName(const std::string& carname) const {
  for (const auto& name : AICars) {
    const nlohmann::json* doc = world().templates().Get(name);
    std::string objectName = doc && doc->is_object() ? doc->value("name", name) : name;
    if (objectName == carname) return name;
  }
  return std::nullopt;
}

void GameContext::SetProdducts() {
  // Repeated ids share one entry, and running this again empties the references of the ids it
  // lists.
  if (!GameDataGet::Instance) return;
  for (const auto& id : GameDataGet::Instance->GetProdductsForGooglePaly())
    ProDictionary[id] = engine::Ref<engine::Component>();
}

// An unknown id, or one whose reference is still empty as SetProdducts leaves it, grants nothing
// and logs nothing.
void GameContext::GetDiaEvent(const std::string& productId) {
  auto it = ProDictionary.find(productId);
  if (it == ProDictionary.end()) return;
  engine::Component* item = it->second.get();
  if (!item) return;
  engine::ServiceOr<ShopGrant, NullShopGrant>(world()).GrantShopItem(*item);
}

}  // namespace game
