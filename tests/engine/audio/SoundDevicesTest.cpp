#include "engine/audio/SoundDevices.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// What a machine shows of its sound, and whether that makes a device worth opening.
TEST(SoundDevices, ASoundServerOrACardIsADevice) {
  struct Case {
    const char* name;
    const char* pulseServer;
    const char* socket;  // made in the runtime folder ("" none)
    const char* cards;   // the kernel's card list (null: no such file)
    const char* node;    // made in the device folder ("" none)
    bool any;
  };
  const Case cases[] = {
      {"Nothing", "", "", nullptr, "", false},
      {"NoCardsListed", "", "", "--- no soundcards ---\n", "", false},
      {"ACardListed", "", "", " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n", "", true},
      {"PulseAudioSocket", "", "pulse/native", "--- no soundcards ---\n", "", true},
      {"PipeWireSocket", "", "pipewire-0", nullptr, "", true},
      {"PulseServerAddress", "unix:/tmp/pulse-socket", "", nullptr, "", true},
      {"OnlyADeviceNode", "", "", nullptr, "pcmC0D0p", true},
      {"OnlyAControlNode", "", "", nullptr, "controlC0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path root =
        fs::path(testing::TempDir()) / ("ns-sound-" + std::to_string(getpid()) + c.name);
    fs::remove_all(root);
    fs::create_directories(root / "run");
    fs::create_directories(root / "snd");
    engine::SoundDevices d;
    d.pulseServer = c.pulseServer;
    d.runtimeDir = (root / "run").string();
    d.cardsFile = (root / "cards").string();
    d.devicesDir = (root / "snd").string();
    if (*c.socket) {
      fs::create_directories((root / "run" / c.socket).parent_path());
      std::ofstream(root / "run" / c.socket) << "";
    }
    if (c.cards) std::ofstream(root / "cards") << c.cards;
    if (*c.node) std::ofstream(root / "snd" / c.node) << "";
    EXPECT_EQ(d.Any(), c.any);
    fs::remove_all(root);
  }
}

}  // namespace
