#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DataFixture.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/data/CarTemplate.h"
#include "game/data/GameDataGet.h"
#include "game/data/PreferenceStore.h"
#include "platform/analytics/NullAnalytics.h"
#include "platform/gameservices/NullGameServices.h"

namespace gametest {

// Remembers what the wallet sends to analytics and to the leaderboard.
class RecordingAnalytics : public platform::NullAnalytics {
 public:
  void Use(std::string_view item, int amount, double price) override {
    uses.push_back(std::string(item) + "/" + std::to_string(amount) + "/" +
                   std::to_string(static_cast<long long>(price)));
  }
  std::vector<std::string> uses;
};

class RecordingGameServices : public platform::NullGameServices {
 public:
  void ReportScore(std::string_view board, long long score) override {
    scores.push_back(std::string(board) + "=" + std::to_string(score));
  }
  std::vector<std::string> scores;
};

// A data folder with its own prefs.db and a copy of the shipped sheets; Restart closes and
// reopens the preferences as a new program start would.
class ProgressFixture : public ::testing::Test {
 protected:
  ProgressFixture() {
    std::filesystem::create_directories(data.Path("user"));
    Restart();
  }

  void Restart() {
    prefs.reset();
    prefs = std::make_unique<engine::Prefs>(data.Path("user").string());
    resources = std::make_unique<engine::Resources>(data.dir());
    get = std::make_unique<game::GameDataGet>(*resources);
  }

  game::PreferenceStore store() { return game::PreferenceStore(*prefs); }

  // The shipped car templates, read the way the game context reads them.
  std::vector<game::CarTemplate> ShippedCars() {
    engine::Resources real(RealAssets().string());
    std::vector<game::CarTemplate> cars;
    for (const char* name : {"Sparrow", "Badger", "Comet", "Raptor", "Mirage", "Tempest", "Vortex",
                             "Phantom", "Nebula", "Apex"}) {
      auto doc = real.LoadJson(std::string("templates/") + name);
      cars.push_back(game::CarTemplate::FromDocument(*doc, real));
    }
    return cars;
  }

  TempData data;
  std::unique_ptr<engine::Prefs> prefs;
  std::unique_ptr<engine::Resources> resources;
  std::unique_ptr<game::GameDataGet> get;
};

}  // namespace gametest
