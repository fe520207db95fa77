#include "engine/audio/SoundDevices.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace engine {

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::exists(p, ec);
}

}  // namespace

SoundDevices SoundDevices::OfThisMachine() {
  SoundDevices d;
  d.pulseServer = Env("PULSE_SERVER");
  d.runtimeDir = Env("XDG_RUNTIME_DIR");
  return d;
}

bool SoundDevices::Any() const {
  if (!pulseServer.empty()) return true;
  if (!runtimeDir.empty()) {
    const std::filesystem::path run(runtimeDir);
    if (Exists(run / "pulse" / "native") || Exists(run / "pipewire-0")) return true;
  }
  // The kernel lists its cards, one " N [id ]: ..." line each, or says it has none.
  if (std::ifstream cards(cardsFile); cards) {
    std::string line;
    while (std::getline(cards, line))
      if (line.find(']') != std::string::npos && line.find(':') != std::string::npos) return true;
    return false;
  }
  // No card list to read: a PCM device node is a card.
  std::error_code ec;
  for (std::filesystem::directory_iterator it(devicesDir, ec), end; !ec && it != end;
       it.increment(ec))
    if (std::string_view(it->path().filename().native()).starts_with("pcm")) return true;
  return false;
}

}  // namespace engine
