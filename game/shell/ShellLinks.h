#pragma once

#include <functional>
#include <string>

#include "game/data/LanguageType.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace game {

// The calls the start-up context, the run state and the reward dispatch make into screens,
// race objects, sound and texts that are built by other parts of the game. Each slot is
// connected by its owner when it is created (and cleared when it goes); an empty slot does
// nothing, so a call to a part that does not exist yet is a no-op.
class ShellLinks {
 public:
  static ShellLinks& Get();

  // The message window's short notice.
  std::function<void(const std::string& text)> showToast;
  // Garage: the coin label.
  std::function<void()> garageUpdateCoins;
  // Map screen: the top bar, and the labels and buttons of a boost that was just taken.
  std::function<void()> mapUpdateTopText;
  std::function<void()> mapGetFreeNos;
  std::function<void()> mapGetDoubleReward;
  std::function<void()> mapGetUpCar;
  // Lucky wheel: one free spin.
  std::function<void()> bonusStartBonus;
  // Race HUD: the nitro counter text, and the HUD object shown or hidden.
  std::function<void(const std::string& text)> hudSetNosText;
  std::function<void(bool active)> hudSetActive;
  // Race buttons panel shown or hidden.
  std::function<void(bool shown)> gameViewShowPanel;
  // Chase camera: next view.
  std::function<void()> cameraChangeView;
  // Driving input: the control scheme.
  std::function<void(int scheme)> inputSwitchController;
  // Sound manager on the context's object, and the text tables for a language.
  std::function<void(engine::SceneObject& contextObject)> soundInit;
  std::function<void(LanguageType language)> textsInit;
  // Services, connected by the services part: the privacy choice (the consent dialog in
  // the EEA, else the privacy page), rating, sharing, a store page, the leaderboard.
  std::function<void()> openPrivacy;
  std::function<void()> rateGame;
  std::function<void()> shareOther;
  std::function<void(const std::string& package)> openDownload;
  std::function<void(int maxlevel, int type)> showLeaderboards;
  // A shop item grants its goods row.
  std::function<void(engine::Component& shopItem)> grantShopItem;
};

}  // namespace game
