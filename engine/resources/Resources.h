#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

// Loads assets by name from the assets folder ("data/CarInfo" -> assets/data/CarInfo.json)
// and keeps every result for the run. A missing or unparsable name gives null and one log
// line (once per name). Modules register loaders for their types (textures, clips ...).
class Resources {
 public:
  explicit Resources(std::string assetsDir);
  ~Resources();

  const std::string& assetsDir() const { return assetsDir_; }
  // The path of a name with an extension, refusing names that leave the assets folder.
  // Empty for a refused name.
  std::string PathFor(std::string_view name, std::string_view extension) const;

  // A JSON data asset: "<name>.json" under the assets folder.
  std::shared_ptr<const nlohmann::json> LoadJson(std::string_view name);

  template <typename T>
  using Loader = std::function<std::shared_ptr<T>(Resources&, std::string_view name)>;
  template <typename T>
  void RegisterLoader(Loader<T> loader) {
    std::lock_guard lock(mutex_);
    loaders_[std::type_index(typeid(T))] = [loader](Resources& r, std::string_view n) {
      return std::shared_ptr<void>(loader(r, n));
    };
  }
  template <typename T>
  std::shared_ptr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), name));
  }

 private:
  using ErasedLoader = std::function<std::shared_ptr<void>(Resources&, std::string_view)>;
  std::shared_ptr<void> LoadErased(std::type_index type, std::string_view name);

  std::string assetsDir_;
  // Loads may come from the scene-preparing worker as well as the main thread; recursive
  // because a loader may load other assets.
  std::recursive_mutex mutex_;
  std::map<std::type_index, ErasedLoader> loaders_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
  std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> jsonCache_;
};

}  // namespace engine
