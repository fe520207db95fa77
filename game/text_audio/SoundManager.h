#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {
class AudioClip;
}

namespace game {

// The game's one sound player, on the persistent game-context object: a looping music
// channel, an interface channel (a new sound cuts the playing one) and an effect channel (a
// new sound is dropped while one plays). Clips are loaded as ResDir + name. A clip that
// cannot be loaded is logged and the request does nothing else.
// The mute flag starts from the stored setting and then follows the settings' mute, so a
// player who unmutes in the settings hears the game again in the same run.
// Authored settings: "ResDir".
class SoundManager : public engine::Component {
 public:
  static constexpr const char* STR_MUTE = "Mute";
  static inline engine::Ref<SoundManager> Instance;

  std::string ResDir = "audio/clips/";
  engine::Ref<engine::AudioSource> musicAudioCSource;
  engine::Ref<engine::AudioSource> btnAudioSource;
  engine::Ref<engine::AudioSource> soundAudioSource;

  // Creates the three channels (once), reads the stored mute flag and volumes, connects the
  // settings' volume changes and starts the front-end music.
  void Init();
  // A non-positional source on this object, also listed in the settings' audio sources.
  engine::AudioSource* CrateAudioSource(bool loop, bool onWake, float volume);

  bool Mute() const { return mute_; }
  // True also stops the music; false does not restart it.
  void SetMute(bool mute);

  void PlayBGM(std::string_view name);
  // Replays the current music clip (stops it when muted); nothing without a clip.
  void PlayBGM();
  void StopBGM();
  bool isBGMPlaying() const;
  float BGMVolume() const;
  void SetBGMVolume(float volume);

  // On the interface channel, cutting off what it plays; dropped when muted.
  void PlayAudio(std::string_view name);
  // The same after `waitTime` seconds of game time (muting meanwhile silences it).
  void PlayAudio(std::string_view name, float waitTime);
  // On the effect channel, only when it is silent; dropped when muted. `retu` is unused.
  void PlayAudioUninterrupted(std::string_view name, bool retu = false);
  // Loads an effect clip into the cache now (at scene load), so its first play reads nothing.
  void Preload(std::string_view name) { Load(name); }

  void Update() override;
  void OnDestroy() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;

 private:
  // `music`: streamed while it plays instead of decoded whole (the background tracks).
  std::shared_ptr<engine::AudioClip> Load(std::string_view name, bool music = false);
  engine::Sequence PlayLater(std::string name, float waitTime);
  // Follows a mute change made in the settings.
  void FollowSettings();

  std::string clipPath_;  // reused: a sound request in a race frame allocates nothing
  bool mute_ = false;
  bool settingsMute_ = false;  // the settings' mute as last seen
  engine::Connection soundVolume_, musicVolume_;
};

}  // namespace game
