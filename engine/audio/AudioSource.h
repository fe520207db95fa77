#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioSystem;

// Plays a clip on a mixer channel (not positional). isPlaying follows the clip's length
// on the engine's real clock (a looping source plays until stopped), so it reads the same
// with a real device, SDL's dummy driver or no device at all. A disabled or inactive source
// does not play: disabling stops it; enabling with playOnAwake starts it.
// Authored settings: "clip" (a clip name, "audio/clips/click"), "loop", "volume" (0..1),
// "mute", "playOnAwake", "pitch" (0.1..4; the playing speed, loops only on a device).
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Changing the clip stops the source.
  void SetClip(std::shared_ptr<AudioClip> clip);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);

  // Starts the clip from the beginning (restarting it when it plays).
  void Play();
  void Stop();
  bool isPlaying() const;
  // Seconds into the clip (0 when not playing).
  double time() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;

 private:
  friend class AudioSystem;
  AudioSystem* system() const;
  void ApplyVolume();

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1.f;
  bool mute_ = false;
  bool playOnAwake_ = false;
  float pitch_ = 1.f;
  bool playing_ = false;
  double startTime_ = 0.0;
  int channel_ = -1;
  std::uint64_t playSerial_ = 0;
  mutable AudioSystem* system_ = nullptr;
};

}  // namespace engine
