#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/ObjectPool.h"

namespace engine {
class Resources;
class World;
}  // namespace engine

namespace game {

// The named object pools of the data asset "pool" ({"PoolList": [{"Name", "Template",
// "MaxCount"}]}). Created on first use for a world and kept until Shutdown.
class PoolManager {
 public:
  static constexpr const char* kLoadName = "pool";

  static PoolManager& Instance(engine::World& world);
  static void Shutdown();

  bool HasObject(std::string_view poolName) const;
  // Null (and an error line) for a pool that does not exist.
  engine::SceneObject* GetObject(std::string_view poolName);
  void HideObjet(engine::SceneObject& go);
  void HideAllObject(std::string_view poolName);
  // Every pool forgets its instances; the race calls it when a race scene starts.
  void InitAllPool();
  // Every pool's instances made now, hidden (at scene load).
  void PrewarmAllPool();

  // Every fault of the pool definitions (file, row and field), for the start-up check.
  static std::vector<std::string> Check(engine::Resources& resources);

  explicit PoolManager(engine::World& world);
  PoolManager(const PoolManager&) = delete;
  PoolManager& operator=(const PoolManager&) = delete;

 private:
  engine::World& world_;
  std::map<std::string, std::unique_ptr<ObjectPool>, std::less<>> poolDict_;
};

}  // namespace game
