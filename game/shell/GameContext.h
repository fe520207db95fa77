#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shell/GameConfig.h"

namespace game {

class CarManager;
class GameDataGet;
class GameInterfaceImp;
class GameMgr;
class MapManager;
class PlayerManager;
class ResManager;
class SetManager;

// The persistent start-up context on "GameContext1" of the front-end scene. When it is
// created it starts the outside services, writes the first-run defaults, and then (the
// first instance only; later copies destroy themselves) creates every manager in a fixed
// order and survives scene loads. The managers live as long as it does.
// Settings: "isTest", "deleteData" (bools), "carTemplates" and "AICars" (template names).
class GameContext : public engine::Component {
 public:
  // The analytics app key and channel.
  static constexpr const char* kAnalyticsAppKey = "5e0f3c2a9b7d41e6a8c05f21";
  static constexpr const char* kAnalyticsChannel = "Android";

  // The live instance; empty until the first instance has passed its duplicate check.
  static engine::Ref<GameContext> gameContext;

  GameContext();
  ~GameContext() override;

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void OnDestroy() override;

  // The first rival template whose object name is `carname`.
  std::optional<std::string> GetAICarByName(const std::string& carname) const;
  // Every store product id of the goods sheet, mapped to no shop item yet.
  void SetProdducts();
  // Grants the goods of the shop item registered under a product id.
  void GetDiaEvent(const std::string& productId);

  bool isTest = false;
  bool deleteData = false;
  std::vector<std::string> carTemplates;
  std::vector<std::string> AICars;
  GameConfig gameConfig;
  std::map<std::string, engine::Ref<engine::Component>> ProDictionary;

 private:
  struct Managers;
  void StartServices();
  void CreateManagers();
  std::unique_ptr<Managers> managers_;
};

}  // namespace game
