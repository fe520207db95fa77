#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Component;
class LoadContext;
}  // namespace engine

namespace game {

// A transform named by its path below the component's object ("Shots/0/Start"), authored as
// a string and resolved when the component is created.
struct TrackRef {
  std::string path;
  engine::Ref<engine::Transform> transform;

  // Resolves `path` under the owner's object. An empty path resolves to nothing and is not
  // a fault; a path that names no object is a load error naming the owner and the path.
  bool Resolve(engine::Component& owner, std::string_view field);
  engine::Transform* get() const { return transform.get(); }
};

}  // namespace game
