/*
 * Carries out the game's requests to the system through two replaceable functions, one that opens
 * an address and one that sets the clipboard. OpenUrl checks the address before the backend sees
 * it, while ShareText passes its text on unchanged; both remember what they handed over. Requests
 * that need an installed package or store app are answered with false.
 */
#include "platform/host/DesktopHost.h"

#include <SDL.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace platform {
namespace {

bool IsWebAddress(std::string_view url) {
  // An address shorter than the prefix yields a shorter substr, which simply compares unequal. The
  // comparison is case-sensitive.
  auto startsWith = [&](std::string_view p) { return url.substr(0, p.size()) == p; };
  if (!startsWith("https://") && !startsWith("http://")) return false;
  // Control characters never belong in an address handed to the system.
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace

DesktopHost::Backend DesktopHost::SdlBackend() {
  Backend backend;
  backend.openUrl = [](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    engine::Log::Warn("host: cannot open {}: {}", url, SDL_GetError());
    return false;
  };
  backend.setClipboard = [](const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    engine::Log::Warn("host: cannot copy to the clipboard: {}", SDL_GetError());
    return false;
  };
  return backend;
}

DesktopHost::Backend DesktopHost::RecordingBackend() {
  Backend backend;
  backend.openUrl = [](const std::string& url) {
    engine::Log::Info("host: would open {}", url);
    return true;
  };
  // Held by shared_ptr because std::function copies its captures: copies of the backend then write
  // to the same string.
  auto clipboard = std::make_shared<std::string>();
  backend.setClipboard = [clipboard](const std::string& text) {
    *clipboard = text;
    return true;
  };
  return backend;
}

DesktopHost::DesktopHost(engine::World& world, Backend backend)
    : world_(world), backend_(std::move(backend)) {}

bool DesktopHost::IsPackageInstalled(std::string_view) {
  // The desktop has no package manager and no store app.
  return false;
}

bool DesktopHost::OpenUrl(std::string_view url) {
  if (!IsWebAddress(url)) {
    engine::Log::Warn("host: not opening \"{}\": only web addresses are opened", url);
    return false;
  }
  // Set before the backend runs, so it also names an address that failed to open; a refused
  // address leaves the earlier one in place.
  lastUrl_ = std::string(url);
  engine::Log::Info("host: open {}", lastUrl_);
  // Calling an empty std::function would throw, so a backend without this function counts as not
  // opened.
  return backend_.openUrl ? backend_.openUrl(lastUrl_) : false;
}

bool DesktopHost::OpenInApp(std::string_view storePackage, std::string_view url) {
  engine::Log::Info("host: no app {} to open {} in", storePackage, url);
  return false;
}

bool DesktopHost::ShareText(std::string_view chooserTitle, std::string_view subject,
                            std::string_view text) {
  lastShared_ = std::string(text);
  bool copied = backend_.setClipboard ? backend_.setClipboard(lastShared_) : false;
  engine::Log::Info("host: share \"{}\" ({}): {}", subject, chooserTitle,
                    copied ? "copied to the clipboard" : "no clipboard");
  return copied;
}

void DesktopHost::Quit() {
  engine::Log::Info("host: quit");
  world_.Quit(0);
}

}  // namespace platform
