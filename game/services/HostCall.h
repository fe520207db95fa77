#pragma once

#include <string>

namespace game {

// The host bridge: the store page (in the store app when it is installed, otherwise its web
// page in the browser), sharing the game's download text, and the routing of leaderboard
// and achievement requests. Works on the world the façade is attached to.
class HostCall {
 public:
  static void RateGame();
  static void OpenDownload(const std::string& pName);
  static void OpenGooglePlay(const std::string& pName);
  // Whether the host would launch the package.
  static bool ChecakPacakge(const std::string& pName);
  static void ShareOther();
  // "<product> Great Game. Download Url <store web page of this game>".
  static std::string ShareText();
  static void ShowLeaderboardsRequested(int maxlevel, int type);
  static void ShowAchievementsRequested(int cv1, int cv2, int cv3, int cv4, int cv5);
  static void ShowMoreGames() {}

  // The toast after sharing.
  static constexpr const char* kShareCopied = "Share text copied to the clipboard";
  static constexpr const char* kShareFailed = "Sharing is not available";
};

}  // namespace game
