/*
 * Saves the next drawn frame as a dated PNG and words the notice about it. Save makes the folder,
 * asks NextName for a free name and hands the renderer a callback, which later reports the result
 * to the caller. SavedText then turns the reported name into a message.
 */
#include "game/screens/ScreenshotFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "game/shell/GameOptions.h"
#include "game/text_audio/TextLuangerManager.h"
#include "game/text_audio/TextTag.h"

namespace game {

namespace fs = std::filesystem;

std::string ScreenshotFile::NextName(const std::string& dataDir, const engine::DateTime& t) {
  char stem[64];
  std::snprintf(stem, sizeof stem, "Photo_%04d%02d%02d_%02d%02d%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  const fs::path dir = fs::path(dataDir) / kFolder;
  std::string name = std::string(stem) + ".png";
  std::error_code ec;
  // With the plain name taken, "_2" is tried next, and the search ends at "_999". The error_code
  // overload reports a failed check as "not there" instead of throwing.
  for (int n = 2; fs::exists(dir / name, ec) && n < 1000; ++n)
    name = std::string(stem) + "_" + std::to_string(n) + ".png";
  return std::string(kFolder) + "/" + name;
}

bool ScreenshotFile::Save(engine::World& world, Done done) {
  auto* renderer = world.GetSystem<engine::Renderer>();
  if (!renderer || renderer->headless()) {
    engine::Log::Info("screenshot: a run without a window draws nothing to save");
    return false;
  }
  const GameOptions* options = world.Service<GameOptions>();
  const std::string dataDir = options ? options->dataDir : std::string(".");
  std::error_code ec;
  fs::create_directories(fs::path(dataDir) / kFolder, ec);
  if (ec) {
    engine::Log::Error("screenshot: cannot make {}/{}: {}", dataDir, kFolder, ec.message());
    return false;
  }
  const std::string relative = NextName(dataDir, world.clock().Now());
  const std::string path = (fs::path(dataDir) / relative).string();
  const std::string shown = fs::path(relative).filename().string();
  // The callback holds copies, because Save may have returned before the frame is written. An
  // empty `done` is allowed.
  renderer->RequestScreenshot(path, [done, shown](bool ok, const std::string&) {
    if (!ok) engine::Log::Error("screenshot: {} was not written", shown);
    if (done) done(ok, shown);
  });
  return true;
}

std::string ScreenshotFile::SavedText(const std::string& shownName) {
  // A missing or empty translation falls back to English; a text without "{0}" is returned without
  // the name.
  auto s = TextLuangerManager::GetStringByTag(TextTag::MessageOneParameter_Picture_saved);
  std::string text = s && !s->empty() ? *s : std::string("Picture saved: {0}");
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, shownName);
  return text;
}

}  // namespace game
