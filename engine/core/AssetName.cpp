/*
 * Checks an asset name part by part, using the text alone and never touching the disk.
 */
#include "engine/core/AssetName.h"

namespace engine {

bool AssetName::IsPlain(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    return false;
  // `<=` gives a trailing slash one more pass: "a/" reaches start 2 with size 2, finds an empty
  // part and is refused.
  for (std::size_t start = 0; start <= name.size();) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace engine
