#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace game {

// Resources by name, loaded once and remembered for the run, a failed load included (as
// nothing), so a name that does not resolve is not tried again.
class ResManager {
 public:
  static ResManager* Instance;

  struct ResToLoad {
    std::shared_ptr<void> Res;  // null when the name did not resolve
    std::string ResName;
    std::type_index type = typeid(void);
  };

  explicit ResManager(engine::Resources& resources);
  ~ResManager();
  ResManager(const ResManager&) = delete;
  ResManager& operator=(const ResManager&) = delete;

  // An empty name gives nothing. A name remembered under another type gives nothing too.
  template <typename T>
  std::shared_ptr<T> LoadRes(std::string_view name) {
    if (name.empty()) return nullptr;
    auto it = loadedResDict_.find(name);
    if (it == loadedResDict_.end()) {
      ResToLoad entry{resources_.Load<T>(name), std::string(name), typeid(T)};
      it = loadedResDict_.emplace(std::string(name), std::move(entry)).first;
    } else if (it->second.type != std::type_index(typeid(T))) {
      engine::Log::Error("ResManager: \"{}\" was loaded as another kind of resource", name);
      return nullptr;
    }
    return std::static_pointer_cast<T>(it->second.Res);
  }
  // Forgets the entry and drops this manager's hold on the resource.
  void UnLoadRes(std::string_view name);
  void UnLoadAll();

  bool IsRemembered(std::string_view name) const { return loadedResDict_.count(name) != 0; }

 private:
  engine::Resources& resources_;
  std::map<std::string, ResToLoad, std::less<>> loadedResDict_;
};

}  // namespace game
