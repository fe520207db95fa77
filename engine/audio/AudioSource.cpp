/*
 * Keeps a source's playing state on the audio system's clock: Play records a start time, and
 * isPlaying and time compare it with the clip's length, so neither asks the mixer. A negative
 * channel_ means that no mixer channel is held. Awake registers the source with the system,
 * disabling stops it, and destruction stops and unregisters it.
 */
#include "engine/audio/AudioSource.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

// Systems live as long as the world: the lookup is kept.
AudioSystem* AudioSource::system() const {
  // Only a found system is kept; a null result is looked up again on the next call.
  if (!system_) system_ = world().GetSystem<AudioSystem>();
  return system_;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves it playing. For another clip, Stop comes first so that the
  // channel is halted before this source lets go of the old one.
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.f, 1.f);
  ApplyVolume();
}

void AudioSource::SetMute(bool m) {
  mute_ = m;
  ApplyVolume();
}

void AudioSource::SetPitch(float p) {
  pitch_ = std::clamp(p, 0.1f, 4.f);
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  // With no channel the new value just stays in its field, and Play applies it after starting one.
  if (AudioSystem* a = system(); a && channel_ >= 0) a->ApplyVolume(*this);
}

void AudioSource::Play() {
  if (!clip_) return;
  if (!isActiveAndEnabled()) {
    Log::Warn("audio: '{}' cannot play: its source is disabled or inactive", sceneObject().Path());
    return;
  }
  AudioSystem* a = system();
  if (!a) return;
  Stop();
  a->Register(*this);
  playing_ = true;
  startTime_ = a->now();
  channel_ = a->StartChannel(*this);
  ApplyVolume();
}

void AudioSource::Stop() {
  // playing_ stays true after a clip runs out, so a finished source still gets past this test and
  // gives up its channel.
  if (!playing_ && channel_ < 0) return;
  playing_ = false;
  if (AudioSystem* a = system()) a->StopChannel(*this);
  channel_ = -1;
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip_) return false;
  if (loop_) return true;
  const AudioSystem* a = system();
  // A 2 s clip started at 10.0 counts as playing until the clock reaches 12.0.
  return a && a->now() - startTime_ < clip_->length();
}

double AudioSource::time() const {
  if (!isPlaying()) return 0.0;
  // system() needs no null test: playing_ is set only in Play, after the system was found and
  // kept.
  const double t = system()->now() - startTime_;
  // 5 s into a looping 2 s clip gives 1.0; the length test avoids fmod by zero.
  return loop_ && clip_->length() > 0.0 ? std::fmod(t, clip_->length()) : t;
}

void AudioSource::Awake() {
  if (AudioSystem* a = system()) a->Register(*this);
}

void AudioSource::OnEnable() {
  // Runs at every enable, so a source switched off and on again starts from the beginning.
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Stop();
  if (AudioSystem* a = system()) a->Unregister(*this);
}

void AudioSource::Configure(const nlohmann::json& s, LoadContext& ctx) {
  std::string name;
  if (ctx.Read(s, "clip", name)) {
    // Without an AudioSystem no clip is set and no error is reported.
    if (AudioSystem* a = ctx.world().GetSystem<AudioSystem>()) {
      clip_ = a->LoadClip(name);
      if (!clip_) ctx.Error("clip '" + name + "' cannot be loaded");
    }
  }
  ctx.Read(s, "loop", loop_);
  if (ctx.Read(s, "volume", volume_)) volume_ = std::clamp(volume_, 0.f, 1.f);
  ctx.Read(s, "mute", mute_);
  ctx.Read(s, "playOnAwake", playOnAwake_);
  if (ctx.Read(s, "pitch", pitch_)) pitch_ = std::clamp(pitch_, 0.1f, 4.f);
}

}  // namespace engine
