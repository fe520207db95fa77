#pragma once

#include <functional>
#include <string>

namespace engine {
struct DateTime;
class World;
}  // namespace engine

namespace game {

// Pictures the player takes (the race's screenshot button, the photo mode's shutter), kept
// in the data folder's "screenshots/" under the local date and time.
class ScreenshotFile {
 public:
  static constexpr const char* kFolder = "screenshots";
  using Done = std::function<void(bool ok, const std::string& shownName)>;

  // "screenshots/Photo_20260601_120000.png" relative to `dataDir`, with "_2", "_3" ...
  // before ".png" when that name is taken.
  static std::string NextName(const std::string& dataDir, const engine::DateTime& now);
  // Creates the folder and asks for the next drawn frame as a PNG; `done` says whether it
  // was written and gives the file's name (without the folder) for the toast. False at once
  // (and a log line) when there is nothing to draw or the folder cannot be made; `done` is
  // then not called.
  static bool Save(engine::World& world, Done done);
  // The toast: "Picture saved: <name>" in the current language.
  static std::string SavedText(const std::string& shownName);
};

}  // namespace game
