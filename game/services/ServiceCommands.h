#pragma once

#include <cstdint>
#include <string>

namespace engine {
class ScriptRunner;
}

namespace platform {
class HouseAds;
class LocalGameServices;
class SandboxStore;
}  // namespace platform

namespace game {

// What the service commands act on; a missing service makes its commands fail.
struct ServiceCommandTargets {
  platform::HouseAds* ads = nullptr;
  platform::SandboxStore* store = nullptr;
  platform::LocalGameServices* services = nullptr;
  std::string analyticsFile;
  std::uintmax_t analyticsStart = 0;  // the file's size when the script began
};

// The services' automation commands:
//   ads ready|none|slow     rewarded and interstitial readiness from now on
//   ads request KIND        a screen asks the façade for a rewarded ad of KIND ("Coins")
//   ads complete|skip       the rewarded ad on show ends so; waits until it is delivered
//   store buy ID            a shop item asks for the store product ID
//   store complete          the confirm card is bought (or, with none, the oldest pending
//                           purchase goes through); waits until it is delivered
//   store fail|pending      the confirm card is declined / held as pending
//   services login ok|fail  what sign-ins answer from now on (also one under way)
//   expect event ID LABEL   an analytics event ID / LABEL was written since the script began
void AddServiceCommands(engine::ScriptRunner& runner, const ServiceCommandTargets& targets);

}  // namespace game
