#pragma once

#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>

// Test fixtures that work on a private copy of the game's shipped assets.
class ShippedAssets {
 public:
  static std::filesystem::path Root() { return std::filesystem::path(NS_SOURCE_DIR) / "assets"; }

  // A new folder "<prefix>-<pid>-<n>" under the system's temporary folder (n counts up).
  static std::filesystem::path FreshFolder(const std::string& prefix) {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir);
    return dir;
  }

  // Copies the named asset folders ("data", "templates" ...) into `destination`.
  static void Copy(const std::filesystem::path& destination,
                   std::initializer_list<const char*> folders) {
    std::filesystem::create_directories(destination);
    for (const char* folder : folders)
      std::filesystem::copy(Root() / folder, destination / folder,
                            std::filesystem::copy_options::recursive);
  }
};
