#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/Analytics.h"

namespace engine {
class WallClock;
}

namespace platform {

// The desktop analytics SDK: every call appended to a file as one JSON object per line:
//   {"time":"2026-06-01T12:00:00","session":"9f...","seq":3,"kind":"event","id":..,"label":..}
// Each line goes to the file in one write and is synced before the call returns, so a crash
// loses at most the line being written; a torn last line left by a crash is cut off when
// the file is opened again. A file that cannot be written drops the calls (logged once): the
// game never depends on its analytics.
class JsonlAnalytics : public Analytics {
 public:
  // `clock` gives the local time on each line; it must outlive this object (null: the
  // system clock).
  JsonlAnalytics(std::string path, const engine::WallClock* clock);
  ~JsonlAnalytics() override;
  JsonlAnalytics(const JsonlAnalytics&) = delete;
  JsonlAnalytics& operator=(const JsonlAnalytics&) = delete;

  static constexpr const char* kFileName = "analytics.jsonl";

  const std::string& path() const;
  const std::string& session() const;
  bool writable() const;

  void Start(std::string_view appKey, std::string_view channel) override;
  void ProfileSignIn(std::string_view userId) override;
  void SetLogEnabled(bool enabled) override;
  void SetEncryptEnabled(bool enabled) override;
  void PageBegin(std::string_view page) override;
  void PageEnd(std::string_view page) override;
  void StartLevel(std::string_view level) override;
  void FinishLevel(std::string_view level) override;
  void FailLevel(std::string_view level) override;
  void Event(std::string_view eventId, std::string_view label) override;
  void Use(std::string_view item, int amount, double price) override;

  // The lines of a file from byte `offset` on; lines that do not parse are skipped.
  static std::vector<nlohmann::json> ReadLines(const std::string& path, std::uintmax_t offset = 0);

 private:
  void Append(std::string_view kind, nlohmann::json&& fields);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
