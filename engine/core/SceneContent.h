#pragma once

#include <nlohmann/json_fwd.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class World;
class Scene;

// Generated content of a scene (a track's meshes, colliders, navigation mesh ...), prepared
// off the main thread and then placed into the scene on the main thread.
class SceneContent {
 public:
  virtual ~SceneContent() = default;
  // Main thread, at activation, after the scene's own objects exist. Returns false after
  // logging if the content cannot be placed.
  virtual bool Activate(World& world, Scene& scene) = 0;
};

// Runs on a worker thread (or inline for a plain LoadScene) with the scene document. It may
// raise `progress` (0..1 of its own share). Returns null when the scene has nothing for it.
// It must not touch scene objects: those are main-thread only.
using ScenePreparer = std::function<std::unique_ptr<SceneContent>(
    const nlohmann::json& sceneDocument, const std::string& sceneName,
    std::atomic<float>& progress)>;

}  // namespace engine
