/*
 * Gives shell tests a game of their own: a temporary folder holding a copy of the assets and a
 * user folder, and over it a world with preferences, resources, analytics and options provided to
 * it. A test may change assets first, then calls Start for a bare world or StartGame for one with
 * the garage loaded. Start can be called again, and since the user folder stays, the new program
 * finds what the last one saved. The destructor ends the world and then deletes the folder.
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

#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameOptions.h"
#include "game/text_audio/TextLuangerManager.h"
#include "platform/analytics/NullAnalytics.h"
#include "tests/support/ShippedAssets.h"

namespace gametest {

// Remembers the analytics calls of a start.
class RecordingAnalytics : public platform::NullAnalytics {
 public:
  // The views are copied into strings, since the text behind them need not outlive the call.
  void Start(std::string_view key, std::string_view channel) override {
    calls.push_back("Start " + std::string(key) + " " + std::string(channel));
  }
  void ProfileSignIn(std::string_view id) override { calls.push_back("SignIn " + std::string(id)); }
  void SetLogEnabled(bool on) override { calls.push_back(on ? "Log on" : "Log off"); }
  void SetEncryptEnabled(bool on) override { calls.push_back(on ? "Encrypt on" : "Encrypt off"); }
  std::vector<std::string> calls;
};

// A game world over a private copy of the shipped assets (plus a race scene "1") and a
// private data folder. Restart ends the program and starts a new one on the same folder.
class ShellFixture : public ::testing::Test {
 protected:
  ShellFixture() {
    root_ = ShippedAssets::FreshFolder("ns-shell");
    auto real = ShippedAssets::Root();
    ShippedAssets::Copy(root_ / "assets", {"data", "templates", "materials"});
    std::filesystem::create_directories(root_ / "assets/scenes");
    std::filesystem::copy(real / "scenes/Garage.json", root_ / "assets/scenes/Garage.json");
    // The race scene has no objects, so a test that loads it brings in nothing but what it adds
    // itself.
    WriteAsset("scenes/1.json", {{"objects", nlohmann::json::array()}});
    std::filesystem::create_directories(root_ / "user");
  }
  // The world is stopped first, so nothing still works on the folder when it is removed. The error
  // code form reports a failed removal without throwing, and an exception leaving a destructor
  // would end the program.
  ~ShellFixture() override {
    Stop();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  void WriteAsset(const std::string& relative, const nlohmann::json& doc) {
    auto path = root_ / "assets" / relative;
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // for whoever reads it next.
    std::ofstream(path) << doc.dump(1);
  }
  nlohmann::json ReadAsset(const std::string& relative) {
    std::ifstream in(root_ / "assets" / relative);
    return nlohmann::json::parse(in);
  }
  std::string assetsDir() const { return (root_ / "assets").string(); }
  std::string userDir() const { return (root_ / "user").string(); }

  // A new program: world, preferences and resources (no scene loaded yet).
  void Start() {
    Stop();
    engine::WorldOptions o;
    o.assetsDir = assetsDir();
    // A fixed seed keeps random choices the same from run to run.
    o.seed = 7;
    world = std::make_unique<engine::World>(o);
    prefs = std::make_unique<engine::Prefs>(userDir());
    resources = std::make_unique<engine::Resources>(assetsDir());
    // The world gets plain pointers; the fixture keeps the ownership.
    world->Provide<engine::Prefs>(prefs.get());
    world->Provide<engine::Resources>(resources.get());
    world->Provide<platform::Analytics>(&analytics);
    world->Provide<game::GameOptions>(&options);
    // Must come before any scene is loaded, because the garage names this component in its file.
    world->registry().Register<game::GameContext>("GameContext");
  }
  // The world goes first, while the preferences and resources it points to still exist. The text
  // manager is static and has to be emptied separately. Calling this with nothing started is fine,
  // as resetting an empty pointer does nothing.
  void Stop() {
    world.reset();
    game::TextLuangerManager::Reset();
    prefs.reset();
    resources.reset();
  }
  void Frame() { world->Step(1.0 / 60.0); }
  // Loads a scene and runs the frame that activates it.
  void Load(const std::string& scene) {
    // A failed ASSERT leaves only this function, so the calling test goes on without the scene.
    ASSERT_TRUE(world->LoadScene(scene));
    Frame();
  }
  // Start, then the front end.
  void StartGame() {
    Start();
    Load("Garage");
  }
  // Counts objects and not components: two contexts on one object add one.
  int CountContexts() {
    int n = 0;
    world->ForEachObject([&](engine::SceneObject& o) {
      if (o.GetComponent<game::GameContext>()) ++n;
    });
    return n;
  }

  // Analytics and options belong to the fixture and not to one start, so recorded calls add up
  // over several starts.
  RecordingAnalytics analytics;
  game::GameOptions options;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::Prefs> prefs;
  std::unique_ptr<engine::Resources> resources;

 private:
  std::filesystem::path root_;
};

}  // namespace gametest
