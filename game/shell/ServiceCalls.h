#pragma once

#include <string>

#include "engine/core/NullPort.h"

namespace game {

// Port: the façade's calls into the services part (the privacy choice, rating, sharing, a
// store page, the leaderboard). The services part provides its implementation
// (ProvideServiceCalls); callers use ServiceOr<ServiceCalls, NullServiceCalls>.
class ServiceCalls {
 public:
  virtual ~ServiceCalls() = default;
  // The consent dialog in the EEA, else the privacy page.
  virtual void OpenPrivacy() = 0;
  virtual void RateGame() = 0;
  virtual void ShareOther() = 0;
  virtual void OpenDownload(const std::string& package) = 0;
  virtual void ShowLeaderboards(int maxlevel, int type) = 0;
};

class NullServiceCalls final : public ServiceCalls, public engine::NullPort {
 public:
  NullServiceCalls() : NullPort("ServiceCalls") {}
  static NullServiceCalls& Shared() {
    static NullServiceCalls instance;
    return instance;
  }
  void OpenPrivacy() override { Unconnected("OpenPrivacy"); }
  void RateGame() override { Unconnected("RateGame"); }
  void ShareOther() override { Unconnected("ShareOther"); }
  void OpenDownload(const std::string&) override { Unconnected("OpenDownload"); }
  void ShowLeaderboards(int, int) override { Unconnected("ShowLeaderboards"); }
};

}  // namespace game
