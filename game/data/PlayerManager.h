#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Signal.h"
#include "game/data/Player.h"
#include "game/data/PreferenceStore.h"

namespace platform {
class Analytics;
class GameServices;
}  // namespace platform

namespace game {

class GameDataGet;

// The wallet every screen reads, credits and spends. Diamonds are "tickets" in the names.
// Spends refuse a shortfall and change nothing; credits and lifetime counters stop at the
// largest (or smallest) int instead of wrapping round.
class PlayerManager {
 public:
  static PlayerManager* Instance;
  // The coin leaderboard every read of Coins reports to.
  static constexpr const char* kCoinLeaderboard = "RireZeVova";

  // Counts this start: StartNum = stored start count + 1.
  PlayerManager(PreferenceStore prefs, GameDataGet& data, platform::Analytics& analytics,
                platform::GameServices& services);
  ~PlayerManager();
  PlayerManager(const PlayerManager&) = delete;
  PlayerManager& operator=(const PlayerManager&) = delete;

  // A wallet counter and its new value, after every credit and every spend that happened.
  enum class Counter { Coins, Tickets, Nos };
  engine::Signal<Counter, int> countersChanged;

  // Credits coins and the lifetime count in one batch (it waits in memory if the disk
  // refuses it, and is written whole later).
  void AddCoins(int num);
  // The wallet as stored again, after a batch that was dropped (see Player::Reload).
  void Reload();
  // Spends `num` coins; an analytics item-use (item, amount, price num) on success.
  bool GetCoins(std::string_view item, int amount, int num);
  // Reports the balance to the coin leaderboard on every read.
  int Coins();
  void AddTickets(int num);
  bool GetTickets(int num);
  int Tickets() const { return player_->Tickets(); }
  void AddNos(int num);
  bool GetNos(int num);
  int Nos() const { return player_->Nos(); }
  int UsedNos() const { return player_->Usednos(); }
  int Getcoins() const { return player_->Getcoins(); }
  int UsedDia() const { return player_->Useddia(); }
  // The sum of the star counts of all maps.
  int Star() const;

  bool CheckForHave(int goodid) const;
  void SetGoodHave(int goodid);

  bool GuideEd() const { return player_->Guideed(); }
  void SetGuideEd(bool v) { player_->SetGuideed(v); }
  int PlayNum() const { return player_->Playnum(); }
  void SetPlayNum(int v) { player_->SetPlaynum(v); }
  int StartNum() const { return player_->Startnum(); }
  void SetStartNum(int v) { player_->SetStartnum(v); }
  bool Frist_three_star() const { return player_->Frist_three_star(); }
  void SetFrist_three_star(bool v) { player_->SetFrist_three_star(v); }
  bool Frist_unlocked_level_c() const { return player_->Frist_unlocked_level_c(); }
  void SetFrist_unlocked_level_c(bool v) { player_->SetFrist_unlocked_level_c(v); }
  bool Frist_used_nos() const { return player_->Frist_used_nos(); }
  void SetFrist_used_nos(bool v) { player_->SetFrist_used_nos(v); }

  Player& player() { return *player_; }

 private:
  PreferenceStore prefs_;
  std::unique_ptr<Player> player_;
  platform::Analytics& analytics_;
  platform::GameServices& services_;
};

}  // namespace game
