#pragma once

#include <string_view>

namespace platform {

// Calls on the host system: the store app, the browser, sharing, installed packages and
// quitting. On Android these are intents of the current activity.
class Host {
 public:
  virtual ~Host() = default;

  // Whether the package manager would launch the package `packageId`.
  virtual bool IsPackageInstalled(std::string_view packageId) = 0;
  // Opens an address with the system's handler (browser, store). False when nothing opened.
  virtual bool OpenUrl(std::string_view url) = 0;
  // Opens `url` (a store details link) inside the store app `storePackage`.
  virtual bool OpenInApp(std::string_view storePackage, std::string_view url) = 0;
  // Offers a text for sharing under a chooser title. True when it was handed over (on the
  // desktop: copied to the clipboard).
  virtual bool ShareText(std::string_view chooserTitle, std::string_view subject,
                         std::string_view text) = 0;
  // Ends the program cleanly after this frame.
  virtual void Quit() = 0;
};

}  // namespace platform
