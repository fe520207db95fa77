/*
 * Forgetting an entry lets the next LoadRes try that name again, even after a failed load; other
 * holders of the shared pointer keep their resource.
 */
#include "game/shell/ResManager.h"

namespace game {

ResManager* ResManager::Instance = nullptr;

ResManager::ResManager(engine::Resources& resources) : resources_(resources) {
  Instance = this;
}

ResManager::~ResManager() {
  if (Instance == this) Instance = nullptr;
}

void ResManager::UnLoadRes(std::string_view name) {
  auto it = loadedResDict_.find(name);
  if (it != loadedResDict_.end()) loadedResDict_.erase(it);
}

void ResManager::UnLoadAll() {
  loadedResDict_.clear();
}

}  // namespace game
