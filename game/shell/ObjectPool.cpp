/*
 * Hands out instances of one template, reusing inactive ones before building more. Hiding an
 * instance is what frees it for the next GetObject. The list keeps the order of making, and reuse
 * does not move an entry, so "oldest" means made first, not used longest ago.
 */
#include "game/shell/ObjectPool.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

ObjectPool::ObjectPool(std::string name, std::string templateName, int maxCount)
    : Name(std::move(name)), template_(std::move(templateName)), maxCount_(maxCount) {}

engine::SceneObject* ObjectPool::GetObject(engine::World& world) {
  for (const auto& ref : InstanceList) {
    engine::SceneObject* o = ref.get();
    if (o && !o->activeSelf()) {
      o->SetActive(true);
      return o;
    }
  }
  // Nothing listed could be reused. With a limit of 3 and three active instances, the first is
  // destroyed although in use, two remain and the new one makes three again. An entry whose object
  // is already gone is just dropped.
  if (static_cast<int>(InstanceList.size()) >= maxCount_ && !InstanceList.empty()) {
    if (engine::SceneObject* oldest = InstanceList.front().get()) world.Destroy(*oldest);
    InstanceList.erase(InstanceList.begin());
  }
  engine::SceneObject* made = world.Instantiate(template_);
  if (!made) {
    engine::Log::Error("pool \"{}\": the template \"{}\" could not be made", Name, template_);
    return nullptr;
  }
  InstanceList.emplace_back(made);
  return made;
}

// Counts what is already listed, so a second call only tops the list up. A failing template must
// end the loop, since the list would never reach its limit.
void ObjectPool::Prewarm(engine::World& world) {
  InstanceList.reserve(std::size_t(maxCount_));
  while (static_cast<int>(InstanceList.size()) < maxCount_) {
    engine::SceneObject* made = world.Instantiate(template_);
    if (!made) {
      engine::Log::Error("pool \"{}\": the template \"{}\" could not be made", Name, template_);
      return;
    }
    made->SetActive(false);
    InstanceList.emplace_back(made);
  }
}

void ObjectPool::HideObject(engine::SceneObject& go) {
  if (Contains(go)) go.SetActive(false);
}

void ObjectPool::HideAllObject() {
  for (const auto& ref : InstanceList)
    if (engine::SceneObject* o = ref.get(); o && o->activeSelf()) o->SetActive(false);
}

bool ObjectPool::Contains(const engine::SceneObject& go) const {
  for (const auto& ref : InstanceList)
    if (ref.get() == &go) return true;
  return false;
}

}  // namespace game
