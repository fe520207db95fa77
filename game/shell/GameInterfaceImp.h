#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/shell/GameInterface.h"

namespace engine {
class World;
}

namespace game {

// The reward dispatch: turns a finished rewarded ad into coins, nitro or a screen effect by
// the pending kind (GameMgr::gt), with different effects in the front end ("Garage") and in
// a race scene. The argument of AddCoins is not used.
class GameInterfaceImp : public GameInterface {
 public:
  static constexpr int kAdCoins = 5000;
  static constexpr int kAdNos = 3;

  // Filled by the results screen: the race's coin reward before any multiplier, and the
  // double-your-reward panel it opened.
  static int allRecond;
  static engine::Ref<engine::SceneObject> RewardPanel;

  explicit GameInterfaceImp(engine::World& world) : world_(world) {}

  void AddCoins(int num) override;

  // "Get" + amount + "Coin" / " Nos.".
  static std::string CoinToast(long long amount);
  static std::string NosToast(long long amount);

 private:
  void InRace();
  void InGarage();

  engine::World& world_;
};

}  // namespace game
