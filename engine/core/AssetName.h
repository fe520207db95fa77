#pragma once

#include <string_view>

namespace engine {

// Names of assets are plain relative paths inside their folder: parts separated by '/',
// none empty, "." or "..", no leading '/', no backslash. Anything else could leave the
// assets folder and is refused wherever a name becomes a file path.
class AssetName {
 public:
  static bool IsPlain(std::string_view name);
};

}  // namespace engine
