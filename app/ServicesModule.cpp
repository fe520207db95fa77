/*
 * Builds the desktop platform services and publishes them in the world for the game to look up by
 * interface. Install loads the settings first, creates ads, store, game services, social,
 * analytics and host from them and the options, then attaches GameManager and registers the
 * components and script commands. The journal, database and analytics file all lie in the data
 * directory. The world owns the services added as systems, while this module owns analytics and
 * host, so it has to outlive their use through the world. Shutdown detaches GameManager again.
 */
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppModule.h"
#include "app/CliValues.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/JsonField.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/data/GoodsInfoConfigSheet.h"
#include "game/services/AdsIds.h"
#include "game/services/ServiceCallsImp.h"
#include "game/services/ServiceCommands.h"
#include "game/services/ServiceComponents.h"
#include "game/shell/GameManager.h"
#include "game/shell/ServiceSettings.h"
#include "platform/ads/HouseAds.h"
#include "platform/analytics/JsonlAnalytics.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/host/DesktopHost.h"
#include "platform/purchasing/SandboxStore.h"
#include "platform/social/LocalSocial.h"

namespace {

namespace fs = std::filesystem;

// Each visit of the front end brings the services' object ("Services": the ad, purchase and
// game-services components with their overlays); the first one stays for the run, later
// copies remove themselves.
class ServicesSpawner : public engine::System {
 public:
  static constexpr const char* kTemplate = "Services";
  void SceneActivated(engine::World& world) override {
    // Without the template nothing is spawned, and the activation of any other scene is ignored.
    if (world.activeSceneName() == "Garage" && world.templates().Get(kTemplate))
      world.Instantiate(kTemplate);
  }
};

// The store products of the goods sheet: every store row, with its price label; a row that
// cannot be bought again is a non-consumable.
std::vector<platform::StoreProduct> StoreCatalogue(engine::Resources& resources) {
  using engine::JsonField;
  std::vector<platform::StoreProduct> products;
  // This name, with its extension, is just for the error message; LoadJson is given the name
  // without it.
  const std::string file = std::string("data/") + game::GoodsInfoConfigSheet::kLoadName + ".json";
  auto doc = resources.LoadJson(std::string("data/") + game::GoodsInfoConfigSheet::kLoadName);
  // A sheet that cannot be read, or has no array of rows, gives an empty catalogue instead of
  // stopping the start-up.
  if (!doc || !doc->is_object()) return products;
  auto rows = doc->find(game::GoodsInfoConfigSheet::kRowsField);
  if (rows == doc->end() || !rows->is_array()) return products;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const nlohmann::json& row = (*rows)[i];
    // Declared inside the loop so that no value carries over from one row to the next. A type left
    // at 0 or an id left empty drops the row below.
    int type = 0;
    std::string id, money;
    bool rebuy = true;
    // A row with a wrong-typed field sells nothing (the sheet check names it too).
    const char* wrong = nullptr;
    // The chain stops at the first fault, so a bad row logs one error. The object test comes first
    // because the reads after it look up fields in the row.
    if (!row.is_object())
      wrong = "the row";
    else if (JsonField::Read(row, "good_type", type) == JsonField::Result::WrongType)
      wrong = "good_type";
    else if (JsonField::Read(row, "itemName", id) == JsonField::Result::WrongType)
      wrong = "itemName";
    else if (JsonField::Read(row, "money", money) == JsonField::Result::WrongType)
      wrong = "money";
    else if (JsonField::Read(row, "rebuy", rebuy) == JsonField::Result::WrongType)
      wrong = "rebuy";
    if (wrong) {
      engine::Log::Error("{}: {} row {}: {} has the wrong type; the row is not sold", file,
                         game::GoodsInfoConfigSheet::kRowsField, i, wrong);
      continue;
    }
    // Rows of another type, or without an id, are skipped silently: they are not faults, just not
    // store products.
    if (type != 2 || id.empty()) continue;
    products.push_back({id, money, rebuy});
  }
  return products;
}

std::string PlayerName() {
  const char* user = std::getenv("USER");
  // The pointer is tested before its first character, so an unset USER and an empty one both give
  // "Player".
  return user && *user ? user : "Player";
}

// The desktop platform services: house ads, the sandbox store, local game services with
// the social interface over them, JSON-lines analytics and host calls, with their settings
// and automation commands.
class ServicesModule : public AppModule {
 public:
  const char* name() const override { return "services"; }

  // Detaches here as well, which covers a module destroyed without Shutdown having run.
  ~ServicesModule() override { game::GameManager::Attach(nullptr); }
  // The façade lets go of the world before the world goes: what its objects do on their way
  // out reaches no service.
  void Shutdown(AppContext&) override { game::GameManager::Attach(nullptr); }

  void AddOptions(CLI::App& cli) override {
    cli.add_option("--ads", adsMode_,
                   "House ads always ready (ready, the default), never ready (none) or ready "
                   "some seconds after each show (slow)")
        ->check(CliValues::OneOf({"ready", "none", "slow"}))
        ->type_name("MODE");
    cli.add_option("--services-login", loginMode_,
                   "Whether the game-services sign-in succeeds: ok (the default) or fail")
        ->check(CliValues::OneOf({"ok", "fail"}))
        ->type_name("MODE");
  }

