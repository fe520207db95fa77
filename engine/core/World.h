#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/System.h"
#include "engine/core/TemplateStore.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"

namespace engine {

class Component;
class SceneObject;
class Transform;
class LayerTable;
class LoadContext;
class SequenceScheduler;
struct SequenceTask;

struct WorldOptions {
  std::string assetsDir = "assets";
  std::uint64_t seed = 0x5eed;
  bool headless = true;
};

// The runtime: the active scene and the persistent objects, time, the frame, templates,
// scenes by name, timed sequences, deferred destruction and the modules (systems).
class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  const WorldOptions& options() const { return options_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  WallClock& clock() { return clock_; }
  ComponentRegistry& registry() { return registry_; }
  TemplateStore& templates() { return templates_; }
  LayerTable& layers() { return *layers_; }

  // ---- objects
  // A new empty object (active), as a child of `parent` or a root of the active scene.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr,
                            std::unique_ptr<Transform> transform = nullptr);
  // Builds a template by name under `parent` (or as a root of the active scene). The whole
  // tree exists before any Awake. Null if the template is missing or broken (logged, and
  // every error is also kept in loadErrors()).
  SceneObject* Instantiate(std::string_view templateName, SceneObject* parent = nullptr);
  SceneObject* InstantiateDocument(const nlohmann::json& node, std::string_view origin,
                                   SceneObject* parent = nullptr);
  // Destroys at the end of the frame, or after `delay` seconds of game time.
  void Destroy(SceneObject& object, float delay = 0.f);
  void Destroy(Component& component, float delay = 0.f);
  // Destroys now (scene unload, tests). Not from inside the object's own hooks.
  void DestroyImmediate(SceneObject& object);
  // Moves a root object into the persistent set that survives LoadScene.
  void DontDestroyOnLoad(SceneObject& object);

  // "Root/child//descendant" across the active scene and the persistent set.
  SceneObject* Find(std::string_view path);
  // The first active object with this tag, or null.
  SceneObject* FindWithTag(std::string_view tag);
  template <typename T>
  T* FindObjectOfType() {
    T* found = nullptr;
    ForEachObject([&](SceneObject& o) {
      if (!found && o.activeInHierarchy()) found = o.GetComponent<T>();
    });
    return found;
  }
  // Every object of the active scene and the persistent set, depth first.
  template <typename F>
  void ForEachObject(F&& f) {
    for (Scene* s : {persistent_.get(), active_.get()})
      for (std::size_t i = 0; i < s->rootCount(); ++i) VisitTree(s->root(i), f);
  }
  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  const std::string& activeSceneName() const { return active_->name(); }

  // Errors of templates and scenes read since the last ClearLoadErrors.
  const std::vector<std::string>& loadErrors() const { return loadErrors_; }
  void ClearLoadErrors() { loadErrors_.clear(); }
  void AddLoadError(std::string message);

  // ---- scenes
  // Replaces every non-persistent object with the scene's at the next frame boundary.
  // Returns false (and logs) if there is no such scene file.
  bool LoadScene(std::string_view name);
  // Prepares the scene on a worker thread; see AsyncOperation.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  bool SceneExists(std::string_view name) const;
  void AddScenePreparer(ScenePreparer preparer);

  // ---- services the app wires in (preferences, resources, platform services). Not owned.
  template <typename T>
  void Provide(T* service) {
    services_[std::type_index(typeid(T))] = service;
  }
  template <typename T>
  T* Service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // ---- systems
  template <typename T>
  T& AddSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    systems_.push_back(std::move(system));
    return ref;
  }
  template <typename T>
  T* GetSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // ---- frame
  // Runs one whole frame of `realDeltaTime` seconds of real time.
  void Step(double realDeltaTime);
  // Ask the frame loop to stop after this frame.
  void Quit(int exitCode = 0);
  bool quitRequested() const { return quitRequested_; }
  int exitCode() const { return exitCode_; }

  SequenceScheduler& sequences() { return *sequences_; }

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;

  struct PendingDestroy {
    Ref<Object> target;
    double due;
    bool isComponent;
  };
  // A scene being prepared on its worker thread (defined in World.cpp).
  struct PendingScene;

  template <typename F>
  static void VisitTree(SceneObject& o, F& f);

  // Hook plumbing (called by SceneObject and Component).
  void Activate(SceneObject& o);
  void Deactivate(SceneObject& o);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void AddToUpdateList(Component& c);
  void RemoveFromUpdateList(Component& c);
  void RefreshActive(SceneObject& o, bool parentActive);
  void DestroyNow(SceneObject& o);
  void DestroyComponentNow(Component& c);
  void DestroyTree(SceneObject& o);  // OnDestroy for the subtree
  void RunStarts();
  void CompactUpdateList();
  // Calls one hook of every started component listed for it, in the order they were enabled;
  // a component whose hook turns out to be the empty default leaves that list.
  template <int Hook, typename Call>
  void RunHook(Call call);

  std::unique_ptr<SceneObject> BuildNode(const nlohmann::json& node, LoadContext& ctx,
                                         const std::string& path, int depth);
  void AttachRoot(std::unique_ptr<SceneObject> object, Scene& scene);
  void Attach(std::unique_ptr<SceneObject> object, SceneObject* parent);
  std::unique_ptr<SceneObject> Detach(SceneObject& object);

  std::string SceneFile(std::string_view name) const;
  void PrepareScene(PendingScene& pending);
  void ActivatePendingScene();

  WorldOptions options_;
  Time time_;
  Random random_;
  WallClock clock_;
  ComponentRegistry registry_;
  TemplateStore templates_;
  std::unique_ptr<LayerTable> layers_;
  std::unique_ptr<SequenceScheduler> sequences_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<ScenePreparer> preparers_;
  std::unordered_map<std::type_index, void*> services_;

  // Per hook: the enabled and active components that may do something in it; null holes are
  // compacted between passes.
  struct HookList {
    std::vector<Component*> list;
    std::size_t holes = 0;
  };
  HookList hooks_[Component::kHookCount];
  int updateDepth_ = 0;  // > 0 while iterating a hook list
  std::vector<Ref<Component>> startQueue_;
  std::vector<PendingDestroy> pendingDestroy_;
  std::vector<PendingDestroy> dueDestroy_;  // the frame's due ones, kept between frames
  std::unique_ptr<PendingScene> pendingScene_;
  std::vector<std::string> loadErrors_;
  bool quitRequested_ = false;
  int exitCode_ = 0;
};

template <typename F>
void World::VisitTree(SceneObject& o, F& f) {
  f(o);
  for (std::size_t i = 0; i < o.childCount(); ++i) VisitTree(o.child(i), f);
}

}  // namespace engine
