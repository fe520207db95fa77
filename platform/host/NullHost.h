#pragma once

#include "platform/host/Host.h"

namespace platform {

// A host that has nothing installed and opens, shares and quits nothing.
class NullHost : public Host {
 public:
  bool IsPackageInstalled(std::string_view) override { return false; }
  bool OpenUrl(std::string_view) override { return false; }
  bool OpenInApp(std::string_view, std::string_view) override { return false; }
  bool ShareText(std::string_view, std::string_view, std::string_view) override { return false; }
  void Quit() override {}

  static NullHost& Shared();
};

}  // namespace platform
