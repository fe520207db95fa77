#pragma once

#include <string_view>

namespace platform {

// The analytics SDK: a session started with an app key and a channel, a signed-in profile,
// pages, levels, custom events and item use. The desktop implementation appends every call
// as one JSON line to analytics.jsonl in the data folder.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void Start(std::string_view appKey, std::string_view channel) = 0;
  virtual void ProfileSignIn(std::string_view userId) = 0;
  // The SDK's own diagnostics and the encryption of its log.
  virtual void SetLogEnabled(bool enabled) = 0;
  virtual void SetEncryptEnabled(bool enabled) = 0;

  virtual void PageBegin(std::string_view page) = 0;
  virtual void PageEnd(std::string_view page) = 0;
  virtual void StartLevel(std::string_view level) = 0;
  virtual void FinishLevel(std::string_view level) = 0;
  virtual void FailLevel(std::string_view level) = 0;
  virtual void Event(std::string_view eventId, std::string_view label) = 0;
  // An item bought with in-game currency: name, quantity and the price paid.
  virtual void Use(std::string_view item, int amount, double price) = 0;
};

}  // namespace platform
