#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/host/Host.h"

namespace engine {
class World;
}

namespace platform {

// The desktop host: addresses open through SDL_OpenURL, sharing copies the text to the
// clipboard, no store app is installed (so the game opens store pages in the browser), and
// quitting ends the frame loop. Only http(s) addresses are opened. Headless runs (and
// tests) replace the two system calls: nothing may pop up a browser there.
class DesktopHost : public Host {
 public:
  struct Backend {
    std::function<bool(const std::string& url)> openUrl;
    std::function<bool(const std::string& text)> setClipboard;
  };
  // SDL_OpenURL and SDL's clipboard (which needs the video subsystem).
  static Backend SdlBackend();
  // Logs instead of opening; the clipboard is kept in this process only.
  static Backend RecordingBackend();

  // `world` (for Quit) must outlive this object.
  DesktopHost(engine::World& world, Backend backend);

  bool IsPackageInstalled(std::string_view packageId) override;
  bool OpenUrl(std::string_view url) override;
  bool OpenInApp(std::string_view storePackage, std::string_view url) override;
  bool ShareText(std::string_view chooserTitle, std::string_view subject,
                 std::string_view text) override;
  void Quit() override;

  // The last address opened and the last text shared (automation and tests).
  const std::string& lastUrl() const { return lastUrl_; }
  const std::string& lastShared() const { return lastShared_; }

 private:
  engine::World& world_;
  Backend backend_;
  std::string lastUrl_;
  std::string lastShared_;
};

}  // namespace platform
