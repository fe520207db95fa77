/*
 * Keeps the player's wallet, counters and flags in memory, in step with the preference store.
 * Construction fills the copy through Reload; after that the getters answer from memory alone,
 * while a setter changes the field and then writes the same value under its key. Owned goods are
 * the exception: they have no field, so two static functions go to the store on each call.
 */
#include "game/data/Player.h"

namespace game {

namespace {
// These strings name data already saved on devices, so a change to one, even to its spelling,
// makes the saved value read as missing.
constexpr const char* kCoins = "STR_COINS";
// The diamond balance is stored under the tickets key: diamond_ and Tickets() are the same number.
constexpr const char* kTickets = "STR_TICKETS";
constexpr const char* kNos = "STR_NOS";
constexpr const char* kRemoveAds = "STR_REMOVE_ADS";
constexpr const char* kGuide = "STR_GUIDE_ED";
constexpr const char* kPlaynum = "STR_PLAYNUM";
constexpr const char* kStart = "STR_START";
constexpr const char* kUsedNos = "STR_USEDNOS";
constexpr const char* kGetCoins = "STR_GETCOINS";
constexpr const char* kUsedDia = "STR_USEDDIA";
constexpr const char* kFirstThree = "STR_FRIST_THREE";
constexpr const char* kFirstLevelC = "STR_FRIST_UNLOCKCAR_LEVEL_C";
constexpr const char* kFirstUsedNos = "STR_FRIST_USEDNOSNUM";
constexpr const char* kGood = "STR_GOOD";
}  // namespace

Player::Player(PreferenceStore prefs, const PlayerInfo& defaults)
    : prefs_(prefs), defaults_(defaults) {
  // The number and flag fields have no initialisers, so this call gives them their first values;
  // it needs prefs_ and defaults_, which are set by then.
  Reload();
}

void Player::Reload() {
  // The default is not written back. With defaultcoins 500 and nothing stored, Coins() gives 500
  // until the first SetCoins.
  coins_ = prefs_.GetInt(kCoins, defaults_.defaultcoins);
  diamond_ = prefs_.GetInt(kTickets, defaults_.defaultdiamond);
  nos_ = prefs_.GetInt(kNos, defaults_.defaultnos);
  removeAds_ = prefs_.GetBool(kRemoveAds, false);
  guideed_ = prefs_.GetBool(kGuide, false);
  playnum_ = prefs_.GetInt(kPlaynum, 0);
  startnum_ = prefs_.GetInt(kStart, 0);
  usednos_ = prefs_.GetInt(kUsedNos, 0);
  getcoins_ = prefs_.GetInt(kGetCoins, 0);
  useddia_ = prefs_.GetInt(kUsedDia, 0);
  fristThreeStar_ = prefs_.GetBool(kFirstThree, false);
  fristUnlockedLevelC_ = prefs_.GetBool(kFirstLevelC, false);
  fristUsedNos_ = prefs_.GetBool(kFirstUsedNos, false);
}

// Takes any int as it comes; PlayerManager applies the limits before calling.
void Player::SetCoins(int v) {
  coins_ = v;
  prefs_.SetInt(kCoins, v);
}
void Player::SetTickets(int v) {
  diamond_ = v;
  prefs_.SetInt(kTickets, v);
}
void Player::SetNos(int v) {
  nos_ = v;
  prefs_.SetInt(kNos, v);
}
void Player::SetRemoveAds(bool v) {
  removeAds_ = v;
  prefs_.SetBool(kRemoveAds, v);
}
void Player::SetGuideed(bool v) {
  guideed_ = v;
  prefs_.SetBool(kGuide, v);
}
void Player::SetPlaynum(int v) {
  playnum_ = v;
  prefs_.SetInt(kPlaynum, v);
}
void Player::SetStartnum(int v) {
  startnum_ = v;
  prefs_.SetInt(kStart, v);
}
void Player::SetUsednos(int v) {
  usednos_ = v;
  prefs_.SetInt(kUsedNos, v);
}
void Player::SetGetcoins(int v) {
  getcoins_ = v;
  prefs_.SetInt(kGetCoins, v);
}
void Player::SetUseddia(int v) {
  useddia_ = v;
  prefs_.SetInt(kUsedDia, v);
}
void Player::SetFrist_three_star(bool v) {
  fristThreeStar_ = v;
  prefs_.SetBool(kFirstThree, v);
}
void Player::SetFrist_unlocked_level_c(bool v) {
  fristUnlockedLevelC_ = v;
  prefs_.SetBool(kFirstLevelC, v);
}
void Player::SetFrist_used_nos(bool v) {
  fristUsedNos_ = v;
  prefs_.SetBool(kFirstUsedNos, v);
}

// Good 7 is looked up under "STR_GOOD7"; a good that was never granted has no key and reads as
// false.
bool Player::CheckForHave(PreferenceStore prefs, int goodid) {
  return prefs.GetBool(PreferenceStore::Key(kGood, goodid), false);
}

void Player::SetGoodHave(PreferenceStore prefs, int goodid) {
  prefs.SetBool(PreferenceStore::Key(kGood, goodid), true);
}

}  // namespace game