  bool Install(AppContext& context) override {
    engine::World& world = *context.world;
    engine::Resources& resources = *context.resources;

    std::vector<std::string> errors;
    game::ServiceSettings settings = game::ServiceSettings::Load(resources, errors);
    // Setting errors are logged but do not stop the start-up; the services go on with what Load
    // returned.
    for (const auto& e : errors) engine::Log::Error("{}", e);
    game::AdsIds::Load(settings);

    platform::HouseAds::Options adOptions;
    // The result is dereferenced without a test, relying on the option check to admit just the
    // three listed words. A mode added there must be known to ParseAdReadiness too.
    adOptions.readiness = *platform::ParseAdReadiness(adsMode_);
    auto& ads = world.AddSystem(std::make_unique<platform::HouseAds>(adOptions));
    // The same object is published twice, under the interface and under its concrete type, so code
    // can ask for either. The store and the game services below do likewise.
    world.Provide<platform::Ads>(&ads);
    world.Provide<platform::HouseAds>(&ads);

    const fs::path data(context.dataDir);
    auto& store = world.AddSystem(std::make_unique<platform::SandboxStore>(
        (data / platform::SandboxStore::kJournalName).string(), StoreCatalogue(resources)));
    world.Provide<platform::Purchasing>(&store);
    world.Provide<platform::SandboxStore>(&store);

    platform::LocalGameServices::Options serviceOptions;
    serviceOptions.databasePath = (data / platform::LocalGameServices::kDatabaseName).string();
    serviceOptions.playerName = PlayerName();
    serviceOptions.loginSucceeds = loginMode_ == "ok";
    // An empty id means no entry, so with one of the two ids set the list holds one leaderboard.
    // The titles come from settings, so this has to stay above the move further down.
    for (const std::string& id : {settings.coinLeaderboard, settings.levelLeaderboard})
      if (!id.empty()) serviceOptions.leaderboards.push_back({id, settings.TitleOf(id)});
    for (const std::string& id : settings.achievements)
      if (!id.empty()) serviceOptions.achievements.push_back({id, settings.TitleOf(id)});
    auto& services = world.AddSystem(std::make_unique<platform::LocalGameServices>(serviceOptions));
    world.Provide<platform::GameServices>(&services);
    world.Provide<platform::LocalGameServices>(&services);
    // LocalSocial is built on the game services object, so that one has to exist first.
    auto& social = world.AddSystem(std::make_unique<platform::LocalSocial>(services));
    world.Provide<platform::Social>(&social);

    const std::string analyticsFile = (data / platform::JsonlAnalytics::kFileName).string();
    std::error_code ec;
    // Measured before the analytics object is created, so that nothing this run writes is counted:
    // a file already holding 500 bytes gives 500, a missing one 0. The error_code overloads report
    // a failure in ec instead of throwing.
    const std::uintmax_t analyticsStart =
        fs::exists(analyticsFile, ec) ? fs::file_size(analyticsFile, ec) : 0;
    analytics_ = std::make_unique<platform::JsonlAnalytics>(analyticsFile, &world.clock());
    world.Provide<platform::Analytics>(analytics_.get());

    // Headless runs never pop up a browser.
    host_ = std::make_unique<platform::DesktopHost>(
        world, context.headless ? platform::DesktopHost::RecordingBackend()
                                : platform::DesktopHost::SdlBackend());
    world.Provide<platform::Host>(host_.get());

    // settings is moved from here, so everything that reads it has to come earlier.
    game::ServiceSettings::SetCurrent(std::move(settings));
    game::GameManager::Attach(&world);
    game::RegisterServiceComponents(world.registry());
    game::ServiceCallsImp::ProvideTo(world);
    world.AddSystem(std::make_unique<ServicesSpawner>());

    // The commands are added only if the ScriptRunner is already in the world. They receive plain
    // pointers to systems the world owns.
    if (auto* runner = world.GetSystem<engine::ScriptRunner>()) {
      game::ServiceCommandTargets targets;
      targets.ads = &ads;
      targets.store = &store;
      targets.services = &services;
      targets.analyticsFile = analyticsFile;
      // On failure file_size returns the largest uintmax_t value, which would be a useless offset,
      // so 0 is used instead.
      targets.analyticsStart = ec ? 0 : analyticsStart;
      game::AddServiceCommands(*runner, targets);
    }
    return true;
  }

 private:
  // The default has to be a valid mode word, because Install parses it even when --ads is not
  // given.
  std::string adsMode_ = "ready";
  std::string loginMode_ = "ok";
  // The destructor body detaches GameManager before these two members are destroyed, host_ first
  // and then analytics_.
  std::unique_ptr<platform::JsonlAnalytics> analytics_;
  std::unique_ptr<platform::DesktopHost> host_;
};

}  // namespace

std::unique_ptr<AppModule> MakeServicesModule() {
  return std::make_unique<ServicesModule>();
}
