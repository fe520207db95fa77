/*
 * Keeps sprites by atlas path and then by name, filling the cache one sprite at a time as they are
 * asked for. Awake records the owning object in a static reference, and getInstance finds the
 * component through it, so it returns null until an Awake has run.
 */
#include "game/garage/TestTexture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteStore.h"
#include "engine/ui/UiSystem.h"

namespace game {

void TestTexture::Awake() {
  m_pMainObject = engine::Ref<engine::SceneObject>(&sceneObject());
  cache_.clear();
}

TestTexture* TestTexture::getInstance() {
  // The component is searched for only while the stored reference is empty.
  if (!m_pContainer)
    if (auto* o = m_pMainObject.get())
      m_pContainer = engine::Ref<TestTexture>(o->GetComponent<TestTexture>());
  return m_pContainer.get();
}

std::shared_ptr<engine::Sprite> TestTexture::FindSpriteFormBuffer(std::string_view path,
                                                                  std::string_view name) {
  auto atlas = cache_.find(path);
  if (atlas == cache_.end()) return nullptr;
  auto it = atlas->second.find(std::string(name));
  return it == atlas->second.end() ? nullptr : it->second;
}

std::shared_ptr<engine::Sprite> TestTexture::LoadAtlasSprite(std::string_view path,
                                                             std::string_view name) {
  if (auto s = FindSpriteFormBuffer(path, name)) return s;
  auto& atlas = cache_[std::string(path)];
  auto* ui = world().GetSystem<engine::UiSystem>();
  if (!ui) return nullptr;
  auto sprite = ui->sprites().Get(std::string(path) + "/" + std::string(name));
  // A miss is not stored, so the next request for that name asks the sprite store again.
  if (sprite) atlas[std::string(name)] = sprite;
  return sprite;
}

void TestTexture::DeleteAtlas(std::string_view path) {
  auto it = cache_.find(path);
  if (it != cache_.end()) cache_.erase(it);
}

void TestTexture::ReplaceSprite() {
  cache_.clear();
  std::vector<engine::Image*> images;
  sceneObject().GetComponentsInChildren(images, true);
  for (std::size_t i = 1; i < images.size(); ++i) {
    engine::Image* img = images[i];
    if (!img->sprite()) {
      ++i;  // the image after a bare one is left as it is
      continue;
    }
    // The current sprite's name is the key; an image whose name the atlas lacks keeps its sprite.
    if (auto s = LoadAtlasSprite("Atlas/Texture01", img->sprite()->name)) img->SetSprite(s);
  }
}

}  // namespace game
