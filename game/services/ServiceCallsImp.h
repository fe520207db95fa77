#pragma once

#include <string>

#include "game/shell/ServiceCalls.h"

namespace engine {
class World;
}

namespace game {

// The services part's side of the façade's ServiceCalls port.
class ServiceCallsImp final : public ServiceCalls {
 public:
  // Provides the one implementation to `world`.
  static void ProvideTo(engine::World& world);

  void OpenPrivacy() override;
  void RateGame() override;
  void ShareOther() override;
  void OpenDownload(const std::string& package) override;
  void ShowLeaderboards(int maxlevel, int type) override;
};

}  // namespace game
