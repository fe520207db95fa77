#pragma once

#include "platform/analytics/Analytics.h"

namespace platform {

// Analytics that go nowhere (tests, and runs without an analytics sink).
class NullAnalytics : public Analytics {
 public:
  void Start(std::string_view, std::string_view) override {}
  void ProfileSignIn(std::string_view) override {}
  void SetLogEnabled(bool) override {}
  void SetEncryptEnabled(bool) override {}
  void PageBegin(std::string_view) override {}
  void PageEnd(std::string_view) override {}
  void StartLevel(std::string_view) override {}
  void FinishLevel(std::string_view) override {}
  void FailLevel(std::string_view) override {}
  void Event(std::string_view, std::string_view) override {}
  void Use(std::string_view, int, double) override {}

  // One shared instance for callers that have no analytics service.
  static NullAnalytics& Shared();
};

}  // namespace platform
