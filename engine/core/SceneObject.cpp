/*
 * Implements the object tree: ownership of components and children, the active flag, and lookup by
 * name or path. Questions about the scene climb the parent links to the root. Changes that affect
 * an attached object's active state, or components added to an active one, are handed to World.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name, std::unique_ptr<Transform> transform)
    : world_(&world), name_(std::move(name)) {
  if (!transform) transform = std::make_unique<Transform>();
  // Taken before the move into components_, which leaves `transform` null.
  transform_ = transform.get();
  transform->object_ = this;
  components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
  // Children first, then components in reverse order of addition.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A detached object only records its flag, as it cannot be active in a hierarchy yet.
  const bool attached = parent_ || scene_;
  if (!attached) return;
  world_->RefreshActive(*this, parent_ ? parent_->activeInHierarchy_ : true);
}

Scene* SceneObject::scene() const {
  const SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

SceneObject& SceneObject::root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) {
  if (name_ == name) return this;
  for (auto& c : children_)
    if (SceneObject* found = c->FindDescendant(name)) return found;
  return nullptr;
}

// For "a//c", "a" picks a direct child, then "//" makes "c" match at any depth below it. An empty
// path gives this object, and "a/" gives null because its last part is empty.
SceneObject* SceneObject::FindPath(std::string_view path) {
  SceneObject* current = this;
  std::size_t pos = 0;
  while (current && pos < path.size()) {
    bool anyDepth = false;
    if (path.substr(pos, 2) == "//") {
      anyDepth = true;
      pos += 2;
    } else if (path[pos] == '/') {
      pos += 1;
    }
    std::size_t end = path.find('/', pos);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(pos, end - pos);
    pos = end;
    if (part.empty()) return nullptr;
    if (anyDepth) {
      SceneObject* found = nullptr;
      // The search starts at the children because FindDescendant also tests the object it is
      // called on.
      for (auto& c : current->children_)
        if ((found = c->FindDescendant(part))) break;
      current = found;
    } else {
      current = current->FindChild(part);
    }
  }
  return current;
}

std::string SceneObject::Path() const {
  std::string path = name_;
  for (const SceneObject* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
  return path;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
  for (const SceneObject* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  components_.push_back(std::move(component));
  // Comes last, so a waking component already has its owner and is found by GetComponent.
  if (activeInHierarchy_) world_->EnableComponent(c);
  return c;
}

const std::string& SceneObject::templateName() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->templateName_.empty()) return o->templateName_;
  // Empty here; returning the member avoids a reference to a temporary.
  return templateName_;
}

}  // namespace engine
