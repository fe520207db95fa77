#pragma once

#include <string>

namespace engine {

// Whether this machine may have a sound output, told without opening one: a sound server
// (PulseAudio, PipeWire: its address in the environment or its socket in the runtime
// folder) or a sound card of the kernel's. Opening the default output where neither
// exists makes ALSA print a screenful of errors before it fails.
class SoundDevices {
 public:
  std::string pulseServer;  // $PULSE_SERVER
  std::string runtimeDir;   // $XDG_RUNTIME_DIR
  std::string cardsFile = "/proc/asound/cards";
  std::string devicesDir = "/dev/snd";

  // This process's environment and the system's paths.
  static SoundDevices OfThisMachine();
  bool Any() const;
};

}  // namespace engine
