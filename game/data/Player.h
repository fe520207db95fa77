#pragma once

#include "game/data/PlayerInfo.h"
#include "game/data/PreferenceStore.h"

namespace game {

// The player's wallet, lifetime counters and one-time flags. Every value is loaded at
// construction (a missing key takes the player sheet's default) and stored on every set.
class Player {
 public:
  Player(PreferenceStore prefs, const PlayerInfo& defaults);
  // Loads every value again from the store: after a batch that could not be saved, the
  // wallet shows what is saved (or waiting to be), never what was dropped.
  void Reload();

  int Coins() const { return coins_; }
  void SetCoins(int v);
  int Tickets() const { return diamond_; }
  void SetTickets(int v);
  int Nos() const { return nos_; }
  void SetNos(int v);
  bool RemoveAds() const { return removeAds_; }
  void SetRemoveAds(bool v);
  bool Guideed() const { return guideed_; }
  void SetGuideed(bool v);
  int Playnum() const { return playnum_; }
  void SetPlaynum(int v);
  int Startnum() const { return startnum_; }
  void SetStartnum(int v);
  int Usednos() const { return usednos_; }
  void SetUsednos(int v);
  int Getcoins() const { return getcoins_; }
  void SetGetcoins(int v);
  int Useddia() const { return useddia_; }
  void SetUseddia(int v);
  bool Frist_three_star() const { return fristThreeStar_; }
  void SetFrist_three_star(bool v);
  bool Frist_unlocked_level_c() const { return fristUnlockedLevelC_; }
  void SetFrist_unlocked_level_c(bool v);
  bool Frist_used_nos() const { return fristUsedNos_; }
  void SetFrist_used_nos(bool v);

  // Owned goods live only in the store: "STR_GOOD" + id.
  static bool CheckForHave(PreferenceStore prefs, int goodid);
  static void SetGoodHave(PreferenceStore prefs, int goodid);

 private:
  PreferenceStore prefs_;
  PlayerInfo defaults_;
  int coins_;
  int diamond_;
  int nos_;
  bool removeAds_;
  bool guideed_;
  int playnum_;
  int startnum_;
  int usednos_;
  int getcoins_;
  int useddia_;
  bool fristThreeStar_;
  bool fristUnlockedLevelC_;
  bool fristUsedNos_;
};

}  // namespace game
