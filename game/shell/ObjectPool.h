#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class World;
}

namespace game {

// A named pool of instances of one template, at most MaxCount of them.
class ObjectPool {
 public:
  ObjectPool(std::string name, std::string templateName, int maxCount);

  // The first inactive instance, activated; else, with MaxCount instances already made, the
  // oldest is destroyed and dropped; then a new instance. Null when the template fails.
  engine::SceneObject* GetObject(engine::World& world);
  // Makes the pool's MaxCount instances now, hidden, so that later GetObject calls find one
  // instead of building it (scene load, not the middle of a race).
  void Prewarm(engine::World& world);
  void HideObject(engine::SceneObject& go);
  void HideAllObject();
  bool Contains(const engine::SceneObject& go) const;
  // Forgets every instance (a new scene: the old instances are gone with theirs).
  void Forget() { InstanceList.clear(); }

  const std::string& TemplateName() const { return template_; }
  int MaxCount() const { return maxCount_; }

  std::string Name;
  std::vector<engine::Ref<engine::SceneObject>> InstanceList;  // oldest first

 private:
  std::string template_;
  int maxCount_;
};

}  // namespace game
