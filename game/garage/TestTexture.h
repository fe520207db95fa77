#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct Sprite;
class SceneObject;
}  // namespace engine

namespace game {

// A cache of sprite atlases by path ("Atlas/Texture01" is the atlas file
// assets/sprites/Atlas/Texture01.json), reached through getInstance() once created.
class TestTexture : public engine::Component {
 public:
  using AtlasCache =
      std::map<std::string, std::map<std::string, std::shared_ptr<engine::Sprite>>, std::less<>>;
  static inline engine::Ref<engine::SceneObject> m_pMainObject;
  static inline engine::Ref<TestTexture> m_pContainer;

  static TestTexture* getInstance();

  // The sprite `name` of the atlas at `path`, loading and caching the atlas first.
  std::shared_ptr<engine::Sprite> LoadAtlasSprite(std::string_view path, std::string_view name);
  // The sprite from an atlas already cached only.
  std::shared_ptr<engine::Sprite> FindSpriteFormBuffer(std::string_view path,
                                                       std::string_view name);
  void DeleteAtlas(std::string_view path);
  // Gives the images under this object (from the second on) the sprite of the same name of
  // "Atlas/Texture01"; an image without a sprite is skipped with the image after it.
  void ReplaceSprite();

  void Awake() override;

 private:
  AtlasCache cache_;
};

}  // namespace game
