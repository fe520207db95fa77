#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace game {

// The configuration of the outside services, read from assets/data/ServiceSettings.json:
// this game's and the promoted games' store package ids, the store link formats, the
// privacy and web addresses, the ad unit and app ids, the analytics app key, and the
// leaderboard and achievement ids. Values here are defaults only; the file decides.
struct ServiceSettings {
  static constexpr const char* kAsset = "data/ServiceSettings";

  std::string productName = "Nitro Streets";
  std::string gamePackage;
  std::string testPackage;
  std::vector<std::string> promotedPackages;  // the menu's "game1", "game2" ...
  std::string storeAppPackage = "com.android.vending";
  // A details page is the link followed directly by the package id.
  std::string storeAppLink = "market://details?id=";
  std::string storeWebLink = "https://play.google.com/store/apps/details?id=";
  std::string privacyPolicyUrl;
  std::string webUrl;

  std::string analyticsAppKey;  // 24 hexadecimal digits
  std::string analyticsChannel = "Android";

  std::string admobBannerId, admobFullId, admobRewardId;
  std::string velaId;  // 7 digits
  std::string chartboostAppId, chartboostAppSign;
  int rewardCount = 2000;

  std::string coinLeaderboard = "RireZeVova";
  std::string levelLeaderboard;
  std::array<std::string, 5> achievements;
  // Screen titles of the leaderboards and achievements, by id (desktop screens).
  std::vector<std::pair<std::string, std::string>> titles;

  // Reads the file. Every fault is one message naming the file and the field; a faulty
  // field keeps its default.
  static ServiceSettings Load(engine::Resources& resources, std::vector<std::string>& errors);

  // The settings in use: the defaults until the program installs the loaded ones.
  static const ServiceSettings& Current();
  static void SetCurrent(ServiceSettings settings);

  // The title of a leaderboard or achievement id, or the id itself.
  std::string TitleOf(const std::string& id) const;
};

}  // namespace game
