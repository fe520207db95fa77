/*
 * Runs the wallet on top of Player: it checks and limits each amount, has Player store the result,
 * and then emits countersChanged so that listeners see the new balance. Spends go through a
 * balance check first and return false before anything is written or emitted. The object also
 * registers itself as the global Instance and counts a start when it is built.
 */
#include "game/data/PlayerManager.h"

#include <limits>

#include "engine/prefs/Prefs.h"
#include "game/data/GameDataGet.h"
#include "game/data/MapManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/gameservices/GameServices.h"

namespace game {

PlayerManager* PlayerManager::Instance = nullptr;

namespace {
// a + b, held at the ends of the int range instead of wrapping round.
int Saturated(int a, long long b) {
  // The sum is made in 64 bits, where it cannot overflow for the amounts passed here. 2147483000 +
  // 1000 gives 2147484000, which is above the int range and comes back as 2147483647.
  long long sum = static_cast<long long>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}
}  // namespace

PlayerManager::PlayerManager(PreferenceStore prefs, GameDataGet& data,
                             platform::Analytics& analytics, platform::GameServices& services)
    : prefs_(prefs),
      player_(std::make_unique<Player>(prefs, data.GetPlayerInfo())),
      analytics_(analytics),
      services_(services) {
  Instance = this;
  // Needs player_ to be loaded, and writes the new count to the store straight away.
  SetStartNum(Saturated(player_->Startnum(), 1));
}

PlayerManager::~PlayerManager() {
  // A manager built later may already have taken over Instance, and the end of the older one must
  // not clear it.
  if (Instance == this) Instance = nullptr;
}

void PlayerManager::AddCoins(int num) {
  // The balance and the lifetime count move together: a kill never leaves them apart.
  engine::Prefs& prefs = prefs_.prefs();
  // Both setters below write through this same Prefs object, which is what puts them in one batch.
  prefs.BeginBatch();
  player_->SetCoins(Saturated(player_->Coins(), num));
  player_->SetGetcoins(Saturated(player_->Getcoins(), num));
  prefs.EndBatch(engine::Prefs::OnFailure::Keep);
  // Emitted after the batch has ended, with the limited balance rather than the amount added.
  countersChanged.Emit(Counter::Coins, player_->Coins());
}

void PlayerManager::Reload() {
  player_->Reload();
  // Any of the three balances may differ after the reload, so all are announced, changed or not.
  countersChanged.Emit(Counter::Coins, player_->Coins());
  countersChanged.Emit(Counter::Tickets, player_->Tickets());
  countersChanged.Emit(Counter::Nos, player_->Nos());
}

bool PlayerManager::GetCoins(std::string_view item, int amount, int num) {
  // A price equal to the balance is accepted and leaves 0.
  if (player_->Coins() < num) return false;
  // Widened before the minus sign, because the negative of the smallest int does not fit in an
  // int.
  player_->SetCoins(Saturated(player_->Coins(), -static_cast<long long>(num)));
  analytics_.Use(item, amount, num);
  countersChanged.Emit(Counter::Coins, player_->Coins());
  return true;
}

int PlayerManager::Coins() {
  int coins = player_->Coins();
  services_.ReportScore(kCoinLeaderboard, coins);
  return coins;
}

void PlayerManager::AddTickets(int num) {
  player_->SetTickets(Saturated(player_->Tickets(), num));
  countersChanged.Emit(Counter::Tickets, player_->Tickets());
}

bool PlayerManager::GetTickets(int num) {
  if (player_->Tickets() < num) return false;
  player_->SetTickets(Saturated(player_->Tickets(), -static_cast<long long>(num)));
  // The lifetime count grows by the amount spent, so it rises as the balance falls: spending 3 of
  // 10 leaves 7 and adds 3 here.
  player_->SetUseddia(Saturated(player_->Useddia(), num));
  countersChanged.Emit(Counter::Tickets, player_->Tickets());
  return true;
}

void PlayerManager::AddNos(int num) {
  player_->SetNos(Saturated(player_->Nos(), num));
  countersChanged.Emit(Counter::Nos, player_->Nos());
}

bool PlayerManager::GetNos(int num) {
  if (player_->Nos() < num) return false;
  player_->SetNos(Saturated(player_->Nos(), -static_cast<long long>(num)));
  player_->SetUsednos(Saturated(player_->Usednos(), num));
  countersChanged.Emit(Counter::Nos, player_->Nos());
  return true;
}

int PlayerManager::Star() const {
  int stars = 0;
  // With no map manager alive the total is 0.
  if (MapManager::Instance)
    for (const auto& map : MapManager::Instance->mapList) stars = Saturated(stars, map->StarNum());
  return stars;
}

bool PlayerManager::CheckForHave(int goodid) const {
  return Player::CheckForHave(prefs_, goodid);
}

void PlayerManager::SetGoodHave(int goodid) {
  Player::SetGoodHave(prefs_, goodid);
}

}  // namespace game
