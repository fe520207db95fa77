/*
 * Gives service tests a game they can restart at will. The constructor prepares private asset and
 * user folders, Start wires a new world with its services, and Load brings in a scene and, for
 * Garage, the Services object. Start calls Stop first, while the user folder carries saves and the
 * store's journal over to the next run. Pointers such as store and ads lead into the current world
 * and hold only until the next Stop. Toasts and analytics events gather in the fixture across
 * restarts until a test clears them.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "game/data/PlayerManager.h"
#include "game/services/AdsIds.h"
#include "game/services/ServiceCallsImp.h"
#include "game/services/ServiceComponents.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameMgr.h"
#include "game/shell/GameOptions.h"
#include "game/shell/ServiceSettings.h"
#include "game/ui/MessageWindow.h"
#include "platform/ads/HouseAds.h"
#include "platform/analytics/NullAnalytics.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/host/DesktopHost.h"
#include "platform/purchasing/SandboxStore.h"
#include "platform/social/LocalSocial.h"
#include "tests/support/ShippedAssets.h"

namespace servicetest {

// Remembers the analytics events ("id / label") and pages.
class RecordingAnalytics : public platform::NullAnalytics {
 public:
  // Joins both parts into one string, such as "Shop / 15000.coins", which Count then compares
  // whole.
  void Event(std::string_view id, std::string_view label) override {
    events.push_back(std::string(id) + " / " + std::string(label));
  }
  std::vector<std::string> events;
};

// The program's services on a private copy of the assets (with an empty race scene "1")
// and a private data folder: house ads, the sandbox store, the local game services with the
// social interface, a recording host, the front end with the services' object.
class ServicesFixture : public ::testing::Test {
 protected:
  ServicesFixture() {
    root_ = ShippedAssets::FreshFolder("ns-services");
    auto real = ShippedAssets::Root();
    // Scenes are left out of the copy, because the two that are needed are written below.
    ShippedAssets::Copy(root_ / "assets", {"data", "templates", "materials", "sprites"});
    std::filesystem::create_directories(root_ / "assets/scenes");
    {
      // The front end reduced to its start-up context: these tests are about the services,
      // not the front end's screens.
      std::ifstream in(real / "scenes/Garage.json");
      nlohmann::json garage = nlohmann::json::parse(in);
      nlohmann::json kept = nlohmann::json::array();
      for (auto& o : garage["objects"])
        if (o.value("name", "") == "GameContext1") kept.push_back(o);
      garage["objects"] = kept;
      std::ofstream(root_ / "assets/scenes/Garage.json") << garage.dump();
    }
    std::ofstream(root_ / "assets/scenes/1.json") << R"({"objects": []})";
    std::filesystem::create_directories(root_ / "user");
    engine::Log::SetLevel(engine::LogLevel::Warning);
    // The signal is static and outlasts the fixture, while the handler captures this, so the
    // connection is held as a member and ends with the fixture.
    toastSeen_ = game::MessageWindow::Toasted().Connect(
        [this](const std::string& t) { toasts.push_back(t); });
    // These are static and shared by the tests of one process, so they are set here to keep an
    // earlier test's values out.
    game::GameMgr::gt = game::AdGetType::Coins;
    game::GameManager::bVelaRank = true;
  }
  ~ServicesFixture() override {
    // The world and preferences must be closed before their folder is removed.
    Stop();
    engine::Log::SetLevel(engine::LogLevel::Info);
    std::error_code ec;
    // The overload with an error code does not throw on a file system error, which matters inside
    // a destructor.
    std::filesystem::remove_all(root_, ec);
  }

  std::string assetsDir() const { return (root_ / "assets").string(); }
  std::string userDir() const { return (root_ / "user").string(); }
  std::string UserFile(const std::string& name) const { return (root_ / "user" / name).string(); }

  // A new program on the same data folder; `store` replaces the sandbox store as the
  // purchasing service (it must outlive the world).
  void Start(platform::Purchasing* storeOverride = nullptr) {
    // The old world and preferences have to be gone before new ones open the same user folder.
    Stop();
    engine::WorldOptions o;
    o.assetsDir = assetsDir();
    // A fixed seed keeps runs repeatable.
    o.seed = 7;
    world = std::make_unique<engine::World>(o);
    prefs = std::make_unique<engine::Prefs>(userDir());
    resources = std::make_unique<engine::Resources>(assetsDir());
    // The world is given plain pointers; ownership stays with the fixture, which is why Stop
    // destroys the world first.
    world->Provide<engine::Prefs>(prefs.get());
    world->Provide<engine::Resources>(resources.get());
    world->Provide<platform::Analytics>(&analytics);
    world->Provide<game::GameOptions>(&options);

    // Component types must be registered before a scene or template that names them is loaded.
    auto& reg = world->registry();
    engine::RegisterUiComponents(reg);
    reg.Register<game::GameContext>("GameContext");
    game::RegisterServiceComponents(reg);
    ui = &world->AddSystem(std::make_unique<engine::UiSystem>(*world, nullptr));
    ui->SetScreenSize({1280, 720});
    world->AddSystem(std::make_unique<engine::EventSystem>(*ui, nullptr));

    std::vector<std::string> errors;
    // Loaded before the services are made, since the leaderboards and achievements below take
    // their ids from it.
    game::ServiceSettings settings = game::ServiceSettings::Load(*resources, errors);
    EXPECT_TRUE(errors.empty());
    game::AdsIds::Load(settings);
    game::ServiceSettings::SetCurrent(settings);

    ads = &world->AddSystem(std::make_unique<platform::HouseAds>());
    // One object is provided under two types: the interface, and the concrete class for code that
    // needs its extra members.
    world->Provide<platform::Ads>(ads);
    world->Provide<platform::HouseAds>(ads);
    // The journal lies in the user folder, so purchases outlast a restart just as the preferences
    // do.
    store = &world->AddSystem(std::make_unique<platform::SandboxStore>(
        UserFile(platform::SandboxStore::kJournalName), Catalogue()));
    world->Provide<platform::SandboxStore>(store);
    // An override changes only what the game buys from; the member store still points to the
    // sandbox store.
    world->Provide<platform::Purchasing>(storeOverride ? storeOverride : store);
    platform::LocalGameServices::Options so;
    so.databasePath = UserFile(platform::LocalGameServices::kDatabaseName);
    so.playerName = "tester";
    // Read once per start, so a test has to set the flag before it calls Start.
    so.loginSucceeds = loginSucceeds;
    so.leaderboards = {{settings.coinLeaderboard, "Coins"}, {settings.levelLeaderboard, "Levels"}};
    for (const auto& id : settings.achievements) so.achievements.push_back({id, id});
    services = &world->AddSystem(std::make_unique<platform::LocalGameServices>(so));
    world->Provide<platform::GameServices>(services);
    world->Provide<platform::LocalGameServices>(services);
    social = &world->AddSystem(std::make_unique<platform::LocalSocial>(*services));
    world->Provide<platform::Social>(social);
    host = std::make_unique<platform::DesktopHost>(*world, HostBackend());
    world->Provide<platform::Host>(host.get());
    // Attached once the services are provided, so the game's static entry points do not see a
    // half-wired world.
    game::GameManager::Attach(world.get());
    game::ServiceCallsImp::ProvideTo(*world);
  }
  // The order matters: the static pointer is cleared first, then the world goes before the host,
  // preferences and resources it was given. Calling this with nothing started is fine, as
  // resetting an empty pointer does nothing; the first Start relies on that.
  void Stop() {
    game::GameManager::Attach(nullptr);
    world.reset();
    host.reset();
    prefs.reset();
    resources.reset();
  }
  void Frame() { world->Step(1.0 / 60.0); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Loads a scene (the front end brings the services' object, as the program does).
  void Load(const std::string& scene) {
    ASSERT_TRUE(world->LoadScene(scene));
    // A frame passes before the Services object is created, so the scene's own objects are running
    // by then.
    Frame();
    if (scene == "Garage") {
      // The reduced Garage scene keeps only the start-up context, so the services come from their
      // template.
      ASSERT_NE(world->Instantiate("Services"), nullptr);
      EXPECT_TRUE(world->loadErrors().empty()) << world->loadErrors().front();
    }
    Frame();
  }
  void StartGame(platform::Purchasing* storeOverride = nullptr) {
    Start(storeOverride);
    Load("Garage");
  }
  // Static and independent of any world, so tests can build further stores with the same products
  // on another journal. The last field is true for the twelve coin, diamond and nos products and
  // false for remove.ads and super.gift.
  static std::vector<platform::StoreProduct> Catalogue() {
    std::vector<platform::StoreProduct> products;
    for (const char* id : {"15000.coins", "200000.coins", "1300000.coins", "110.diamonds",
                           "720.diamonds", "1250.diamonds", "2700.diamonds", "7500.diamonds",
                           "18000.diamonds", "30.nos", "75.nos", "150.nos"})
      products.push_back({id, "$0.99", true});
    products.push_back({"remove.ads", "$2.99", false});
    products.push_back({"super.gift", "$4.99", false});
    return products;
  }
  platform::DesktopHost::Backend HostBackend() {
    // Both handlers only record what they are given and return true, so no browser opens and the
    // system clipboard is left alone.
    return {[this](const std::string& url) {
              opened.push_back(url);
              return true;
            },
            [this](const std::string& text) {
              clipboard = text;
              return true;
            }};
  }
  // Valid only while a start-up context is loaded, because the instance is null before Garage is
  // loaded and after Stop.
  game::PlayerManager& player() { return *game::PlayerManager::Instance; }
  // Counts exact matches since the fixture was made, restarts included.
  int Count(const std::string& event) const {
    return int(std::count(analytics.events.begin(), analytics.events.end(), event));
  }

  RecordingAnalytics analytics;
  game::GameOptions options;
  bool loginSucceeds = true;
  std::vector<std::string> toasts;
  engine::Connection toastSeen_;  // after toasts: goes first
  std::vector<std::string> opened;
  std::string clipboard;
  // Left to themselves, members are destroyed in reverse order, which would drop the preferences
  // before the world. The destructor's call to Stop sets the right order instead.
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::Prefs> prefs;
  std::unique_ptr<engine::Resources> resources;
  std::unique_ptr<platform::DesktopHost> host;
  engine::UiSystem* ui = nullptr;
  platform::HouseAds* ads = nullptr;
  platform::SandboxStore* store = nullptr;
  platform::LocalGameServices* services = nullptr;
  platform::LocalSocial* social = nullptr;

 private:
  std::filesystem::path root_;
};

}  // namespace servicetest
