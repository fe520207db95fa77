#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class World;
class Scene;

// An object in a scene: name, tag, layer, active flag, one Transform (a RectTransform for UI),
// components and children in sibling order. Children are owned by their parent, roots by
// their scene. Create through World::CreateObject or World::Instantiate.
class SceneObject : public Object {
 public:
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  bool isStatic() const { return static_; }
  void SetStatic(bool s) { static_ = s; }

  bool activeSelf() const { return activeSelf_; }
  // Active itself, every ancestor active, and placed in a scene.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  World& world() const { return *world_; }
  // The scene holding this object's root (null while detached).
  Scene* scene() const;

  SceneObject* parent() const { return parent_; }
  SceneObject& root();
  std::size_t childCount() const { return children_.size(); }
  SceneObject& child(std::size_t index) const { return *children_[index]; }
  // The direct child with this name, or null.
  SceneObject* FindChild(std::string_view name) const;
  // The first object named `name` in this subtree, this object included (depth first).
  SceneObject* FindDescendant(std::string_view name);
  // A path relative to this object: "a/b" for children, "a//c" for any descendant of a.
  SceneObject* FindPath(std::string_view path);
  // "Root/Child/..." from the scene root.
  std::string Path() const;
  bool IsChildOf(const SceneObject& ancestor) const;

  // Adds a component; if the object is active in hierarchy it wakes and enables at once.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    AttachComponent(std::move(c));
    return ref;
  }
  Component& AttachComponent(std::unique_ptr<Component> component);

  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  // Depth first through this subtree (this object first); skips inactive objects unless asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents<T>(out);
    for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  std::span<const std::unique_ptr<Component>> components() const { return components_; }

  // The template this object's instance came from ("" for objects made in code); for
  // descendants, the nearest instance root's template.
  const std::string& templateName() const;

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  SceneObject(World& world, std::string name, std::unique_ptr<Transform> transform);

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::string templateName_;
  int layer_ = 0;
  bool static_ = false;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyQueued_ = false;
  Scene* scene_ = nullptr;  // set on roots only
  SceneObject* parent_ = nullptr;
  Transform* transform_ = nullptr;  // also the first entry of components_
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
};

}  // namespace engine
