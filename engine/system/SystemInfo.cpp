/*
 * Wraps SDL and POSIX queries about the device in stateless static calls.
 */
#include "engine/system/SystemInfo.h"

#include <SDL.h>
#include <unistd.h>

#include <climits>

namespace engine {

std::vector<std::string> SystemInfo::PreferredLanguages() {
  std::vector<std::string> out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return out;
  for (SDL_Locale* l = locales; l->language; ++l) {
    std::string tag = l->language;
    if (l->country) tag += std::string("_") + l->country;
    out.push_back(std::move(tag));
  }
  SDL_free(locales);
  return out;
}

std::string SystemInfo::HostName() {
  char name[HOST_NAME_MAX + 1] = {};
  // The last byte of the zeroed buffer is held back, so a name cut to fit still ends in a null.
  if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "device";
  return name;
}

void SystemInfo::KeepScreenAwake() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_DisableScreenSaver();
}

}  // namespace engine
