#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/System.h"

namespace engine {

class AudioClip;
class AudioSource;
class World;

// The audio device and its mixer channels (SDL_mixer), the clip cache and the live sources.
// Headless runs use SDL's dummy driver (nothing is heard, everything plays); a run whose
// device cannot open falls back to the dummy driver, then to no device at all: clips are
// then only measured, and sources still play by the clock.
class AudioSystem : public System {
 public:
  enum class DeviceKind { Real, Dummy, None };

  AudioSystem(World& world, bool headless);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  DeviceKind device() const;
  const std::string& driverName() const;

  // A clip by name: assets/<name>.ogg, else .wav. Loaded once; null with one log line when
  // missing, unreadable or refused (a name leaving the assets folder).
  std::shared_ptr<AudioClip> LoadClip(std::string_view name);
  // The same for music: the clip is streamed from its file while it plays, never decoded
  // whole. One music clip plays at a time; starting another stops the first.
  std::shared_ptr<AudioClip> LoadMusic(std::string_view name);

  // Overall volume 0..1 on top of every source's.
  float masterVolume() const;
  void SetMasterVolume(float v);

  // Whether a source plays a clip of this name. The name may leave out the clip folder
  // ("click" matches "audio/clips/click").
  bool IsClipPlaying(std::string_view clip) const;
  bool AnyPlaying() const;
  // Names of the clips playing now, for messages.
  std::vector<std::string> PlayingClips() const;

  double now() const;

  // Source plumbing.
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  // Returns the mixer channel, or -1 when nothing could be started on the device.
  int StartChannel(AudioSource& source);
  void StopChannel(AudioSource& source);
  void ApplyVolume(AudioSource& source);

  void SceneUnloading(World& world) override;

 private:
  std::shared_ptr<AudioClip> Load(std::string_view name, bool music);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
