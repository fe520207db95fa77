/*
 * Plays the game's music and effects through three audio sources on one object. Init has to run
 * first: until it has created the sources, play requests find no channel and return. Load turns a
 * requested name into a clip, which then replaces the one on its channel. Volume changes arrive
 * through connections to SetManager, while a changed mute setting is picked up by FollowSettings
 * on each Update.
 */
#include "game/text_audio/SoundManager.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/data/SetManager.h"
#include "game/text_audio/MusicName.h"

namespace game {

namespace {
// 0.5 stands in when there is no SetManager.
float StoredMusicVolume() {
  return SetManager::Instance ? SetManager::Instance->MusicVolume() : 0.5f;
}
}  // namespace

void SoundManager::Init() {
  Instance = engine::Ref<SoundManager>(this);
  // The null checks let a second Init keep the existing sources instead of adding more.
  if (!musicAudioCSource) musicAudioCSource = CrateAudioSource(true, false, StoredMusicVolume());
  if (!btnAudioSource) btnAudioSource = CrateAudioSource(false, false, 1.f);
  if (!soundAudioSource) soundAudioSource = CrateAudioSource(false, false, 1.f);

  // Read before PlayBGM below: a muted start still loads the clip but does not play it, and
  // FollowSettings needs that clip to start the music on unmuting.
  mute_ = SetManager::Instance && SetManager::Instance->SoundMute();
  settingsMute_ = mute_;
  if (mute_)
    if (auto* music = musicAudioCSource.get()) music->Stop();

  if (SetManager* settings = SetManager::Instance) {
    // The handlers hold a Ref and test it, so a call that comes after this component is gone does
    // nothing.
    engine::Ref<SoundManager> self(this);
    soundVolume_ = settings->soundVolumeChanged.Connect([self](float v) {
      if (!self) return;
      if (auto* s = self->btnAudioSource.get()) s->SetVolume(v);
      if (auto* s = self->soundAudioSource.get()) s->SetVolume(v);
    });
    musicVolume_ = settings->musicVolumeChanged.Connect([self](float v) {
      if (!self) return;
      if (auto* s = self->musicAudioCSource.get()) s->SetVolume(v);
    });
  }
  PlayBGM(MusicName::BGMName0);
}

engine::AudioSource* SoundManager::CrateAudioSource(bool loop, bool onWake, float volume) {
  auto& source = sceneObject().AddComponent<engine::AudioSource>();
  source.SetLoop(loop);
  source.SetPlayOnAwake(onWake);
  source.SetVolume(volume);
  if (SetManager::Instance) SetManager::Instance->audioList.emplace_back(source);
  return &source;
}

void SoundManager::SetMute(bool mute) {
  mute_ = mute;
  if (mute)
    if (auto* music = musicAudioCSource.get()) music->Stop();
}

std::shared_ptr<engine::AudioClip> SoundManager::Load(std::string_view name, bool music) {
  auto* audio = world().GetSystem<engine::AudioSystem>();
  if (!audio) {
    engine::Log::Error("SoundManager: no audio system; cannot play \"{}\"", name);
    return nullptr;
  }
  // With the default ResDir, "voice/perfect" becomes "audio/clips/voice/perfect".
  clipPath_.assign(ResDir);
  clipPath_.append(name);
  auto clip = music ? audio->LoadMusic(clipPath_) : audio->LoadClip(clipPath_);
  if (!clip) engine::Log::Error("SoundManager: no clip \"{}\"", clipPath_);
  return clip;
}

void SoundManager::PlayBGM(std::string_view name) {
  auto* music = musicAudioCSource.get();
  if (!music) return;
  if (auto clip = Load(name, true)) music->SetClip(std::move(clip));
  // Goes back to the stored volume, so a SetBGMVolume made for the previous track does not carry
  // over.
  music->SetVolume(StoredMusicVolume());
  if (!mute_ && music->clip()) music->Play();
}

void SoundManager::PlayBGM() {
  auto* music = musicAudioCSource.get();
  if (!music || !music->clip()) return;
  if (mute_)
    music->Stop();
  else
    music->Play();
}

void SoundManager::StopBGM() {
  if (auto* music = musicAudioCSource.get()) {
    music->Stop();
    // With no clip, neither PlayBGM() nor an unmute can restart the music until a track is
    // requested by name again.
    music->SetClip(nullptr);
  }
}

bool SoundManager::isBGMPlaying() const {
  auto* music = musicAudioCSource.get();
  return music && music->isPlaying();
}

float SoundManager::BGMVolume() const {
  auto* music = musicAudioCSource.get();
  return music ? music->volume() : 0.f;
}

void SoundManager::SetBGMVolume(float volume) {
  if (auto* music = musicAudioCSource.get()) music->SetVolume(volume);
}

void SoundManager::PlayAudio(std::string_view name) {
  if (mute_) return;
  auto* channel = btnAudioSource.get();
  if (!channel) return;
  if (auto clip = Load(name)) {
    channel->SetClip(std::move(clip));
    channel->Play();
  }
}

// Takes the name as an owned string because the coroutine outlives the caller's string_view.
engine::Sequence SoundManager::PlayLater(std::string name, float waitTime) {
  co_await engine::Wait(waitTime);
  FollowSettings();  // a mute switched on meanwhile counts, even earlier in this frame
  PlayAudio(name);
}

void SoundManager::PlayAudio(std::string_view name, float waitTime) {
  StartSequence("PlayAudio", PlayLater(std::string(name), waitTime));
}

void SoundManager::PlayAudioUninterrupted(std::string_view name, bool /*retu*/) {
  if (mute_) return;
  auto* channel = soundAudioSource.get();
  if (!channel || channel->isPlaying()) return;
  if (auto clip = Load(name)) {
    channel->SetClip(std::move(clip));
    channel->Play();
  }
}

void SoundManager::FollowSettings() {
  SetManager* settings = SetManager::Instance;
  // Acts only when the settings' mute differs from the last seen value, so a mute set through
  // SetMute holds until the setting itself changes.
  if (!settings || settings->SoundMute() == settingsMute_) return;
  settingsMute_ = settings->SoundMute();
  // The settings mute the sources themselves; this flag makes requests drop while muted, and
  // unmuting brings back the music that a mute at start-up kept from playing.
  mute_ = settingsMute_;
  if (!mute_)
    if (auto* music = musicAudioCSource.get(); music && music->clip() && !music->isPlaying())
      music->Play();
}

void SoundManager::Update() {
  FollowSettings();
}

void SoundManager::OnDestroy() {
  // Only the registered instance clears the pointer; destroying an older one leaves its successor
  // in place.
  if (Instance.get() == this) Instance.reset();
  soundVolume_.Disconnect();
  musicVolume_.Disconnect();
}

void SoundManager::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "ResDir", ResDir);
}

}  // namespace game
