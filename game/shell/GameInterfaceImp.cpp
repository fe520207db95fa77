#include "game/shell/GameInterfaceImp.h"

#include "engine/core/World.h"
#include "game/data/PlayerManager.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameMgr.h"
#include "game/shell/ShellLinks.h"

namespace game {

int GameInterfaceImp::allRecond = 0;
engine::Ref<engine::SceneObject> GameInterfaceImp::RewardPanel;

namespace {
void Call(const std::function<void()>& f) {
  if (f) f();
}
void Toast(const std::string& text) {
  if (auto& f = ShellLinks::Get().showToast) f(text);
}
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
      if (player) player->AddCoins(allRecond);
      // The toast shows the doubled total (2 x 600 reads Get1200Coin).
      Toast(CoinToast(2LL * allRecond));
      if (engine::SceneObject* panel = RewardPanel.get()) world_.Destroy(*panel);
      break;
    case AdGetType::Nos:
      if (player) player->AddNos(kAdNos);
      Toast(NosToast(kAdNos));
      if (auto& f = ShellLinks::Get().hudSetNosText; f && player)
        f("X" + std::to_string(player->Nos()));
      break;
    case AdGetType::FreeBonus:
    case AdGetType::CarUpMax:
      break;
  }
}

void GameInterfaceImp::InGarage() {
  PlayerManager* player = PlayerManager::Instance;
  ShellLinks& links = ShellLinks::Get();
  GameConfig* config = Config();
  switch (GameMgr::gt) {
    case AdGetType::Coins:
      if (player) player->AddCoins(kAdCoins);
      Toast(CoinToast(kAdCoins));
      Call(links.garageUpdateCoins);
      Call(links.mapUpdateTopText);
      break;
    case AdGetType::Nos:
      if (player) player->AddNos(kAdNos);
      Toast(NosToast(kAdNos));
      Call(links.garageUpdateCoins);
      Call(links.mapUpdateTopText);
      if (config) config->getedFreeNos = true;
      Call(links.mapGetFreeNos);
      break;
    case AdGetType::DoubleReward:
      if (config) config->rewadMultiple = 2;
      Call(links.mapGetDoubleReward);
      break;
    case AdGetType::FreeBonus:
      Toast("Got 1 Free Chance");
      Call(links.bonusStartBonus);
      break;
    case AdGetType::CarUpMax:
      if (config) config->carPropertyToMax = true;
      Call(links.mapGetUpCar);
      break;
  }
}

}  // namespace game
