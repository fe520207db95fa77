/*
 * Pays out a finished rewarded ad. GameManager::ShowRewardedAd stores the kind in GameMgr::gt
 * before the ad is shown; AddCoins then picks the garage or race handling by the active scene's
 * name, and that handler switches on the stored kind. Player counts change through PlayerManager,
 * boosts are noted in the context's GameConfig, and the screens are told through ports that fall
 * back to null implementations.
 */
#include "game/shell/GameInterfaceImp.h"

#include "engine/core/ServiceOr.h"
#include "engine/core/World.h"
#include "game/data/PlayerManager.h"
#include "game/shell/BonusScreen.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameMgr.h"
#include "game/shell/GarageScreen.h"
#include "game/shell/MapScreen.h"
#include "game/shell/RaceView.h"
#include "game/ui/MessageWindow.h"

namespace game {

int GameInterfaceImp::allRecond = 0;
engine::Ref<engine::SceneObject> GameInterfaceImp::RewardPanel;

namespace {
void Toast(const std::string& text) {
  MessageWindow::Toast(text);
}
// Null while no context is live; callers then skip the flag but still notify the map screen.
GameConfig* Config() {
  GameContext* context = GameContext::gameContext.get();
  return context ? &context->gameConfig : nullptr;
}
}  // namespace

std::string GameInterfaceImp::CoinToast(long long amount) {
  return "Get" + std::to_string(amount) + "Coin";
}

std::string GameInterfaceImp::NosToast(long long amount) {
  return "Get" + std::to_string(amount) + " Nos.";
}

void GameInterfaceImp::AddCoins(int /*num*/) {
  // Every scene not named "Garage" counts as a race, so renaming the front-end scene would
  // silently change what an ad grants.
  if (world_.activeSceneName() == "Garage")
    InGarage();
  else
    InRace();
}

void GameInterfaceImp::InRace() {
  PlayerManager* player = PlayerManager::Instance;
  switch (GameMgr::gt) {
    case AdGetType::Coins:
      if (player) player->AddCoins(kAdCoins);
      Toast(CoinToast(kAdCoins));
      break;
    case AdGetType::DoubleReward:
      // Adds allRecond one more time, not the doubled total that the toast names. The 2LL makes
      // the doubling run in long long, so a large reward cannot overflow int.
      if (player) player->AddCoins(allRecond);
      // The toast shows the doubled total (2 x 600 reads Get1200Coin).
      Toast(CoinToast(2LL * allRecond));
      // The panel may already be gone, in which case there is nothing to close.
      if (engine::SceneObject* panel = RewardPanel.get()) world_.Destroy(*panel);
      break;
    case AdGetType::Nos:
      if (player) player->AddNos(kAdNos);
      Toast(NosToast(kAdNos));
      // The count is read after AddNos, so with 2 in stock the label becomes "X5".
      if (player)
        engine::ServiceOr<RaceView, NullRaceView>(world_).SetNosText("X" +
                                                                     std::to_string(player->Nos()));
      break;
    // These two kinds have an effect only in the garage.
    case AdGetType::FreeBonus:
    case AdGetType::CarUpMax:
      break;
  }
}

void GameInterfaceImp::InGarage() {
  PlayerManager* player = PlayerManager::Instance;
  GarageScreen& garage = engine::ServiceOr<GarageScreen, NullGarageScreen>(world_);
  MapScreen& map = engine::ServiceOr<MapScreen, NullMapScreen>(world_);
  GameConfig* config = Config();
  switch (GameMgr::gt) {
    case AdGetType::Coins:
      if (player) player->AddCoins(kAdCoins);
      Toast(CoinToast(kAdCoins));
      garage.UpdateCounters();
      map.UpdateTopText();
      break;
    case AdGetType::Nos:
      if (player) player->AddNos(kAdNos);
      Toast(NosToast(kAdNos));
      garage.UpdateCounters();
      map.UpdateTopText();
      // The flag is set before the map screen is told, so it is already true if the screen reads
      // it.
      if (config) config->getedFreeNos = true;
      map.GotFreeNos();
      break;
    case AdGetType::DoubleReward:
      // No coins are paid here, unlike in a race: the multiplier is kept in the config for later.
      if (config) config->rewadMultiple = 2;
      map.GotDoubleReward();
      break;
    case AdGetType::FreeBonus:
      Toast("Got 1 Free Chance");
      engine::ServiceOr<BonusScreen, NullBonusScreen>(world_).StartFreeBonus();
      break;
    case AdGetType::CarUpMax:
      if (config) config->carPropertyToMax = true;
      map.GotUpCar();
      break;
  }
}

}  // namespace game
