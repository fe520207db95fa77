#pragma once

#include "engine/core/Log.h"
#include "engine/core/NullPort.h"
#include "engine/core/ServiceOr.h"
#include "engine/core/World.h"

namespace game {

// The panels the garage, the menu and map select open over themselves that are built
// elsewhere: the shop (page 0 diamonds, 2 coins, 3 nitro), the daily sign-in, the lucky
// wheel, the settings, the promoted-game card, the rate-the-game prompt and the quit and
// more-games dialogs. Their
// owners provide it (world.Provide<MetaPanels>); until then every call reaches the null
// below, which logs it.
class MetaPanels {
 public:
  virtual ~MetaPanels() = default;
  virtual void ShowShopPanel(int page) = 0;
  virtual bool CanSign() = 0;
  virtual void ShowSign() = 0;
  virtual void ShowBonus() = 0;
  virtual void HideBonus() = 0;
  virtual bool BonusShown() = 0;
  virtual void ShowSeting() = 0;
  virtual void ShowPopularize() = 0;
  virtual void ShowRate() = 0;
  virtual void ShowQuit() = 0;
  virtual void ShowMore() = 0;

  static MetaPanels& Of(engine::World& world);
};

class NullMetaPanels final : public MetaPanels, public engine::NullPort {
 public:
  NullMetaPanels() : NullPort("MetaPanels") {}
  static NullMetaPanels& Shared() {
    static NullMetaPanels null;
    return null;
  }
  void ShowShopPanel(int page) override {
    engine::Log::Info("front end: the shop (page {}) is not in the game yet", page);
  }
  bool CanSign() override { return false; }
  void ShowSign() override {
    engine::Log::Info("front end: the daily sign-in is not in the game yet");
  }
  void ShowBonus() override {
    engine::Log::Info("front end: the lucky wheel is not in the game yet");
  }
  void HideBonus() override {}
  bool BonusShown() override { return false; }
  void ShowSeting() override {
    engine::Log::Info("front end: the settings are not in the game yet");
  }
  void ShowPopularize() override {
    engine::Log::Info("front end: the promoted-game card is not in the game yet");
  }
  void ShowRate() override {
    engine::Log::Info("front end: the rate-the-game prompt is not in the game yet");
  }
  void ShowQuit() override {
    engine::Log::Info("front end: the quit dialog is not in the game yet");
  }
  void ShowMore() override { engine::Log::Info("front end: more games is not in the game yet"); }
};

inline MetaPanels& MetaPanels::Of(engine::World& world) {
  return engine::ServiceOr<MetaPanels, NullMetaPanels>(world);
}

}  // namespace game
