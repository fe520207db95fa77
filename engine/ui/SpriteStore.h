#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct Sprite;
class Texture;

// UI sprites by name, loaded once and kept for the run:
//   "coin"      -> assets/sprites/coin.png (the whole picture)
//   "ui/coin"   -> assets/sprites/ui/coin.png when it exists, else the sprite "coin" of the
//                  atlas assets/sprites/ui.json (written by tools/sprites):
//                  {"image": "ui.png", "sprites": {"coin": {"x": 4, "y": 4, "w": 128,
//                   "h": 128, "border": [left, top, right, bottom]}, ...}}
//                  with x, y the top-left pixel (y down) and the 9-slice border in pixels.
// A name with "..", a backslash or a leading "/" is refused. A missing sprite gives null
// and one log line naming the file.
class SpriteStore {
 public:
  explicit SpriteStore(std::string assetsDir);
  ~SpriteStore();

  std::shared_ptr<Sprite> Get(std::string_view name);
  // Empty when the sprite exists, else why it cannot be loaded.
  std::string Check(std::string_view name);

 private:
  struct Atlas;
  std::shared_ptr<Atlas> LoadAtlas(const std::string& atlasName, std::string& error);

  std::string assetsDir_;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
  std::map<std::string, std::shared_ptr<Atlas>, std::less<>> atlases_;
  std::map<std::string, std::string, std::less<>> failures_;
};

}  // namespace engine
