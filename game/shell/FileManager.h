#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Sequence.h"

namespace game {

// Files of the game's data folder (downloaded promotion pictures and the like).
class FileManager {
 public:
  explicit FileManager(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

  // The path of `filename` in the data folder; empty (and a log line) for a name that is
  // empty or would leave the folder ("..", an absolute path, a backslash).
  std::string PathForFile(std::string_view filename) const;
  // The whole file; empty (and a log line) when it cannot be read.
  static std::vector<std::uint8_t> ReadFile(const std::string& filePath);
  // Creates or replaces the file; the old content stays whole until the new one is written.
  static bool SaveNativeFile(const std::vector<std::uint8_t>& bytes, const std::string& path);
  // A timed sequence that fetches `url` and writes it to `filePath` when done. The desktop
  // build has no network access: only file:// addresses are fetched, others are logged.
  static engine::Sequence DownloadFile(std::string url, std::string filePath);

  const std::string& dataFolder() const { return dataFolder_; }

 private:
  std::string dataFolder_;
};

}  // namespace game
