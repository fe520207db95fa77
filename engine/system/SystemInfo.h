#pragma once

#include <string>
#include <vector>

namespace engine {

// Facts about the device the game runs on.
class SystemInfo {
 public:
  // The user's preferred languages, most preferred first, as "lang" or "lang_COUNTRY"
  // ("de", "zh_CN", "pt_BR"). Empty when the system says nothing.
  static std::vector<std::string> PreferredLanguages();
  // The device's name (the host name); "device" when it has none.
  static std::string HostName();
  // Keeps the screen from dimming or sleeping while the game runs (no effect without video).
  static void KeepScreenAwake();
};

}  // namespace engine
