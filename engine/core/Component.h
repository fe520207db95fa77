#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace engine {

class SceneObject;
class Transform;
class World;
class Collider;
struct Collision;
class LoadContext;

// A behaviour attached to a scene object. Hooks, in the order of a frame:
//   Awake      once, when the object first becomes active in hierarchy (enabled or not)
//   OnEnable   each time it becomes enabled and active in hierarchy
//   Start      once, before its first FixedUpdate or Update, only while enabled
//   FixedUpdate, Update, LateUpdate   while enabled and active in hierarchy
//   OnDisable  each time it stops being enabled and active (also before destruction)
//   OnDestroy  once, when destroyed, if Awake ran
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  SceneObject& sceneObject() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The defaults mark their hook empty, and the world stops calling it for this component.
  virtual void FixedUpdate() { emptyHooks_ |= 1u << kFixedHook; }
  virtual void Update() { emptyHooks_ |= 1u << kUpdateHook; }
  virtual void LateUpdate() { emptyHooks_ |= 1u << kLateHook; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(Collision&) {}

  // Authored settings from a template. Report bad values through ctx (file and place are
  // added there); keep a sane default for anything that fails.
  virtual void Configure(const nlohmann::json& settings, LoadContext& ctx);

  // The registered type name (set when created through the registry, else empty).
  const std::string& typeName() const { return typeName_; }

  // Timed sequences owned by this component. They stop by name, and when the object is
  // deactivated or destroyed (disabling the component alone does not stop them).
  void StartSequence(std::string_view name, Sequence sequence);
  // Stops every running sequence of this component with that name.
  void StopSequence(std::string_view name);
  void StopAllSequences();
  bool IsSequenceRunning(std::string_view name) const;

  template <typename T>
  T* GetComponent() const;

  // The component T on the object named `objectName` in this component's subtree (itself
  // included). A missing object or component is a load error naming the template, this
  // component and the missing name; the result is then null.
  template <typename T>
  T* Require(std::string_view objectName);
  SceneObject* RequireObject(std::string_view objectName);

 private:
  friend class SceneObject;
  friend class World;
  friend class ComponentRegistry;
  void ReportMissing(std::string_view objectName, std::string_view what);
  enum Hook { kFixedHook, kUpdateHook, kLateHook, kHookCount };

  SceneObject* object_ = nullptr;  // the owner; it outlives its components
  std::string typeName_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool destroyed_ = false;        // OnDestroy ran or destruction is under way
  bool startQueued_ = false;
  unsigned emptyHooks_ = 0;  // bit per Hook: the default ran, the hook does nothing
  // Slot in the world's list of each hook, SIZE_MAX when not listed.
  std::size_t hookIndex_[kHookCount] = {SIZE_MAX, SIZE_MAX, SIZE_MAX};
};

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {

template <typename T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

template <typename T>
T* Component::Require(std::string_view objectName) {
  SceneObject* obj = RequireObject(objectName);
  if (!obj) return nullptr;
  T* c = obj->GetComponent<T>();
  if (!c) ReportMissing(objectName, "the component it needs");
  return c;
}

}  // namespace engine
