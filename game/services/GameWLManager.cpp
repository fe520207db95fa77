/*
 * Keeps the list of promoted games and turns their downloaded picture files into textures. Entries
 * are added first; loadTextures then walks the list, decodes each PNG, resamples its pixels and
 * builds a new texture from them. An entry that fails is logged and skipped without stopping the
 * rest.
 */
#include "game/services/GameWLManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "game/services/LcAds.h"
#include "game/shell/FileManager.h"

namespace game {
namespace {

// Bilinear resampling of RGBA8 pixels.
std::vector<std::uint8_t> Rescale(std::span<const std::uint8_t> src, int w, int h, int nw, int nh) {
  std::vector<std::uint8_t> out(std::size_t(nw) * nh * 4);
  // Coordinates are clamped to the image, so a sample past an edge repeats the border pixel; the
  // loops below do ask for column -1 or w.
  auto at = [&](int x, int y, int c) {
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    return float(src[(std::size_t(y) * w + x) * 4 + c]);
  };
  for (int y = 0; y < nh; ++y) {
    // Pixel centres are matched, not corners: from h = 4 to nh = 2, row 0 gives 0.5 * 2 - 0.5 =
    // 0.5, so source rows 0 and 1 are averaged.
    float sy = (y + 0.5f) * float(h) / float(nh) - 0.5f;
    // floor is needed for negative positions: from h = 2 to nh = 4, row 0 gives -0.25, hence y0 =
    // -1 and fy = 0.75, where a plain cast would give y0 = 0 and a negative weight.
    int y0 = int(std::floor(sy));
    float fy = sy - float(y0);
    for (int x = 0; x < nw; ++x) {
      float sx = (x + 0.5f) * float(w) / float(nw) - 0.5f;
      int x0 = int(std::floor(sx));
      float fx = sx - float(x0);
      for (int c = 0; c < 4; ++c) {
        float top = at(x0, y0, c) * (1 - fx) + at(x0 + 1, y0, c) * fx;
        float bottom = at(x0, y0 + 1, c) * (1 - fx) + at(x0 + 1, y0 + 1, c) * fx;
        float v = top * (1 - fy) + bottom * fy;
        out[(std::size_t(y) * nw + x) * 4 + c] = std::uint8_t(std::clamp(v + 0.5f, 0.f, 255.f));
      }
    }
  }
  return out;
}

}  // namespace

void GameWLManager::addGameWL(GameWL gamewl) {
  // Erasing before appending moves a re-added game to the end of the list.
  std::erase_if(gameWLS, [&](const GameWL& g) { return g.package == gamewl.package; });
  gameWLS.push_back(std::move(gamewl));
}

void GameWLManager::loadTextures(const FileManager& files) {
  for (GameWL& entry : gameWLS) {
    entry.texture.reset();
    std::string path = files.PathForFile(entry.filename);
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
      engine::Log::Warn("GameWLManager: no picture for {} ({})", entry.package, entry.filename);
      continue;
    }
    std::shared_ptr<engine::Texture> loaded = engine::Texture::LoadPng(path, false);
    if (!loaded) {
      engine::Log::Warn("GameWLManager: the picture of {} cannot be read", entry.package);
      continue;
    }
    // Rounding can reach zero, and max lifts it to one pixel: width 3 at factor 0.1 is 0.3, which
    // rounds to 0 and becomes 1.
    int nw = std::max(1, int(std::lround(loaded->width() * LcAds::xScale)));
    int nh = std::max(1, int(std::lround(loaded->height() * LcAds::yScale)));
    entry.texture = engine::Texture::Create2D(
        nw, nh, Rescale(loaded->pixels(), loaded->width(), loaded->height(), nw, nh), false,
        entry.package);
    engine::Log::Info("GameWLManager: {} picture {}x{}", entry.package, nw, nh);
  }
}

}  // namespace game
