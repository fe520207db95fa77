#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A loaded scene: its name and its root objects in order.
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  std::size_t rootCount() const { return roots_.size(); }
  SceneObject& root(std::size_t i) const { return *roots_[i]; }

 private:
  friend class World;
  friend class SceneObject;
  friend class Transform;
  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
