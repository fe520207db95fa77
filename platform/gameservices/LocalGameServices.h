#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/System.h"
#include "platform/gameservices/GameServices.h"

namespace platform {

// A leaderboard or achievement the desktop game services know, with the title its screen
// shows.
struct ServiceEntryInfo {
  std::string id;
  std::string title;
};

// The desktop game services: a sign-in that can be told to fail, and leaderboards and
// achievements kept in SQLite (gameservices.db) with their screens, which the game draws as
// overlays. A leaderboard keeps each player's best score; an achievement is unlocked by the
// first report of progress above 0 and keeps the highest progress reported. Login events
// are delivered at the start of a frame.
class LocalGameServices : public GameServices, public engine::System {
 public:
  enum class Screen { None, Leaderboards, Achievements };

  struct Options {
    std::string databasePath;
    std::string playerName = "Player";
    bool loginSucceeds = true;
    std::vector<ServiceEntryInfo> leaderboards;
    std::vector<ServiceEntryInfo> achievements;
  };

  struct Score {
    int rank = 0;
    std::string player;
    long long score = 0;
  };
  struct Board {
    ServiceEntryInfo info;
    std::vector<Score> scores;  // best first
  };
  struct Achievement {
    ServiceEntryInfo info;
    double progress = 0.0;
    bool unlocked = false;
  };

  static constexpr const char* kDatabaseName = "gameservices.db";
  // Rows a leaderboard screen lists.
  static constexpr int kScreenRows = 10;

  explicit LocalGameServices(Options options);
  ~LocalGameServices() override;

  bool IsInitialized() const override { return signedIn_; }
  void Initialize() override;
  void SignOut() override;
  void ReportScore(std::string_view leaderboard, long long score) override;
  void ShowLeaderboard() override;
  void ReportAchievement(std::string_view achievement, double progress) override;
  void ShowAchievements() override;

  // Whether the next sign-in succeeds (automation: "services login ok|fail").
  void SetLoginSucceeds(bool succeeds) { options_.loginSucceeds = succeeds; }
  bool signingIn() const { return signingIn_; }
  const std::string& playerName() const { return options_.playerName; }

  // Reports that say whether they were kept (the social interface's completion).
  bool SubmitScore(std::string_view leaderboard, long long score);
  bool SubmitProgress(std::string_view achievement, double progress);

  // ---- what the game's overlays draw
  Screen screen() const { return screen_; }
  void CloseScreen() { screen_ = Screen::None; }
  // Every known leaderboard (and any other that holds scores), best scores first.
  std::vector<Board> Leaderboards(int rows = kScreenRows) const;
  std::vector<Achievement> Achievements() const;
  std::optional<long long> BestScore(std::string_view leaderboard) const;

  // Ends a sign-in that is under way (login event).
  void Tick();
  void BeginFrame(engine::World& world) override;

 private:
  bool OpenDatabase();
  Options options_;
  struct Store;
  std::unique_ptr<Store> store_;
  bool signedIn_ = false;
  bool signingIn_ = false;
  Screen screen_ = Screen::None;
};

}  // namespace platform
